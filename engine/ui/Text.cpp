#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/ui/GlyphCacheSet.h"

namespace engine::ui {
namespace {

std::shared_ptr<Font>& DefaultFontSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

std::shared_ptr<Font> Text::DefaultFont() {
    auto& font = DefaultFontSlot();
    if (!font) font = std::make_shared<FixedWidthFont>();
    return font;
}

void Text::SetDefaultFont(std::shared_ptr<Font> font) { DefaultFontSlot() = std::move(font); }

Text::Text() {
    settings_.color = Color::White();
    SetColor(Color::Black());
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    MarkDirty();
}

void Text::SetFontSize(int size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = std::max(1, size);
    MarkDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    MarkDirty();
}

void Text::SetBold(bool bold) {
    settings_.bold = bold;
    MarkDirty();
}

void Text::SetRichText(bool rich) {
    settings_.richText = rich;
    MarkDirty();
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    MarkDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    horizontal_ = overflow;
    MarkDirty();
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    vertical_ = overflow;
    MarkDirty();
}

TextSettings Text::LayoutSettings() const {
    TextSettings settings = settings_;
    settings.color = DrawColor();
    settings.wrap = horizontal_ == HorizontalOverflow::Wrap;
    return settings;
}

float Text::PreferredWidth() {
    TextSettings settings = LayoutSettings();
    settings.wrap = false;
    Font& font = font_ ? *font_ : *DefaultFont();
    return TextLayout::PreferredWidth(font, text_, settings);
}

float Text::PreferredHeight() {
    Font& font = font_ ? *font_ : *DefaultFont();
    return TextLayout::PreferredHeight(font, text_, LayoutSettings(), Rect().GetRect().width);
}

const TextLayoutResult& Text::Layout() {
    engine::Rect box = Rect().GetRect();
    Vector2 pivot = Rect().Pivot();
    if (!dirty_ && box.Size() == laidOutSize_ && pivot == laidOutPivot_) return layout_;
    Font& font = font_ ? *font_ : *DefaultFont();
    TextLayout::Layout(font, text_, LayoutSettings(), box, layout_);
    if (vertical_ == VerticalOverflow::Truncate) {
        float bottom = box.YMin() - 0.01f;
        std::erase_if(layout_.characters,
                      [bottom](const LaidOutCharacter& c) { return c.pen.y - c.descent < bottom; });
    }
    characterTransforms_.resize(layout_.characters.size());
    laidOutSize_ = box.Size();
    laidOutPivot_ = pivot;
    dirty_ = false;
    return layout_;
}

CharacterTransform Text::GetCharacterTransform(int index) {
    Layout();
    if (index < 0 || index >= static_cast<int>(characterTransforms_.size())) return {};
    return characterTransforms_[static_cast<size_t>(index)];
}

void Text::SetCharacterTransform(int index, const CharacterTransform& transform) {
    Layout();
    if (index < 0 || index >= static_cast<int>(characterTransforms_.size())) return;
    characterTransforms_[static_cast<size_t>(index)] = transform;
}

void Text::ResetCharacterTransforms() { std::fill(characterTransforms_.begin(), characterTransforms_.end(), CharacterTransform{}); }

void Text::Populate(GraphicDrawContext& context) {
    const TextLayoutResult& layout = Layout();
    if (layout.characters.empty()) return;
    Font& font = font_ ? *font_ : *DefaultFont();
    TextMesh::Append(context.list, context.glyphs.For(font), layout, context.deviceFromLocal, context.groupAlpha,
                     characterTransforms_);
}

}  // namespace engine::ui

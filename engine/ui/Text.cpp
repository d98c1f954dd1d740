/*
 * Lays out a string and draws its glyphs, doing the layout only when something it depends on has
 * changed. Setters store a value and call MarkDirty; Layout then rebuilds layout_ when it is next
 * needed. Populate and the character transform accessors call Layout first, because
 * characterTransforms_ runs parallel to the laid-out characters and must match them in length.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"

namespace engine::ui {
Font& Text::UsedFont() const {
    return font_ ? *font_ : FontLibrary::Default();
}

Text::Text() {
    settings_.color = Color::White();
    SetColor(Color::Black());
}

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    MarkDirty();
}

void Text::SetFontSize(int size) {
    if (size == settings_.fontSize)
        return;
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
    // The stored settings' colour is replaced by the current draw colour in this copy, so SetColor
    // is what decides the text's colour.
    settings.color = DrawColor();
    settings.wrap = horizontal_ == HorizontalOverflow::Wrap;
    return settings;
}

float Text::PreferredWidth() {
    // A negative value means not measured yet. With wrapping off the width does not depend on the
    // rectangle, so a single cached number is enough.
    if (preferredWidth_ >= 0.0f)
        return preferredWidth_;
    TextSettings settings = LayoutSettings();
    settings.wrap = false;
    Font& font = UsedFont();
    preferredWidth_ = TextLayout::PreferredWidth(font, text_, settings);
    return preferredWidth_;
}

float Text::PreferredHeight() {
    float width = GetRectTransform().GetRect().width;
    // Wrapping makes the height depend on the width, so the cached height holds only for the width
    // it was measured at.
    if (width == preferredHeightWidth_)
        return preferredHeight_;
    Font& font = UsedFont();
    preferredHeight_ = TextLayout::PreferredHeight(font, text_, LayoutSettings(), width);
    preferredHeightWidth_ = width;
    return preferredHeight_;
}

const TextLayoutResult& Text::Layout() {
    Rect box = GetRectTransform().GetRect();
    Vector2 pivot = GetRectTransform().Pivot();
    // The box is in local space, so moving the object does not force a new layout, but a new size
    // or pivot does.
    if (!dirty_ && box.Size() == laidOutSize_ && pivot == laidOutPivot_)
        return layout_;
    Font& font = UsedFont();
    TextLayout::Layout(font, text_, LayoutSettings(), box, layout_);
    if (vertical_ == VerticalOverflow::Truncate) {
        float bottom = box.YMin() - 0.01f;
        // Drops characters that reach below the box, with 0.01 of tolerance for rounding. With the
        // bottom at -50, a pen at -45 and a descent of 6 reach -51, so that character goes.
        std::erase_if(layout_.characters,
                      [bottom](const LaidOutCharacter& c) { return c.pen.y - c.descent < bottom; });
    }
    // Must follow the truncation so that indices match the characters kept. Existing transforms
    // stay with their index, not their letter, when the text changes.
    characterTransforms_.resize(layout_.characters.size());
    laidOutSize_ = box.Size();
    laidOutPivot_ = pivot;
    dirty_ = false;
    return layout_;
}

CharacterTransform Text::GetCharacterTransform(int index) {
    Layout();
    if (index < 0 || index >= static_cast<int>(characterTransforms_.size()))
        return {};
    return characterTransforms_[static_cast<size_t>(index)];
}

void Text::SetCharacterTransform(int index, const CharacterTransform& transform) {
    // Brings the array up to date before the index is checked. An index outside the laid-out
    // characters is ignored.
    Layout();
    if (index < 0 || index >= static_cast<int>(characterTransforms_.size()))
        return;
    characterTransforms_[static_cast<size_t>(index)] = transform;
}

void Text::ResetCharacterTransforms() {
    // No layout is needed here: entries added by a later resize start out as defaults too.
    std::fill(characterTransforms_.begin(), characterTransforms_.end(), CharacterTransform{});
}

void Text::Populate(GraphicDrawContext& context) {
    const TextLayoutResult& layout = Layout();
    if (layout.characters.empty())
        return;
    Font& font = UsedFont();
    // Transforms are applied while the mesh is built, so animating characters does not require a
    // new layout.
    TextMesh::Append(context.list, FontLibrary::Glyphs(context.device, font), layout, context.deviceFromLocal,
                     context.groupAlpha, characterTransforms_);
}

}  // namespace engine::ui

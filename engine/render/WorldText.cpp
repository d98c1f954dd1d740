/*
 * Lays text out in font pixels and draws it as a mesh under the object's transform. Layout keeps
 * its last result beside the text, settings and box size it was made from, and compares them on
 * each call; Draw and CharacterTransforms both go through it.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Transform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderContext.h"

namespace engine {

std::optional<Color> WorldText::MaterialColor(std::string_view property) const {
    if (property == "_Color")
        return settings_.color;
    return std::nullopt;
}

bool WorldText::SetMaterialColor(std::string_view property, Color color) {
    if (property != "_Color")
        return false;
    settings_.color = color;
    return true;
}

namespace {
// Layout relies on this to notice changes, so a new TextSettings field that affects layout must be
// compared here too.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold && a.richText == b.richText &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}
}  // namespace

void WorldText::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    // The next CharacterTransforms call refills the list with default entries. Setting the same
    // text again returns earlier and leaves a running effect alone.
    characterTransforms_.clear();
}

Font& WorldText::GetFont() const {
    return font_ != nullptr ? *font_ : FontLibrary::Default();
}

const TextLayoutResult& WorldText::Layout() {
    if (laidOut_ && laidOutText_ == text_ && SameSettings(laidOutSettings_, settings_) &&
        laidOutBox_ == boxSize_) {
        return layout_;
    }
    // The box goes from world units to font pixels: 2 units at 0.01 per pixel is 200 pixels,
    // running from -100 to 100 around the object.
    float width = boxSize_.x / unitsPerPixel_, height = boxSize_.y / unitsPerPixel_;
    TextLayout::Layout(GetFont(), text_, settings_, Rect{-width * 0.5f, -height * 0.5f, width, height},
                       layout_);
    laidOutText_ = text_;
    laidOutSettings_ = settings_;
    laidOutBox_ = boxSize_;
    laidOut_ = true;
    return layout_;
}

std::vector<CharacterTransform>& WorldText::CharacterTransforms() {
    characterTransforms_.resize(Layout().characters.size());
    return characterTransforms_;
}

void WorldText::Draw(RenderContext& context) {
    if (text_.empty() || settings_.color.a <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    if (!context.InFront(transform.Position()))
        return;
    const TextLayoutResult& layout = Layout();
    // The pixel scale is on the right, so it applies first; the object's own scale, rotation and
    // position then act on world units.
    Matrix4x4 world = Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale()) *
                      Matrix4x4::Scale({unitsPerPixel_, unitsPerPixel_, unitsPerPixel_});
    TextMesh::Append(context.drawList, FontLibrary::Glyphs(context.device, GetFont()), layout,
                     context.worldToDevice * world, 1.0f, characterTransforms_);
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"

namespace engine {

class Font;

// Rich text drawn in the world at its object's transform (the 3D label of notes and effects).
// Font pixels become world units through UnitsPerPixel(); the text is aligned in a box of BoxSize()
// world units centred on the object. Per-character transforms (in font pixels) drive text effects.
class WorldText : public Renderer {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    TextSettings& Settings() { return settings_; }
    const TextSettings& Settings() const { return settings_; }
    void SetFontSize(int size) { settings_.fontSize = size; }
    void SetColor(Color color) { settings_.color = color; }
    Color GetColor() const { return settings_.color; }
    float UnitsPerPixel() const { return unitsPerPixel_; }
    void SetUnitsPerPixel(float units) { unitsPerPixel_ = units; }
    Vector2 BoxSize() const { return boxSize_; }
    void SetBoxSize(Vector2 size) { boxSize_ = size; }
    // Null uses the library's default font.
    void SetFont(Font* font) { font_ = font; }
    Font& GetFont() const;

    // The layout of the current text and settings, in font pixels centred on the object.
    const TextLayoutResult& Layout();
    int CharacterCount() { return static_cast<int>(Layout().characters.size()); }
    float PreferredWidth() { return Layout().preferredWidth * unitsPerPixel_; }
    // One entry per laid-out character, reset to untouched when the text changes.
    std::vector<CharacterTransform>& CharacterTransforms();

    void Draw(RenderContext& context) override;
    // "_Color" is the text colour.
    std::optional<Color> MaterialColor(std::string_view property) const override;
    bool SetMaterialColor(std::string_view property, Color color) override;

private:
    std::string text_;
    TextSettings settings_{.fontSize = 32, .color = Color::White(), .alignment = TextAnchor::MiddleCenter};
    float unitsPerPixel_ = 0.01f;
    Vector2 boxSize_{0, 0};
    Font* font_ = nullptr;
    TextLayoutResult layout_;
    std::vector<CharacterTransform> characterTransforms_;
    std::string laidOutText_;
    TextSettings laidOutSettings_;
    Vector2 laidOutBox_{-1, -1};
    bool laidOut_ = false;
};

}  // namespace engine

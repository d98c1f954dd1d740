#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A text label laid out in its rectangle: font size, alignment, colour, rich text (<color>, <size>,
// <b>), line spacing, wrapping or horizontal overflow, vertical truncation or overflow. Each laid-out
// character (markup and line breaks excluded) has a CharacterTransform for text effects: offset,
// rotation and scale about its cell centre, and opacity. The layout is redone only when the text,
// a setting or the rectangle's size changes.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Null: FontLibrary's default font.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // The font used now.
    Font& UsedFont() const;
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Bold() const { return settings_.bold; }
    void SetBold(bool bold);
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool rich);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalOverflow GetHorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow GetVerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow overflow);

    // Width of the text on one line per line break (no wrapping), and height at the current width.
    float PreferredWidth();
    float PreferredHeight();

    // The laid-out characters (lays out now when needed).
    const TextLayoutResult& Layout();
    int CharacterCount() { return static_cast<int>(Layout().characters.size()); }
    // Per-character effect state; the list follows the character count. Out-of-range writes are ignored.
    CharacterTransform GetCharacterTransform(int index);
    void SetCharacterTransform(int index, const CharacterTransform& transform);
    void ResetCharacterTransforms();

    void Populate(GraphicDrawContext& context) override;

protected:
    void OnColorChanged() override { dirty_ = true; }  // sizes stay

private:
    void MarkDirty() {
        dirty_ = true;
        preferredWidth_ = -1.0f;
        preferredHeightWidth_ = -1.0f;
    }
    TextSettings LayoutSettings() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Truncate;
    TextLayoutResult layout_;
    Vector2 laidOutSize_{-1.0f, -1.0f};
    Vector2 laidOutPivot_;
    bool dirty_ = true;
    // Measured sizes until the text or a setting changes (the height for one width).
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = 0.0f;
    float preferredHeightWidth_ = -1.0f;
    std::vector<CharacterTransform> characterTransforms_;
};

}  // namespace engine::ui

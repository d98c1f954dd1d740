#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/RichText.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    int fontSize = 14;
    Color color = Color::Black();
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;         // wrap at the box width (at spaces, or between CJK characters)
    float lineSpacing = 1.0f;  // multiple of the line height
};

// One laid-out character (spaces included, markup and line breaks excluded). Coordinates are y up
// in the space of the layout box.
struct LaidOutCharacter {
    char32_t codepoint = 0;
    Vector2 pen;  // on the baseline, at the left of the advance
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    Color color;
    int fontSize = 14;
    bool bold = false;
    int line = 0;

    // The advance box from the descent to the ascent; per-character effects turn about its centre.
    Rect Cell() const { return {pen.x, pen.y - descent, advance, ascent + descent}; }
};

struct TextLayoutResult {
    std::vector<LaidOutCharacter> characters;
    int lineCount = 0;
    float preferredWidth = 0.0f;   // widest line without wrapping
    float preferredHeight = 0.0f;  // height of the lines as laid out
    Rect bounds;                   // the laid-out lines

    void Clear() {
        characters.clear();
        lineCount = 0;
        preferredWidth = preferredHeight = 0.0f;
        bounds = {};
    }
};

// Lays out text into a box: line breaks, wrapping, alignment, rich text styles.
class TextLayout {
public:
    // Reuses `out`'s storage; the result's character count matches the text without markup and
    // line breaks.
    static void Layout(Font& font, std::string_view utf8, const TextSettings& settings, const Rect& box,
                       TextLayoutResult& out);
    static float PreferredWidth(Font& font, std::string_view utf8, const TextSettings& settings);
    static float PreferredHeight(Font& font, std::string_view utf8, const TextSettings& settings,
                                 float width);
};

}  // namespace engine

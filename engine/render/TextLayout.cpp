#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/render/Font.h"

namespace engine {

namespace {

bool IsBreakableAround(char32_t c) {
    // CJK scripts, kana, full-width forms: a line may break before or after them.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// The letters of a katakana word, its long vowel mark included (the middle dot between two words is
// not one of them).
bool IsKatakanaLetter(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

// What never starts a line: closing brackets and punctuation, small kana, the long vowel and
// iteration marks, the middle dot.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．,.!?！？：；:;）)]｝}」』】〕〉》〙〗’”ー々ゝゞヽヾ・…‥〜"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return kMarks.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);
}

// What never ends a line: opening brackets.
bool NeverEndsALine(char32_t c) {
    static constexpr std::u32string_view kMarks = U"（([｛{「『【〔〈《〘〖‘“";
    return kMarks.find(c) != std::u32string_view::npos;
}

// Whether a wrapped line may end after `before` and the next start with `after`: at a space, and
// between CJK characters where a reader breaks (not inside a katakana word, not between a number and
// its counter, not before a closing mark or after an opening one).
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before))
        return true;
    if (NeverStartsALine(after) || NeverEndsALine(before))
        return false;
    if (IsKatakanaLetter(before) && IsKatakanaLetter(after))
        return false;
    // A number keeps its counter or unit ("2件", "50枚").
    if (before >= U'0' && before <= U'9' && IsBreakableAround(after))
        return false;
    return IsBreakableAround(before) || IsBreakableAround(after);
}

struct LineSpan {
    size_t first = 0;
    size_t end = 0;
    float width = 0.0f;  // without trailing spaces
    float ascent = 0.0f;
    float height = 0.0f;
};

thread_local std::vector<StyledCharacter> tStyled;
thread_local std::vector<LineSpan> tLines;

float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

int VerticalRow(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// Width of characters [first, end) without trailing spaces.
float TrimmedWidth(const std::vector<LaidOutCharacter>& characters, size_t first, size_t end) {
    while (end > first && IsSpace(characters[end - 1].codepoint))
        --end;
    if (end == first)
        return 0.0f;
    return characters[end - 1].pen.x + characters[end - 1].advance - characters[first].pen.x;
}

}  // namespace

void TextLayout::Layout(Font& font, std::string_view utf8, const TextSettings& settings, const Rect& box,
                        TextLayoutResult& out) {
    out.Clear();
    std::vector<StyledCharacter>& styled = tStyled;
    RichText::Parse(utf8, settings.richText, settings.color, settings.fontSize, settings.bold, styled);
    std::vector<LineSpan>& lines = tLines;
    lines.clear();
    auto& chars = out.characters;
    chars.reserve(styled.size());

    float baseLineHeight = font.Line(settings.fontSize).lineHeight;
    bool wrap = settings.wrap && box.width > 0;
    float x = 0.0f;
    size_t lineStart = 0;
    size_t lastBreak = 0;  // index a wrapped line may start at; 0 = none yet in this line
    auto closeLine = [&](size_t end) {
        LineSpan line{lineStart, end, TrimmedWidth(chars, lineStart, end), 0.0f, 0.0f};
        for (size_t i = lineStart; i < end; ++i) {
            line.ascent = std::max(line.ascent, chars[i].ascent);
            line.height = std::max(line.height, font.Line(chars[i].fontSize).lineHeight);
        }
        if (line.height == 0.0f) {
            line.height = baseLineHeight;
            line.ascent = font.Line(settings.fontSize).ascent;
        }
        lines.push_back(line);
        lineStart = end;
        lastBreak = 0;
    };

    for (const StyledCharacter& s : styled) {
        if (s.codepoint == U'\r')
            continue;
        if (s.codepoint == U'\n') {
            closeLine(chars.size());
            x = 0.0f;
            continue;
        }
        LineMetrics metrics = font.Line(s.fontSize);
        float advance = font.Metrics(s.codepoint, s.fontSize, s.bold).advance;
        size_t index = chars.size();
        if (wrap && index > lineStart && !IsSpace(s.codepoint) && x + advance > box.width) {
            bool breakHere = MayBreakBetween(chars[index - 1].codepoint, s.codepoint);
            size_t breakAt = breakHere ? index : (lastBreak > lineStart ? lastBreak : index);
            closeLine(breakAt);
            // Characters moved to the new line start at its left edge.
            float shift = breakAt < chars.size() ? chars[breakAt].pen.x : x;
            for (size_t i = breakAt; i < chars.size(); ++i) {
                chars[i].pen.x -= shift;
                chars[i].line = static_cast<int>(lines.size());
            }
            x -= shift;
        }
        if (index > lineStart && MayBreakBetween(chars[index - 1].codepoint, s.codepoint))
            lastBreak = index;
        chars.push_back(LaidOutCharacter{s.codepoint,
                                         {x, 0.0f},
                                         advance,
                                         metrics.ascent,
                                         metrics.descent,
                                         s.color,
                                         s.fontSize,
                                         s.bold,
                                         static_cast<int>(lines.size())});
        x += advance;
    }
    closeLine(chars.size());

    // Without wrapping, the widest run between explicit line breaks.
    float unwrappedWidth = 0.0f;
    if (wrap) {
        float runWidth = 0.0f;
        for (const StyledCharacter& s : styled) {
            if (s.codepoint == U'\n') {
                runWidth = 0.0f;
                continue;
            }
            runWidth += font.Metrics(s.codepoint, s.fontSize, s.bold).advance;
            unwrappedWidth = std::max(unwrappedWidth, runWidth);
        }
    }

    float totalHeight = 0.0f;
    float widest = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        bool last = i + 1 == lines.size();
        totalHeight += last ? lines[i].height : lines[i].height * settings.lineSpacing;
        widest = std::max(widest, lines[i].width);
    }
    int row = VerticalRow(settings.alignment);
    float top = row == 0 ? box.YMax() : row == 1 ? box.Center().y + totalHeight * 0.5f : box.y + totalHeight;
    float horizontal = HorizontalFactor(settings.alignment);

    float lineTop = top;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineSpan& line = lines[i];
        float baseline = lineTop - line.ascent;
        float left = box.x + (box.width - line.width) * horizontal;
        for (size_t c = line.first; c < line.end; ++c) {
            chars[c].pen.x += left;
            chars[c].pen.y = baseline;
            chars[c].line = static_cast<int>(i);
        }
        lineTop -= line.height * settings.lineSpacing;
    }

    out.lineCount = static_cast<int>(lines.size());
    out.preferredWidth = wrap ? unwrappedWidth : widest;
    out.preferredHeight = totalHeight;
    out.bounds = {box.x + (box.width - widest) * horizontal, top - totalHeight, widest, totalHeight};
}

float TextLayout::PreferredWidth(Font& font, std::string_view utf8, const TextSettings& settings) {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    thread_local TextLayoutResult result;
    TextLayout::Layout(font, utf8, unwrapped, Rect{}, result);
    return result.preferredWidth;
}

float TextLayout::PreferredHeight(Font& font, std::string_view utf8, const TextSettings& settings,
                                  float width) {
    thread_local TextLayoutResult result;
    TextLayout::Layout(font, utf8, settings, Rect{0, 0, width, 0}, result);
    return result.preferredHeight;
}

}  // namespace engine

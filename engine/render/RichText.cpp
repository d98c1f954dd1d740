/*
 * Turns marked-up UTF-8 into a flat list of code points, each carrying its final colour, size and
 * boldness. Parse walks the text once: at each '<' it asks ParseTag whether the span up to the
 * next '>' is a known tag, and otherwise decodes one character. Open colour and size tags live on
 * separate stacks and bold is a depth counter, so tags of different kinds may overlap without
 * being strictly nested.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/text/Hex.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Names must be lower-case, because ParseColor lowers the query before comparing. The array size
// must match the entries: a larger one would leave entries with empty names, which an empty query
// would match.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower needs a value in the unsigned char range; a plain char may be negative for
    // UTF-8 bytes.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
    bool percent = false;
};

// Takes the text between the angle brackets. Returning nullopt tells Parse to keep the '<' as
// ordinary text, so every malformed value must end there.
std::optional<Tag> ParseTag(std::string_view body) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing)
        body.remove_prefix(1);
    std::string_view name = body.substr(0, body.find('='));
    std::string lowerName = Lower(name);
    bool hasValue = body.find('=') != std::string_view::npos;
    std::string_view value = hasValue ? body.substr(body.find('=') + 1) : std::string_view{};
    // One matching pair of quotes is removed, single or double; the size check keeps a lone quote
    // from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    Tag tag{TagKind::Bold, closing, {}, 0, false};
    if (lowerName == "b" || lowerName == "i") {
        if (hasValue)
            return std::nullopt;
        tag.kind = lowerName == "b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (lowerName == "color") {
        tag.kind = TagKind::Color;
        // A closing tag carries no value: "/color" is accepted, "/color=red" is not.
        if (closing)
            return hasValue ? std::nullopt : std::optional<Tag>(tag);
        auto color = RichText::ParseColor(value);
        if (!color)
            return std::nullopt;
        tag.color = *color;
        return tag;
    }
    if (lowerName == "size") {
        tag.kind = TagKind::Size;
        if (closing)
            return hasValue ? std::nullopt : std::optional<Tag>(tag);
        if (!value.empty() && value.back() == '%') {
            tag.percent = true;
            value.remove_suffix(1);
        }
        float number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value must be consumed, so "12px" is refused, as are zero and negative sizes.
        if (error != std::errc() || end != value.data() + value.size() || number <= 0)
            return std::nullopt;
        tag.size = number;
        return tag;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
    // A leading '#' commits to hex; such text is never looked up as a name.
    if (!text.empty() && text[0] == '#')
        return Hex::ParseColor(text.substr(1));
    std::string lower = Lower(text);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            return Color::FromBytes((named.rgb >> 16) & 0xff, (named.rgb >> 8) & 0xff, named.rgb & 0xff);
        }
    }
    if (lower == "yellow")
        return Color::FromBytes(255, 255, 0);
    return std::nullopt;
}

// The caller must pass an index inside the text. The index moves forward on every path, which is
// what lets Parse's loop end.
char32_t RichText::DecodeUtf8(std::string_view text, size_t& index) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(index);
    int extra = first < 0x80           ? 0
                : (first >> 5) == 0x6  ? 1
                : (first >> 4) == 0xe  ? 2
                : (first >> 3) == 0x1e ? 3
                                       : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte and
    // yields one U+FFFD.
    if (extra < 0 || index + extra >= text.size()) {
        ++index;
        return 0xFFFD;
    }
    if (extra == 0) {
        ++index;
        return first;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0f,
    // leaving 2; the next bytes add 2 and 0x2c, six bits at a time, giving 0x20AC.
    char32_t value = first & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(index + i);
        if ((next & 0xc0) != 0x80) {
            // Stops on the byte that broke the sequence rather than past it, so a valid character
            // starting there is still decoded.
            index += i;
            return 0xFFFD;
        }
        value = value << 6 | (next & 0x3f);
    }
    index += extra + 1;
    return value;
}

void RichText::Parse(std::string_view text, bool richText, Color baseColor, int baseSize, bool baseBold,
                     std::vector<StyledCharacter>& out) {
    out.clear();
    // The base style sits at the bottom of each stack and is never popped, so back() is valid even
    // after surplus closing tags.
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{baseSize};
    int boldDepth = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    switch (tag->kind) {
                        case TagKind::Color:
                            if (tag->closing) {
                                if (colors.size() > 1)
                                    colors.pop_back();
                            } else {
                                colors.push_back(tag->color);
                            }
                            break;
                        case TagKind::Size:
                            if (tag->closing) {
                                if (sizes.size() > 1)
                                    sizes.pop_back();
                            } else {
                                // Percentages apply to the enclosing size: from a base of 20, 150%
                                // gives 30, and 50% inside that gives 15. The result is rounded to
                                // the nearest whole number and is at least 1.
                                float size = tag->percent ? sizes.back() * tag->size / 100.0f : tag->size;
                                sizes.push_back(std::max(1, static_cast<int>(size + 0.5f)));
                            }
                            break;
                        case TagKind::Bold:
                            boldDepth = tag->closing ? std::max(0, boldDepth - 1) : boldDepth + 1;
                            break;
                        // Italic tags are removed from the text but change nothing, as
                        // StyledCharacter has no italic field.
                        case TagKind::Italic:
                            break;
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        char32_t codepoint = DecodeUtf8(text, i);
        out.push_back(StyledCharacter{codepoint, colors.back(), sizes.back(), baseBold || boldDepth > 0});
    }
}

// Runs the same parser so that the stripped text matches the parsed characters one for one; the
// style arguments are arbitrary because only code points are kept.
std::u32string RichText::StripTags(std::string_view utf8) {
    std::vector<StyledCharacter> characters;
    RichText::Parse(utf8, true, Color::White(), 14, false, characters);
    std::u32string out;
    out.reserve(characters.size());
    for (const auto& c : characters)
        out.push_back(c.codepoint);
    return out;
}

}  // namespace engine

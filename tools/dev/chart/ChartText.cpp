/*
 * Turns pieces of chart text into numbers, meter lists and name parts. ParseReal and ParseInt trim
 * their input and answer with an empty optional on failure; Real and Int wrap them and throw
 * Error, which Meters relies on for its items. ChartNameParts checks a game name before building
 * anything from it. No state is kept between calls.
 */
#include "tools/dev/chart/ChartText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A fixed set of blanks, so trimming does not vary with the locale as isspace can.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

// The longest results, such as "-1.234567E+38", take 13 characters, so the buffer has room to
// spare. A float can need nine digits to come back exactly, so a written value may read back
// slightly changed.
std::string ChartText::FormatReal(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

std::string_view ChartText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<float> ChartText::ParseReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign of its own, or digits the parse below would take as a special value ("inf", "nan").
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    // from_chars takes no plus sign, which is why the sign was removed above. It also stops
    // quietly at the first character it cannot use: "1.5x" leaves `end` at the "x", so only the
    // comparison with the text's end refuses it.
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ChartText::ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so "+12" is read as "12".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

float ChartText::Real(std::string_view text, std::string_view what) {
    if (std::optional<float> value = ParseReal(text))
        return *value;
    throw Error(std::string(what) + " is not a number: \"" + std::string(text.substr(0, 40)) + "\"");
}

int ChartText::Int(std::string_view text, std::string_view what) {
    if (std::optional<int> value = ParseInt(text))
        return *value;
    throw Error(std::string(what) + " is not a whole number: \"" + std::string(text.substr(0, 40)) + "\"");
}

void ChartText::CheckSize(std::string_view text) {
    if (text.size() > MaxTextBytes)
        throw Error("the text is larger than " + std::to_string(MaxTextBytes) + " bytes");
}

std::vector<std::pair<float, float>> ChartText::Meters(std::string_view list, float firstBar) {
    std::vector<std::string_view> items;
    Split(list, ',', [&](std::string_view item) { items.push_back(item); });
    // Split gives at least one piece, so items[0] exists even for an empty list, which Int then
    // refuses.
    const int beats = Int(items[0], "the beats per bar");
    if (beats < 1 || beats > MaxBeatsPerBar)
        throw Error("the beats per bar lie outside 1.." + std::to_string(MaxBeatsPerBar));
    if (items.size() > 2 * MaxMeterChanges + 2)
        throw Error("more than " + std::to_string(MaxMeterChanges) + " meter changes");
    std::vector<std::pair<float, float>> meters;
    meters.emplace_back(firstBar, static_cast<float>(beats));
    // Items are taken in pairs after the first: "4,9,3" with firstBar 1 gives (1, 4) and (9, 3). A
    // last item without a partner is ignored.
    for (size_t i = 1; i + 1 < items.size(); i += 2) {
        const float bar = Real(items[i], "a meter's bar");
        const int perBar = Int(items[i + 1], "a meter's beats per bar");
        if (bar < 0.0f || bar > MaxBar || perBar < 1 || perBar > MaxBeatsPerBar)
            throw Error("a meter change lies outside bars 0.." + std::to_string(int(MaxBar)) +
                        " or beats 1.." + std::to_string(MaxBeatsPerBar));
        meters.emplace_back(bar, static_cast<float>(perBar));
    }
    return meters;
}

// The id is widened before negation because the lowest int has no positive int counterpart.
std::string ChartNameParts::IdPart(int Id) {
    // At least two digits, the sign apart: "07", "-03", "123".
    std::string digits = std::to_string(Id < 0 ? -static_cast<long long>(Id) : Id);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return (Id < 0 ? "-" : "") + digits;
}

bool ChartNameParts::IsSafeName(std::string_view name) {
    // The explicit length 4 keeps the NUL in the set; without it the literal would end just before
    // it.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// An empty name is accepted and leaves prefix and folderPart empty. For "abc", 7, 2, 0 the parts
// are "abc_", "_abc", "07", "_Ch2" and an empty difficulty.
std::optional<ChartNameParts> ChartNameParts::Of(std::string_view gameName, int Id, int chapter, int diff) {
    if (!IsSafeName(gameName))
        return std::nullopt;
    ChartNameParts parts;
    if (!gameName.empty()) {
        parts.prefix = std::string(gameName) + "_";
        parts.folderPart = "_" + std::string(gameName);
    }
    parts.id = IdPart(Id);
    if (chapter >= 1)
        parts.chapter = "_Ch" + std::to_string(chapter);
    if (diff >= 1)
        parts.difficulty = "_D" + std::to_string(diff);
    return parts;
}

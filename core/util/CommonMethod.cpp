/*
 * Turns loosely written text into numbers, vectors, colours and dates, and computes random values
 * and Bezier points. The text parsers share the local helpers: Split cuts at a separator, then
 * Trimmed and ParseInt or the engine's float reader take one piece each. Unreadable input shows in
 * the return value, as an empty optional or a fixed fallback. The class keeps no state of its own
 * between calls.
 */
#include "core/util/CommonMethod.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "core/util/HtmlColor.h"
#include "core/util/Utf8Text.h"
#include "engine/tasks/Timers.h"
#include "engine/text/FloatText.h"

namespace {

// The result is a view into the caller's buffer, so it lives no longer than that text. Space and
// the ASCII characters from tab to carriage return count as white space.
std::string_view Trimmed(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole trimmed piece must be one number that fits an int: " +7 " gives 7, while "7x", an
// empty piece and an out-of-range value give nothing. The plus sign is skipped by hand because
// from_chars accepts only a minus.
std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Empty pieces are kept, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty part. Callers rely on this when they count parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t cut = text.find(separator, start);
        parts.push_back(
            text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos)
            return parts;
        start = cut + 1;
    }
}

// One or more characters that are neither "@" nor white space, from `position` up to `end`.
bool IsAddressPart(std::string_view text, size_t position, size_t end) {
    // An empty stretch fails, which is what rejects "@b.c" and "a@".
    if (position >= end)
        return false;
    while (position < end) {
        const char32_t c = Utf8Text::Next(text, position);
        if (c == '@' || Utf8Text::IsWhiteSpace(c))
            return false;
    }
    return true;
}

}  // namespace

int CommonMethod::GetRandom(int min, int max) {
    if (max <= min)
        return min;
    // Range leaves out its upper bound, hence the + 1 below; adding 1 to INT_MAX would overflow,
    // so that bound is passed as it is.
    if (max == INT_MAX)
        return engine::Random::Range(min, max);
    return engine::Random::Range(min, max + 1);
}

float CommonMethod::GetRandom(float min, float max, int digits) {
    // The arithmetic is done in double to lose less in scaling. With two digits, 1.237 becomes
    // 123.7, rounds to 124 and returns as 1.24.
    const double value = engine::Random::Range(min, max);
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::round(value * scale) / scale);
}

engine::Disposable CommonMethod::Timer(double time, std::function<void()> callback) {
    return engine::Timers::After(time, std::move(callback));
}

std::optional<engine::Vector3> CommonMethod::StringToVector3(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c != '(' && c != ')')
            cleaned += c;
    }
    // The parts are views into `cleaned`, which must therefore stay alive and unchanged until the
    // loop ends.
    const auto parts = Split(cleaned, ',');
    // Parts after the third are ignored: "1,2,3,4" gives (1, 2, 3).
    if (parts.size() < 3)
        return std::nullopt;
    float values[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        auto value = engine::FloatText::Parse(Trimmed(parts[i]));
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return engine::Vector3(values[0], values[1], values[2]);
}

engine::Color CommonMethod::HexToColor(std::string_view text) {
    std::string html(text);
    // HtmlColor reads hex digits only after a "#". Names survive the added sign too, since "#red"
    // is looked up as "red".
    if (html.find('#') == std::string::npos)
        html.insert(html.begin(), '#');
    return HtmlColor::Parse(html).value_or(engine::Color::Clear());
}

bool CommonMethod::IsEmail(std::string_view text) {
    // The end anchor of the pattern also matches before one final line feed.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    const size_t at = text.find('@');
    if (at == std::string_view::npos || !IsAddressPart(text, 0, at))
        return false;
    // Only the first "@" was cut away, so a second one lands in the domain and is refused there.
    const std::string_view domain = text.substr(at + 1);
    if (!IsAddressPart(domain, 0, domain.size()))
        return false;
    // Some "." with at least one character on each side.
    const size_t firstDot = domain.find('.', 1);
    // Testing the first dot found from position 1 is enough: if it is the last character, no later
    // dot can exist. "b.c" passes, "b." does not.
    return firstDot != std::string_view::npos && firstDot + 1 < domain.size();
}

engine::DateTime CommonMethod::DateTimeParse(std::string_view text) {
    const engine::DateTime earliest(0, engine::DateTimeKind::Utc);
    const auto parts = Split(text, '/');
    if (parts.size() != 3)
        return earliest;
    const auto year = ParseInt(parts[0]);
    const auto month = ParseInt(parts[1]);
    const auto day = ParseInt(parts[2]);
    if (!year || !month || !day)
        return earliest;
    return engine::DateTime::FromParts(*year, *month, *day).value_or(earliest);
}

engine::Vector3 CommonMethod::QuadraticBezierCurvesPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                         engine::Vector3 p2) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. At t = 0 only p0
    // counts, at t = 1 only p2.
    const float u = 1.0f - t;
    const float a = u * u;
    const float b = 2.0f * u * t;
    const float c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

std::vector<engine::Vector3> CommonMethod::QuadraticBezierCurvesPath(engine::Vector3 p0, engine::Vector3 p1,
                                                                     engine::Vector3 p2) {
    std::vector<engine::Vector3> points;
    points.reserve(101);
    // Rounding errors gather in t, so the last point lies close to p2 but need not equal it.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f)
        points.push_back(QuadraticBezierCurvesPoint(t, p0, p1, p2));
    return points;
}

std::vector<engine::Vector3> CommonMethod::QuadraticBezierCurvesPath(engine::Vector3 start,
                                                                     engine::Vector3 end) {
    // The sideways shift goes against the slope, so the control point leaves the straight line.
    // From (0, 0) to (4, 2) both comparisons are false, giving -1 and the control point (1, 2);
    // from (4, 0) to (0, 2) they differ, giving (3, 2).
    const bool sameSide = (start.x > end.x) == (start.y > end.y);
    const engine::Vector3 control((start.x + end.x) * 0.5f + (sameSide ? -1.0f : 1.0f),
                                  (start.y + end.y) * 0.5f + 1.0f, (start.z + end.z) * 0.5f);
    return QuadraticBezierCurvesPath(start, control, end);
}

size_t CommonMethod::Utf16Length(std::string_view text) {
    return Utf8Text::Utf16Length(text);
}

// An empty text passes. Bytes of multi-byte UTF-8 characters lie outside the three ranges, so
// accented letters fail.
bool CommonMethod::IsAsciiLettersAndDigits(std::string_view text) {
    for (char c : text) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

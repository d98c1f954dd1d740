#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Disposable.h"
#include "engine/base/Random.h"
#include "engine/base/Vector3.h"
#include "engine/text/DateTime.h"

// Small shared routines: random choice and shuffling, an insertion sort with a caller's rule,
// swaps, range tests, a one-shot timer, parsing of vectors, colours and dates, the e-mail check and
// the quadratic Bezier paths of flying rewards. Random numbers come from engine::Random.
class CommonMethod {
public:
    static constexpr int OneDaySecond = 86400;
    static constexpr int OneHourSecond = 3600;
    static constexpr int OneMinuteSecond = 60;

    // An element at a uniformly random position; the element type's default for an empty list.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty())
            return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // The same for an array; nothing for an empty one.
    template <typename T>
    static std::optional<T> GetRandomElement(std::span<const T> array) {
        if (array.empty())
            return std::nullopt;
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }

    // Shuffles in place by `randomRange` passes (-1, or more than the count, means one per element);
    // each pass swaps position 0 with a uniformly random position.
    template <typename T>
    static std::vector<T>& RandomSort(std::vector<T>& list, int randomRange = -1) {
        const int count = static_cast<int>(list.size());
        const int passes = (randomRange == -1 || randomRange > count) ? count : randomRange;
        for (int pass = 0; pass < passes; ++pass) {
            const int other = engine::Random::Range(0, count);
            std::swap(list[0], list[static_cast<size_t>(other)]);
        }
        return list;
    }

    // Insertion sort in place: each element from position 1 moves towards the front while
    // rule(element before, element) answers true. Returns a copy of the sorted list.
    template <typename T, typename Rule>
    static std::vector<T> SortList(std::vector<T>& list, Rule rule) {
        for (size_t i = 1; i < list.size(); ++i) {
            for (size_t j = i; j > 0 && rule(list[j - 1], list[j]); --j)
                std::swap(list[j - 1], list[j]);
        }
        return list;
    }

    template <typename T, size_t N>
    static std::array<T, N>& SwapArray(std::array<T, N>& array, size_t index1, size_t index2) {
        std::swap(array[index1], array[index2]);
        return array;
    }
    template <typename T>
    static std::vector<T>& SwapList(std::vector<T>& list, size_t index1, size_t index2) {
        std::swap(list[index1], list[index2]);
        return list;
    }
    template <typename T>
    static void SwapData(T& a, T& b) {
        std::swap(a, b);
    }

    static bool InRangeEqual(float num, float min, float max) { return min <= num && num <= max; }
    static bool InRangeNoEqual(float num, float min, float max) { return min < num && num < max; }

    // Uniform from min to max, both included.
    static int GetRandom(int min, int max);
    // Uniform between min and max, rounded half away from zero to `digits` decimal places.
    static float GetRandom(float min, float max, int digits);

    static int TotalSecond(int days, int hours, int minutes, int seconds) {
        return days * OneDaySecond + hours * OneHourSecond + minutes * OneMinuteSecond + seconds;
    }

    // Calls `callback` once after `time` seconds of scaled frame time; disposing the handle first
    // cancels it.
    [[nodiscard]] static engine::Disposable Timer(double time, std::function<void()> callback);

    // "(1.5, 2, -3)" → the vector; nothing when there are fewer than three numbers.
    static std::optional<engine::Vector3> StringToVector3(std::string_view text);
    // "ff0000", "#f00", "#ff000080", "red" … → the colour; transparent black when unreadable.
    static engine::Color HexToColor(std::string_view text);
    // The whole text is one or more characters other than "@" and white space, "@", one or more
    // such characters, ".", one or more such characters (checked in one linear pass).
    static bool IsEmail(std::string_view text);
    // "year/month/day" → that date at midnight; any other text (or no valid date) → the earliest
    // date, in universal time.
    static engine::DateTime DateTimeParse(std::string_view text);

    static engine::Vector3 QuadraticBezierCurvesPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                      engine::Vector3 p2);
    // Points for t = 0, 0.01, 0.02, … while t ≤ 1 (t accumulated in float: 101 points).
    static std::vector<engine::Vector3> QuadraticBezierCurvesPath(engine::Vector3 p0, engine::Vector3 p1,
                                                                  engine::Vector3 p2);
    // From start to end through the midpoint raised by 1 and shifted by 1 sideways.
    static std::vector<engine::Vector3> QuadraticBezierCurvesPath(engine::Vector3 start, engine::Vector3 end);

    // Helpers of the nickname rules: the length in UTF-16 code units, and whether every character
    // is one of A-Z, a-z, 0-9.
    static size_t Utf16Length(std::string_view text);
    static bool IsAsciiLettersAndDigits(std::string_view text);
};

#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text conventions every older chart format shares: lines split at line feeds, header fields and
// record fields at "|", records at ","; reals with at most seven significant digits and "." as the
// point, read with an optional sign and exponent and white space around; integers in plain decimal;
// and the messages of the loaders. Splitting walks each text once.
class ChartText {
public:
    static constexpr const char* MissingLog = "無資料";
    static constexpr const char* UnreadableLog = "檔案格式錯誤";
    static constexpr const char* ShortRecordLog = "游標資訊不足";

    // Texts larger than this are no chart (the readers refuse them).
    static constexpr size_t MaxTextBytes = size_t{16} << 20;
    // Rows of all sections together, and sound ids or times of one record.
    static constexpr size_t MaxRows = 500000;
    static constexpr size_t MaxSoundFields = 64;

    // A read that does not give a chart: why (the reader returns nothing partial).
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // "%.7G" in the C locale: 0.5, 123.4567, 1E+08.
    static std::string FormatReal(float value);
    static std::string FormatInt(long long value) { return std::to_string(value); }

    static std::string_view Trim(std::string_view text);
    // Nothing unless the whole text (white space around allowed) is a finite number.
    static std::optional<float> ParseReal(std::string_view text);
    // Nothing unless the whole text (white space around allowed) is a 32-bit integer.
    static std::optional<int> ParseInt(std::string_view text);
    // The same, throwing Error naming `what` on a text that is no number.
    static float Real(std::string_view text, std::string_view what);
    static int Int(std::string_view text, std::string_view what);

    // Calls `each` with every piece of `text` between separators, in order (an empty text gives
    // one empty piece, as String.Split does).
    template <typename Each>
    static void Split(std::string_view text, char separator, Each&& each) {
        size_t start = 0;
        while (true) {
            const size_t at = text.find(separator, start);
            if (at == std::string_view::npos) {
                each(text.substr(start));
                return;
            }
            each(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // Lines at line feeds only.
    template <typename Each>
    static void Lines(std::string_view text, Each&& each) {
        Split(text, '\n', std::forward<Each>(each));
    }

    // Refuses texts the readers never take: larger than MaxTextBytes.
    static void CheckSize(std::string_view text);

    // Bounds of a meter list, so the beat totals of its segments stay whole numbers.
    static constexpr float MaxBar = 100000.0f;
    static constexpr int MaxBeatsPerBar = 64;
    static constexpr size_t MaxMeterChanges = 256;
    // A meter list "beats,bar,beats,bar,beats…": the first meter at `firstBar`, then each change as
    // (bar, beats per bar); throws Error on a list outside the bounds.
    static std::vector<std::pair<float, float>> Meters(std::string_view list, float firstBar);
};

// The name parts of the chart files and resources: prefix "game_", id in at least two digits,
// "_Ch" chapter when 1 or more, "_D" difficulty when 1 or more. A game name holding a path separator,
// "..", a NUL or a drive colon is refused (nothing is loaded).
struct ChartNameParts {
    std::string prefix;      // gameName + "_", or empty
    std::string folderPart;  // "_" + gameName, or empty
    std::string id;
    std::string chapter;
    std::string difficulty;

    static std::optional<ChartNameParts> Of(std::string_view gameName, int Id, int chapter, int diff);
    // "07", "123".
    static std::string IdPart(int Id);
    // Whether a name may stand in a file path: no "/", "\\", "..", ":" or NUL.
    static bool IsSafeName(std::string_view name);
};

// libFuzzer target for the chart reader: any text must read as a chart or be refused with a reason; a
// chart read must write and read back to the same text, prepare for play (sorting, lyric substitution,
// note total) and give its statistics.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/text/JsonText.h"
#include "rhythm/ChartPreparation.h"
#include "rhythm/ChartReader.h"
#include "rhythm/ChartStatistics.h"
#include "rhythm/ExchangeSort.h"
#include "rhythm/SongLyricsLib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ChartReader::Result read = ChartReader::Read(text);
    if (!read.ok) {
        if (read.error.empty())
            std::abort();
        return 0;
    }
    const std::string written = engine::JsonText::Write(read.track);
    const ChartReader::Result again = ChartReader::Read(written);
    if (!again.ok || engine::JsonText::Write(again.track) != written)
        std::abort();

    // The chart's own words as lyric tokens, so the substitution has lists to draw from.
    std::string words;
    for (const auto& row : read.track.NoteDatas)
        words += row.word;
    const auto a = SongLyricsLib::LyricsDecryption(words, true);
    const auto b = SongLyricsLib::LyricsDecryption(words, false);
    const ChartPreparation::Result prepared = ChartPreparation::Prepare(read.track, {&a, &b});
    if (prepared.noteTotal < 0)
        std::abort();
    if (prepared.play.size() <= 300) {
        std::vector<ExchangeSort::Key> keys;
        for (const auto& row : read.track.NoteDatas)
            keys.push_back({row.time, row.trackPos});
        if (ExchangeSort::Order(keys) != ExchangeSort::OrderByExchange(keys))
            std::abort();
    }
    ChartStatistics::TrackStat(read.track);
    return 0;
}

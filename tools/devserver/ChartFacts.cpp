/*
 * Prepares a chart the way a play does, reduces it to a note total and a length, and keeps the
 * result by resource root, song and difficulty. One mutex is held through both lookup and read, so
 * callers that ask for the same chart together cause one successful read.
 */
#include "tools/devserver/ChartFacts.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/storage/Resources.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/ChartPreparation.h"
#include "rhythm/MGTrackSetting.h"

namespace {

std::optional<ChartFacts::Facts> Read(int songId, int difficulty) {
    const std::optional<BRIMTrackData> track = BRIMTrack::LoadResourcesJSONTracks("", songId, 1, difficulty);
    if (!track) {
        std::cerr << "brim_devserver: the chart of song " << songId << " difficulty " << difficulty
                  << " cannot be read\n";
        return std::nullopt;
    }
    const ChartPreparation::Result prepared = ChartPreparation::Prepare(*track);
    ChartFacts::Facts facts;
    facts.notes = prepared.noteTotal;
    // Takes the largest time, so row order does not matter: judged rows at 12.5 and 80 with an
    // unjudged one at 95 give 80, and no judged row gives 0.
    for (const GameNoteData& row : prepared.play) {
        const auto kind = prepared.layout.KindAt(static_cast<float>(row.trackPos));
        if (kind && MGTrackSetting::IsJudgedKind(*kind))
            facts.seconds = std::max(facts.seconds, static_cast<double>(row.time));
    }
    return facts;
}

}  // namespace

std::optional<ChartFacts::Facts> ChartFacts::Of(int songId, int difficulty) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, int>, Facts> known;
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(engine::Resources::Root().string(), songId, difficulty);
    if (auto found = known.find(key); found != known.end())
        return found->second;
    std::optional<Facts> read = Read(songId, difficulty);
    // A failed read is not kept, so the next call tries the file again.
    if (read)
        known.emplace(key, *read);
    return read;
}

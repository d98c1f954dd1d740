/*
 * Builds the lists of a play by sorting small keys that stand for the chart's rows and
 * constructing each GameNoteData in the resulting order. The lane layout comes first, because it
 * decides which rows stay, which lyric list they draw from and whether they are judged. Lyrics are
 * handed out after sorting, so tokens follow play order and not document order. The note total
 * comes last, as hold ticks are counted against the sorted tempo rows.
 */
#include "rhythm/ChartPreparation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/base/Log.h"
#include "rhythm/ExchangeSort.h"
#include "rhythm/HoldTicks.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/NoteKinds.h"

std::vector<GameNoteData> ChartPreparation::Sorted(const std::vector<const FreeWordData_Edit*>& source) {
    std::vector<ExchangeSort::Key> keys;
    keys.reserve(source.size());
    for (const FreeWordData_Edit* row : source)
        keys.push_back({row->time, row->trackPos});
    std::vector<GameNoteData> rows;
    rows.reserve(source.size());
    // Order yields indices into `keys`, which match `source` one to one, so both must be filled in
    // the same sequence.
    for (size_t index : ExchangeSort::Order(keys))
        rows.emplace_back(*source[index]);
    return rows;
}

ChartPreparation::Result ChartPreparation::Prepare(const BRIMTrackData& track, Lyrics lyrics) {
    Result result;
    result.layout = LaneLayout(track.TrackTypeSetting);

    // Pointers into `track`, which must stay unchanged until Sorted has built its own rows from
    // them.
    std::vector<const FreeWordData_Edit*> play;
    play.reserve(track.NoteDatas.size() + track.FallNoteDatas.size() + track.CameraDatas.size() +
                 track.BgNoteDatas.size() + track.CheckLineDatas.size());
    int firstSkipped = 0;
    for (const auto* list : {&track.NoteDatas, &track.FallNoteDatas, &track.CameraDatas, &track.BgNoteDatas,
                             &track.CheckLineDatas}) {
        for (const FreeWordData_Edit& row : *list) {
            if (!result.layout.KindAt(static_cast<float>(row.trackPos))) {
                // The post-increment compares the old count, so only the first skipped row leaves
                // its coordinate for the warning.
                if (result.skippedRows++ == 0)
                    firstSkipped = row.trackPos;
                continue;
            }
            play.push_back(&row);
        }
    }
    if (result.skippedRows > 0) {
        engine::Log::Warning(std::to_string(result.skippedRows) + " chart rows lie past the last of " +
                             std::to_string(result.layout.LaneCount()) + " lanes (the first at " +
                             std::to_string(firstSkipped) + ") and are left out");
    }

    auto pointers = [](const std::vector<FreeWordData_Edit>& rows) {
        std::vector<const FreeWordData_Edit*> out;
        out.reserve(rows.size());
        for (const auto& row : rows)
            out.push_back(&row);
        return out;
    };
    result.play = Sorted(play);
    result.speed = Sorted(pointers(track.SpeedNoteDatas));
    result.bpm = Sorted(pointers(track.BPMNoteDatas));
    // Both lists are required; with just one of them the chart keeps all its words.
    if (lyrics.A != nullptr && lyrics.B != nullptr)
        SubstituteLyrics(result.play, result.layout, *lyrics.A, *lyrics.B);
    result.noteTotal = NoteTotalOf(result.play, result.layout, track.BPM, result.bpm);
    return result;
}

void ChartPreparation::SubstituteLyrics(std::vector<GameNoteData>& rows, const LaneLayout& layout,
                                        const std::vector<std::string>& A,
                                        const std::vector<std::string>& B) {
    size_t i = 0;
    size_t j = 0;
    auto take = [](const std::vector<std::string>& tokens, size_t& cursor, std::string& word) {
        if (word.empty() || cursor >= tokens.size())
            return;
        // Empty tokens are passed over without using up a row: with the tokens "" and "la", the
        // first row that has a word gets "la".
        while (cursor < tokens.size() && tokens[cursor].empty())
            ++cursor;
        if (cursor < tokens.size())
            word = tokens[cursor++];
    };
    for (GameNoteData& row : rows) {
        const auto kind = layout.KindAt(static_cast<float>(row.trackPos));
        if (!kind)
            continue;
        // Tested before the general word test, so that a BgWordB row draws from B and never moves
        // the cursor of A.
        if (*kind == TrackType::BgWordB)
            take(B, j, row.word);
        else if (MGTrackSetting::IsWordKind(*kind))
            take(A, i, row.word);
    }
}

int ChartPreparation::NoteTotalOf(const std::vector<GameNoteData>& rows, const LaneLayout& layout, float bpm,
                                  const std::vector<GameNoteData>& tempoRows) {
    // Summed in 64 bits and capped at the largest int on return, so that very long holds cannot
    // wrap the total.
    int64_t total = 0;
    for (const GameNoteData& row : rows) {
        const auto kind = layout.KindAt(static_cast<float>(row.trackPos));
        if (!kind || !MGTrackSetting::IsJudgedKind(*kind))
            continue;
        if (row.Type == static_cast<int>(NoteType::HoldNote))
            total += HoldTicks::Count(row.time, row.NoteValue, bpm, std::span<const GameNoteData>(tempoRows));
        else
            total += 1;
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

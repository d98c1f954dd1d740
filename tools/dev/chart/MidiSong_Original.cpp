/*
 * Reads a MIDI event listing into tempo events and tracks of notes, places them in time and writes
 * the converted chart text. CreationMidiSong times everything at the base tempo with the first
 * meter. TimeReset_MultipleBeat redoes beats and times for several meters, still at the base
 * tempo, and TimeReset_Realtime applies the tempo events. With several meters they should run in
 * that order, because notes not after the first tempo event keep the time they already have.
 * DataToString writes the times as they stand at the call.
 */
#include "tools/dev/chart/MidiSong_Original.h"

#include <cmath>
#include <span>

#include "engine/base/Log.h"
#include "rhythm/ExchangeSort.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

// Cuts a label of fixed length off the front. The length check matters because substr would throw
// std::out_of_range, which CreationMidiSong does not catch. A text of exactly `count` characters
// gives an empty rest.
std::string_view After(std::string_view text, size_t count, std::string_view what) {
    if (text.size() < count)
        throw ChartText::Error(std::string(what) + " is too short: \"" + std::string(text.substr(0, 40)) +
                               "\"");
    return text.substr(count);
}

// The place reached so far in the listing, kept from line to line because a column may give only
// its last parts.
struct Position {
    int bar = 0;
    int beat = 0;
    int tick = 0;
};

// Parts are matched from the right, and those not given keep their value: after "3:2:120", "4:0"
// moves to 3:4:0 and "240" then to 3:4:240. An empty column or a single character leaves the
// position as it was.
void MovePosition(std::string_view column, Position& position) {
    std::vector<std::string_view> parts;
    ChartText::Split(column, ':', [&](std::string_view part) { parts.push_back(ChartText::Trim(part)); });
    if (parts.size() >= 3) {
        position.bar = ChartText::Int(parts[0], "a bar");
        position.beat = ChartText::Int(parts[1], "a beat");
        position.tick = ChartText::Int(parts[2], "a tick");
    } else if (parts.size() == 2) {
        position.beat = ChartText::Int(parts[0], "a beat");
        position.tick = ChartText::Int(parts[1], "a tick");
    } else if (parts.size() == 1 && parts[0].size() >= 2) {
        position.tick = ChartText::Int(parts[0], "a tick");
    }
}

}  // namespace

// A minute has 60000000 microseconds, so 500000 per beat gives 120, and 517241 gives 116 after
// rounding to two decimals. A very long beat can round to 0, which the reader tests for.
float MidiSong_Original::TempoOf(float microseconds) {
    const double tempo = static_cast<double>(60000000.0f / microseconds);
    return static_cast<float>(std::nearbyint(tempo * 100.0) / 100.0);
}

MidiData_Original MidiSong_Original::SetMidiData(int bar, int beat, int division, std::string pitch) const {
    return SetMidiData(bar, beat, division, std::move(pitch), BPM);
}

// Reads beatMax, Division and BPM of the song, so the header must be parsed first. The time uses
// the song's BPM, not `_bpm`, which is only stored: bar 3, beat 1, tick 0 with 4 beats at 100 BPM
// is 8 beats, or 4.8 seconds.
MidiData_Original MidiSong_Original::SetMidiData(int bar, int beat, int division, std::string pitch,
                                                 float _bpm) const {
    MidiData_Original data;
    data.pitch = std::move(pitch);
    data.bar = bar;
    data.beat = beat;
    data.division = division;
    data.bpm = _bpm;
    data.TotalBeat = beatMax * (static_cast<float>(bar) - 1.0f) + (static_cast<float>(beat) - 1.0f) +
                     static_cast<float>(division) / Division;
    data.time = data.TotalBeat * 60.0f / BPM;
    return data;
}

// Each ChartText::Error thrown on the way, by the helpers too, ends as a Failed result with its
// message, and the song built so far is dropped. Other exceptions pass through to the caller.
ChartRead<MidiSong_Original> MidiSong_Original::CreationMidiSong(std::string_view text) {
    try {
        ChartText::CheckSize(text);
        std::vector<std::string_view> lines;
        ChartText::Lines(text, [&](std::string_view line) { lines.push_back(line); });
        engine::Log::Message("Row:" + std::to_string(lines.size()));

        MidiSong_Original song;
        std::vector<std::string_view> header;
        // Split gives at least one line even for an empty text, so lines[0] exists and the field
        // count below refuses it.
        ChartText::Split(lines[0], '|', [&](std::string_view field) { header.push_back(field); });
        if (header.size() < 5)
            throw ChartText::Error("the header has " + std::to_string(header.size()) + " fields, not 5");
        const std::string_view tempo = ChartText::Trim(header[0]);
        // Four characters are cut off below, "BPM" and whichever one follows, so a length of six
        // leaves at least two for the number.
        if (tempo.size() < 6 || !tempo.starts_with("BPM"))
            throw ChartText::Error("the header does not begin with the tempo (\"BPM\")");
        song.BPM = ChartText::Real(tempo.substr(4), "the base tempo");
        song.Division =
            ChartText::Real(After(ChartText::Trim(header[1]), 9, "the ticks per beat"), "the ticks per beat");
        if (!(song.BPM > 0.0f) || !(song.Division >= 1.0f))
            throw ChartText::Error("the base tempo and the ticks per beat must be above 0");
        // Ticks per beat are whole, as the converted text writes and reads them.
        if (song.Division != std::floor(song.Division) || song.Division > MaxDivision)
            throw ChartText::Error("the ticks per beat are no whole number up to " +
                                   std::to_string(MaxDivision));
        // Bars in the listing count from 1, so the first meter begins there, whereas
        // ReadConvertedHeader starts its list at 0. The field is not trimmed first, so leading
        // blanks count among the five characters.
        song.MultipleBeat = ChartText::Meters(After(header[2], 5, "the meter list"), 1.0f);
        song.beatMax = song.MultipleBeat.front().second;
        song.SongName = std::string(header[3]);
        song.Compose = std::string(header[4]);
        engine::Log::Message("BPM:" + ChartText::FormatReal(song.BPM));
        engine::Log::Message("Division:" + ChartText::FormatReal(song.Division));
        engine::Log::Message("beatMax:" + ChartText::FormatReal(song.beatMax));

        // Declared outside the loop, so the position also carries over from one track to the next.
        Position position;
        bool inTrack = false;
        bool skipNext = false;
        size_t events = 0;
        std::vector<std::string_view> columns;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (skipNext) {
                skipNext = false;
                continue;
            }
            const std::string_view line = ChartText::Trim(lines[i]);
            if (line.starts_with("Track")) {
                if (song.Tracks.size() >= MaxTracks)
                    throw ChartText::Error("more than " + std::to_string(MaxTracks) + " tracks");
                song.Tracks.emplace_back();
                inTrack = true;
                // The line after a "Track" line is passed over unread, whatever it holds.
                skipNext = true;
                continue;
            }
            if (!inTrack || line.starts_with("Time") || line.size() < 4)
                continue;
            columns.clear();
            ChartText::Split(line, '|', [&](std::string_view column) { columns.push_back(column); });
            if (columns.size() < 2)
                continue;
            const std::string_view name = ChartText::Trim(columns[1]);
            // Note ends move the position although they make no row, because a later column may
            // give only what changed. After a note at 1:1:0 and an end at "2:0", a note at "240"
            // lies at 1:2:240; without the end it would land at 1:1:240.
            const bool moves =
                name == "Tempo" || name == "On Note" || name == "(Off) Note" || name == "Off Note";
            // Other events are logged and leave the position alone. "End of track" closes the
            // track, so lines up to the next "Track" are ignored.
            if (!moves) {
                if (name == "End of track")
                    inTrack = false;
                else
                    engine::Log::Message(std::string(MissLog) + std::string(columns[1]));
                continue;
            }
            MovePosition(columns[0], position);
            if (name != "Tempo" && name != "On Note")
                continue;
            if (columns.size() < 4)
                throw ChartText::Error("a \"" + std::string(name) + "\" line has fewer than four columns");
            if (++events > ChartText::MaxRows)
                throw ChartText::Error("more than " + std::to_string(ChartText::MaxRows) + " events");
            const std::string_view value = ChartText::Trim(columns[3]);
            if (name == "Tempo") {
                const size_t equals = value.find('=');
                if (equals == std::string_view::npos)
                    throw ChartText::Error("a tempo value has no \"=\"");
                // The number lies between the first "=" and a second one, if there is one:
                // "x=500000=y" gives 500000.
                std::string_view micro = value.substr(equals + 1);
                micro = micro.substr(0, micro.find('='));
                const float microseconds = ChartText::Real(micro, "a tempo");
                // A beat so long that the tempo rounds to 0 would put every later note at no time.
                if (!(microseconds > 0.0f) || !(TempoOf(microseconds) > 0.0f) ||
                    !std::isfinite(TempoOf(microseconds)))
                    throw ChartText::Error("a tempo of " + ChartText::FormatReal(microseconds) +
                                           " microseconds");
                if (song.BPMTrack.size() >= MaxTempoEvents)
                    throw ChartText::Error("more than " + std::to_string(MaxTempoEvents) + " tempo events");
                song.BPMTrack.push_back(song.SetMidiData(position.bar, position.beat, position.tick, "A -1",
                                                         TempoOf(microseconds)));
            } else {
                std::string pitch(After(value, 6, "a note's value"));
                // The converted text carries the pitch between "|" and ","; only a pitch reads back.
                if (!MidiTrack::PitchToId(pitch) || pitch.find_first_of("|,\n") != std::string::npos)
                    throw ChartText::Error("\"" + pitch.substr(0, 40) + "\" is no pitch name");
                // A track is there to take the note, since inTrack is set only after one has been
                // added.
                song.Tracks.back().push_back(
                    song.SetMidiData(position.bar, position.beat, position.tick, pitch));
            }
        }
        // The realtime steps time each tempo event from the one before it and walk the list
        // forwards, so it has to be in time order, while the events may come from several tracks.
        // Notes are not sorted and keep the order of the listing.
        std::vector<ExchangeSort::Key> keys;
        keys.reserve(song.BPMTrack.size());
        for (const MidiData_Original& data : song.BPMTrack)
            keys.push_back({data.time, 0});
        std::vector<MidiData_Original> sorted;
        sorted.reserve(keys.size());
        for (size_t index : ExchangeSort::Order(keys))
            sorted.push_back(song.BPMTrack[index]);
        song.BPMTrack = std::move(sorted);
        return ChartRead<MidiSong_Original>::Of(std::move(song));
    } catch (const ChartText::Error& error) {
        return ChartRead<MidiSong_Original>::Failed(error.what());
    }
}

// Entry k is the number of beats from the start to the end of segment k. The last segment has no
// end and repeats the total before it: meters (1, 4), (5, 3), (9, 4) give 16, 28, 28. With fewer
// than two meters the list stays empty.
void MidiSong_Original::CalMultipleBeatTotalbar() {
    MultipleBeatTotalbar.clear();
    const size_t n = MultipleBeat.size();
    if (n < 2)
        return;
    for (size_t k = 0; k < n; ++k) {
        if (k == n - 1) {
            MultipleBeatTotalbar.push_back(MultipleBeatTotalbar.back());
            break;
        }
        const float span =
            std::trunc((MultipleBeat[k + 1].first - MultipleBeat[k].first) * MultipleBeat[k].second);
        MultipleBeatTotalbar.push_back((k == 0 ? 0 : MultipleBeatTotalbar.back()) + static_cast<int>(span));
    }
}

// With several meters CalMultipleBeatTotalbar must have run, or the beats of earlier segments
// count as 0. For meters (1, 4), (5, 3), (9, 4), bar 7, beat 2, tick 0 falls in segment 1: 16 + 2
// * 3 + 1 = 23 beats.
float MidiSong_Original::Tool_CalTotalBeat(int bar, int beat, int division) const {
    const float within = (static_cast<float>(beat) - 1.0f) + static_cast<float>(division) / Division;
    if (MultipleBeat.size() < 2)
        return beatMax * (static_cast<float>(bar) - 1.0f) + within;
    size_t k = MultipleBeat.size() - 1;
    for (size_t i = 0; i + 1 < MultipleBeat.size(); ++i) {
        // A bar right on a change counts to the end of the earlier segment, unlike in
        // SegmentAfter, with the same sum: bar 5 is 4 * 4 = 16 here and 16 + 0 there.
        if (MultipleBeat[i + 1].first >= static_cast<float>(bar)) {
            k = i;
            break;
        }
    }
    const float before =
        k == 0 || k > MultipleBeatTotalbar.size() ? 0.0f : static_cast<float>(MultipleBeatTotalbar[k - 1]);
    return before + std::trunc((static_cast<float>(bar) - MultipleBeat[k].first) * MultipleBeat[k].second) +
           within;
}

// With a single meter the beats and times set by the reader already hold, so nothing is done.
void MidiSong_Original::TimeReset_MultipleBeat() {
    if (MultipleBeat.size() < 2)
        return;
    CalMultipleBeatTotalbar();
    auto retime = [this](MidiData_Original& data) {
        data.TotalBeat = Tool_CalTotalBeat(data);
        data.time = data.TotalBeat * 60.0f / BPM;
    };
    for (MidiData_Original& data : BPMTrack)
        retime(data);
    for (auto& track : Tracks)
        for (MidiData_Original& data : track)
            retime(data);
}

void MidiSong_Original::TimeReset_Realtime() {
    if (MultipleBeat.size() < 2)
        RealtimeReset_SingleBeat();
    else
        RealtimeReset_MultipleBeat();
}

// Goes front to back because each event is timed from its predecessor, whose time must be final;
// the first has none and uses the base tempo.
void MidiSong_Original::RealtimeReset_SingleBeat() {
    const int B = static_cast<int>(beatMax);
    const int D = static_cast<int>(Division);
    for (size_t i = 0; i < BPMTrack.size(); ++i) {
        if (i == 0)
            BPMTrack[i].TimeReset(B, D, BPM);
        else
            BPMTrack[i].TimeReset(B, D, BPMTrack[i - 1].bpm, BPMTrack[i - 1]);
    }
    // Without tempo events the notes keep their base-tempo times.
    if (BPMTrack.empty()) {
        engine::Log::Message(NoTempoLog);
        return;
    }
    RetimeNotesByTempo();
}

void MidiSong_Original::RealtimeReset_MultipleBeat() {
    CalMultipleBeatTotalbar();
    const int D = static_cast<int>(Division);
    // The beats of the whole list are renewed before any timing, since TimeReset compares
    // TotalBeat of two neighbours.
    for (MidiData_Original& data : BPMTrack)
        data.TotalBeat = Tool_CalTotalBeat(data);
    for (size_t i = 0; i < BPMTrack.size(); ++i) {
        if (i == 0)
            BPMTrack[i].TimeReset(MultipleBeat, D, BPM, MultipleBeatTotalbar);
        else
            BPMTrack[i].TimeReset(MultipleBeat, D, BPMTrack[i - 1].bpm, MultipleBeatTotalbar,
                                  BPMTrack[i - 1]);
    }
    if (BPMTrack.empty()) {
        engine::Log::Message(NoTempoLog);
        return;
    }
    // The notes need beats on the same scale as the tempo events before the two are compared.
    for (auto& track : Tracks)
        for (MidiData_Original& data : track)
            data.TotalBeat = Tool_CalTotalBeat(data);
    RetimeNotesByTempo();
}

// Times each note from the last tempo event before it: with an event at beat 8, 4 seconds and 60
// BPM, a note at beat 10 lies at 6 seconds. As the index never goes back, the notes of a track
// must be in ascending beat order.
void MidiSong_Original::RetimeNotesByTempo() {
    for (auto& track : Tracks) {
        // Before the first tempo event; only ever moves forward within a track.
        size_t next = 0;
        for (MidiData_Original& note : track) {
            // A note on the very beat of a tempo event is still timed from the event before; the
            // new tempo matters only for what follows.
            while (next < BPMTrack.size() && BPMTrack[next].TotalBeat < note.TotalBeat)
                ++next;
            if (next == 0)
                continue;
            const MidiData_Original& tempo = BPMTrack[next - 1];
            note.time = tempo.time + (note.TotalBeat - tempo.TotalBeat) * 60.0f / tempo.bpm;
        }
    }
}

// ReadConverted recognizes the tempo section only on the line right after the header, so "#BPM"
// has to come before the tracks. A tempo record reads like "0|120|1|1|0": time, tempo, bar, beat,
// tick.
std::string MidiSong_Original::DataToString() const {
    std::string text = ChartText::FormatReal(BPM) + "|" + ChartText::FormatReal(Division) + "|" +
                       ChartText::FormatReal(beatMax);
    // The first meter's bar is left out, as the reader supplies its own: (1, 4) and (5, 3) become
    // "4,5,3".
    if (MultipleBeat.size() >= 2)
        for (size_t i = 1; i < MultipleBeat.size(); ++i)
            text += "," + ChartText::FormatReal(MultipleBeat[i].first) + "," +
                    ChartText::FormatReal(MultipleBeat[i].second);
    text += "|" + SongName + "|" + Compose + "|" + std::to_string(SaveMode) + "\n";
    auto record = [&text](const MidiData_Original& data, const std::string& second) {
        text += ChartText::FormatReal(data.time) + "|" + second + "|" + std::to_string(data.bar) + "|" +
                std::to_string(data.beat) + "|" + std::to_string(data.division);
    };
    if (!BPMTrack.empty()) {
        text += "#BPM\n";
        for (size_t i = 0; i < BPMTrack.size(); ++i) {
            if (i > 0)
                text += ',';
            record(BPMTrack[i], ChartText::FormatReal(BPMTrack[i].bpm));
        }
        text += '\n';
    }
    for (size_t t = 0; t < Tracks.size(); ++t) {
        // A track without notes still writes its "#" line, so numbers follow the track index;
        // ReadConverted drops such sections.
        text += "#" + std::to_string(t) + "\n";
        for (size_t i = 0; i < Tracks[t].size(); ++i) {
            if (i > 0)
                text += ',';
            record(Tracks[t][i], Tracks[t][i].pitch);
        }
        text += '\n';
    }
    return text;
}

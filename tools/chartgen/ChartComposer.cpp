/*
 * Builds a complete rhythm chart from a song's tempo, its words and a difficulty. A Composer first
 * lays out the staging rows, then walks the music in half-beat slots and sends each active slot to
 * either the word notes or the falling notes. Rows that want a lyric carry a marker until the end,
 * when the markers are replaced in play order, so that step must come after all rows exist.
 * Phrases of two bars steer the choice of stream, lane and position. The random draws are seeded
 * by song and difficulty.
 */
#include "tools/chartgen/ChartComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>

#include "rhythm/ExchangeSort.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/NoteKinds.h"

namespace chartgen {
namespace {

using TT = TrackType;

// Placeholders for the words the lyric lists give out once the rows are in play order.
const std::string WantsA =
    "\x01"
    "A";
// Both markers are split literals because a hex escape takes in all hex digits that follow:
// "\x01B" in one piece would be the single character 0x1B. The leading control character keeps a
// marker apart from ordinary words such as "hum".
const std::string WantsB =
    "\x01"
    "B";

// The word field: where word notes stand (guide markers enter from about ±130 and ±100).
constexpr float FieldX = 120.0f;
constexpr float FieldZ = 60.0f;

// A SplitMix64 generator: a counter moves on by a fixed odd constant and is then mixed. The seed
// alone fixes the whole sequence, without relying on the distributions of the standard library.
class Random {
public:
    // The product wraps modulo 2^64. As the multiplier is odd, different seeds still give
    // different start states.
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    float Range(float low, float high) {
        // Shifting by 11 keeps the top 53 bits, which a double holds exactly; dividing by 2^53
        // scales them to a fraction of the range.
        return low +
               (high - low) * static_cast<float>(static_cast<double>(Next() >> 11) / 9007199254740992.0);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

enum class Stream { Word, Fall };

// Composes one chart and is then spent, as Compose moves the track out. It keeps references to the
// tempo and the words, so both must outlive it.
class Composer {
public:
    // The seed is songId * 1000 + difficulty: song 7 at difficulty 3 draws from seed 7003, so the
    // five levels of a song get separate sequences.
    Composer(const SongTempo& tempo, const SongWords& words, int difficulty)
        : tempo_(tempo),
          words_(words),
          difficulty_(std::clamp(difficulty, 1, 5)),
          random_(static_cast<uint64_t>(tempo.songId) * 1000 + static_cast<uint64_t>(difficulty)) {}

    BRIMTrackData Compose() {
        track_.TrackTypeSetting = ChartComposer::Lanes();
        track_.SongName = words_.name;
        track_.Compose = "Brim Charts";
        track_.Length = tempo_.lengthSeconds;
        track_.BPM = tempo_.bpm;
        track_.beatMax = tempo_.beatsPerBar;
        track_.GridOffset = tempo_.firstBeatSeconds;
        track_.SaveMode = 1;
        Staging();
        Notes();
        GiveWords();
        return std::move(track_);
    }

private:
    int Beats() const { return tempo_.beatsPerBar * tempo_.bars; }
    double BeatSeconds() const { return 60.0 / tempo_.bpm; }
    // Seconds of a half-beat slot of the grid.
    float Time(double slot) const {
        // Each time is worked out from the slot number and not added up step by step, so rounding
        // errors don't pile up. At 120 BPM with the first beat at 0.5 s, slot 3 falls on 0.5 + 3 *
        // 0.5 / 2 = 1.25 s.
        return static_cast<float>(tempo_.firstBeatSeconds + slot * BeatSeconds() / 2.0);
    }
    // Bars and beats count from 0: in 4/4, bar 2 beat 1 is slot 18.
    float BarTime(int bar, int beat = 0) const { return Time(2.0 * (bar * tempo_.beatsPerBar + beat)); }
    // Turns a number of beats into seconds, unlike the overload without arguments, which counts
    // the beats of the song. At 120 BPM, Beats(2) is 1 second.
    float Beats(double count) const { return static_cast<float>(count * BeatSeconds()); }
    int BarOf(int slot) const { return slot / (2 * tempo_.beatsPerBar); }
    // Spaces the lanes 20 apart, from -100 for lane 0 to 240 for lane 17. GiveWords later sorts by
    // this coordinate as well as by time.
    static int Coordinate(int lane) { return -100 + 20 * lane; }

    // What value holds depends on the type: a length in seconds for a hold, an angle for an arrow.
    // Fields not set here keep their defaults.
    static FreeWordData_Edit Row(float time, int lane, NoteType type, float value = 0.0f,
                                 engine::Vector3 pos = {}, std::string word = "") {
        FreeWordData_Edit row;
        row.time = time;
        row.trackPos = Coordinate(lane);
        row.Type = static_cast<int>(type);
        row.NoteValue = value;
        row.Pos = pos;
        row.word = std::move(word);
        return row;
    }
    // For rows whose type is a plain number of the staging lists; it passes through NoteType only
    // to reuse Row, which casts it back to int.
    static FreeWordData_Edit Staged(float time, int lane, int type, float value = 0.0f, Vector3Int sp = {}) {
        FreeWordData_Edit row = Row(time, lane, static_cast<NoteType>(type), value);
        row.SPValue = sp;
        return row;
    }

    // Tempo, speed, camera, judgement line, big words, background words and show notes.
    void Staging() {
        // The staging hangs on the start, the middle and the end of the song, so it scales with
        // the bar count. With 32 bars the speed is 1 up to bar 14, 1.5 up to bar 18, 0.75 up to
        // bar 29 and then 1 again. These changes keep their order from 11 bars up.
        const int bars = tempo_.bars;
        const int bpmLane = ChartComposer::LaneOf(TT::BPM);
        track_.BPMNoteDatas.push_back(Row(BarTime(0), bpmLane, NoteType::Normal, 1.0f));
        // Hold ticks come every quarter beat for two bars, still on the music's grid.
        track_.BPMNoteDatas.push_back(Row(BarTime(bars / 2), bpmLane, NoteType::Normal, 2.0f));
        track_.BPMNoteDatas.push_back(Row(BarTime(bars / 2 + 2), bpmLane, NoteType::Normal, 1.0f));

        const int speedLane = ChartComposer::LaneOf(TT::Speed);
        // Type 4 marks a speed change.
        track_.SpeedNoteDatas.push_back(Staged(0.0f, speedLane, 4, 1.0f));
        track_.SpeedNoteDatas.push_back(Staged(BarTime(bars / 2 - 2), speedLane, 4, 1.5f));
        track_.SpeedNoteDatas.push_back(Staged(BarTime(bars / 2 + 2), speedLane, 4, 0.75f));
        track_.SpeedNoteDatas.push_back(Staged(BarTime(bars - 3), speedLane, 4, 1.0f));

        const int cameraLane = ChartComposer::LaneOf(TT::Camera);
        track_.CameraDatas.push_back(Staged(0.5f, cameraLane, 1));
        track_.CameraDatas.push_back(Staged(BarTime(4), cameraLane, 4, Beats(2), {20, 0, 0}));
        track_.CameraDatas.push_back(Staged(BarTime(bars / 2), cameraLane, 3, 8.0f));
        track_.CameraDatas.push_back(Staged(BarTime(bars - 4), cameraLane, 4, Beats(1), {0, 0, 0}));
        track_.CameraDatas.push_back(Staged(BarTime(bars - 1), cameraLane, 2));

        const int lineLane = ChartComposer::LaneOf(TT::CheckLine);
        track_.CheckLineDatas.push_back(Staged(0.25f, lineLane, 1));
        track_.CheckLineDatas.push_back(Staged(BarTime(bars / 2, 1), lineLane, 2));
        // Timed from the end of the song and not from the beat grid, and of the same type as the
        // first row of this list.
        FreeWordData_Edit hide = Staged(tempo_.lengthSeconds - 0.5f, lineLane, 1);
        hide.isEndTip = true;
        track_.CheckLineDatas.push_back(hide);

        const int bigLane = ChartComposer::LaneOf(TT::BigWord);
        // The first word of the name. Without a space, find gives npos and substr keeps the whole
        // name.
        const std::string title = words_.name.substr(0, words_.name.find(' '));
        track_.NoteDatas.push_back(Row(BarTime(4), bigLane, NoteType::HoldNote, Beats(2), {}, title));
        track_.NoteDatas.push_back(Row(BarTime(bars / 2), bigLane, NoteType::HoldNote, Beats(2), {}, "a1"));
        track_.NoteDatas.push_back(Row(BarTime(bars - 4), bigLane, NoteType::HoldNote, Beats(1), {}, "hum"));

        const int bgLane = ChartComposer::LaneOf(TT::BgWord);
        const int bgBLane = ChartComposer::LaneOf(TT::BgWordB);
        // Works on the odd bars: bars 1, 5, 9 put a tap on the left at x = -150, bars 3, 7, 11 a
        // one-beat hold on the right at 150.
        for (int bar = 1; bar < bars - 1; bar += 2) {
            const bool hold = bar % 4 == 3;
            const engine::Vector3 at{bar % 4 == 1 ? -150.0f : 150.0f, 0.0f, 40.0f};
            track_.BgNoteDatas.push_back(Row(BarTime(bar, 2), bgLane,
                                             hold ? NoteType::HoldNote : NoteType::Normal,
                                             hold ? Beats(1) : 0.0f, at, WantsA));
        }
        // Bars 2, 6, 10 and so on, between the rows of the loop above. These are the rows that
        // draw on the second word list.
        for (int bar = 2; bar < bars - 1; bar += 4)
            track_.BgNoteDatas.push_back(
                Row(BarTime(bar, 3), bgBLane, NoteType::HoldNote, Beats(2), {0.0f, 0.0f, 70.0f}, WantsB));
        FreeWordData_Edit character = Staged(BarTime(2), bgLane, 11, Beats(2), {1, 0, 0});
        character.Pos = {-500.0f, 0.0f, 0.0f};
        track_.BgNoteDatas.push_back(character);
        FreeWordData_Edit story = Staged(BarTime(bars / 2 + 2), bgLane, 12, Beats(2), {1, 2, 0});
        story.Pos = {0.0f, 80.0f, 0.0f};
        track_.BgNoteDatas.push_back(story);

        track_.NoUseNoteDatas.push_back(Row(BarTime(1), ChartComposer::LaneOf(TT::NoUse), NoteType::Normal));
    }

    // Decides which slots may carry a note; each level keeps the slots of the one below. In 4/4 a
    // bar has 2 active slots at level 1, 4 at level 2, 4 or 6 at level 3, 4, 6 or 8 at level 4 and
    // all 8 at level 5. A slot can still stay empty if a longer note is running.
    bool Active(int slot) const {
        const int bar = BarOf(slot);
        switch (difficulty_) {
            case 1:
                return slot % 4 == 0;
            case 2:
                return slot % 2 == 0;
            case 3:
                return slot % 2 == 0 || (bar % 2 == 1 && slot % 4 == 3);
            case 4:
                return slot % 2 == 0 || (bar % 4 != 0 && (slot % 4 == 1 || bar % 2 == 1));
            default:
                return true;
        }
    }

    // Repeats every three phrases, or six bars: words, falling notes, then a mix. In the mix the
    // stream changes with each beat, so both halves of a beat go to the same one.
    Stream StreamOf(int slot) const {
        const int phrase = BarOf(slot) / 2;
        if (phrase == 0)
            return Stream::Word;
        switch (phrase % 3) {
            case 0:
                return Stream::Word;
            case 1:
                return Stream::Fall;
            default:
                return (slot / 2) % 2 == 0 ? Stream::Word : Stream::Fall;
        }
    }

    // The slot after which no note may end: a beat before the music ends.
    int LastSlot() const { return 2 * (Beats() - 1); }

    void Notes() {
        const int first = 2;
        // Starts end two beats before the music does, LastSlot one beat before it. With 128 beats
        // the last start is slot 252 and the last end slot 254, which leaves room for a tail of
        // two slots.
        const int last = 2 * (Beats() - 2);
        for (int slot = first; slot <= last; ++slot) {
            if (!Active(slot))
                continue;
            const int phrase = BarOf(slot) / 2;
            if (phrase != phrase_) {
                // Has to run before phrase_ changes: at the first note phrase_ is still -1, which
                // tells EndPhrase to keep the initial position and heading.
                EndPhrase();
                phrase_ = phrase;
            }
            if (StreamOf(slot) == Stream::Word)
                WordNote(slot);
            else
                FallNote(slot);
        }
        // No phrase change follows the last note, so the last phrase is closed here.
        EndPhrase();
    }

    // ---- word notes ----

    int WordLane() const {
        // One lane for the whole phrase: phrase 3 gives the third Track, which is lane 3. Needs
        // phrase_ to be 0 or more, which Notes sees to by setting it before the first note.
        static constexpr std::array<TT, 6> cycle{TT::MainTrack, TT::Track,     TT::Track,
                                                 TT::Track,     TT::FreeTrack, TT::NoTip};
        static constexpr std::array<int, 6> index{0, 0, 1, 2, 0, 0};
        const auto i = static_cast<size_t>(phrase_ % 6);
        return ChartComposer::LaneOf(cycle[i], index[i]);
    }

    // Moves the walk on and turns it back at the edges. Heading 0 points along +z. A step that
    // would leave the field is mirrored on that axis: from x = 100, a move of +40 would reach 140,
    // so it goes to 60 instead. The heading is mirrored too, so later steps carry on in the new
    // direction.
    engine::Vector3 Step(float length, float turn) {
        heading_ += turn;
        engine::Vector3 next{position_.x + length * std::sin(heading_), 0.0f,
                             position_.z + length * std::cos(heading_)};
        if (std::abs(next.x) > FieldX) {
            heading_ = -heading_;
            next.x = position_.x - (next.x - position_.x);
        }
        if (std::abs(next.z) > FieldZ) {
            heading_ = 3.14159265f - heading_;
            next.z = position_.z - (next.z - position_.z);
        }
        // Steps of up to 60 land inside after mirroring, so this catches only rounding or a longer
        // step.
        next.x = std::clamp(next.x, -FieldX, FieldX);
        next.z = std::clamp(next.z, -FieldZ, FieldZ);
        position_ = next;
        return position_;
    }

    // Adds a word that belongs to the phrase's guided line. The first one of a phrase takes the
    // next start mode from the rotation. The returned reference lasts only until NoteDatas grows
    // again.
    FreeWordData_Edit& AddWord(FreeWordData_Edit row) {
        if (phraseWords_ == 0) {
            static constexpr std::array<int, 11> modes{2, 0, 3, 1, 4, 20, 5, 22, 6, 24, 26};
            row.TipStartMode = modes[static_cast<size_t>(tipMode_++ % modes.size())];
        }
        ++phraseWords_;
        track_.NoteDatas.push_back(std::move(row));
        // Kept as an index because a later push_back may move the rows.
        lastWord_ = track_.NoteDatas.size() - 1;
        return track_.NoteDatas.back();
    }

    // Marks the last word of the phrase, if it had one, and draws a fresh start point and heading
    // for the next.
    void EndPhrase() {
        if (phraseWords_ > 0)
            track_.NoteDatas[lastWord_].isEndTip = true;
        phraseWords_ = 0;
        if (phrase_ >= 0) {
            position_ = {random_.Range(-90.0f, 90.0f), 0.0f, random_.Range(-40.0f, 40.0f)};
            heading_ = random_.Range(0.0f, 6.2831853f);
        }
    }

    void WordNote(int slot) {
        // Leaves before wordKind_ advances, so a slot covered by a longer note uses up no entry of
        // the kinds.
        if (slot < wordBusyUntil_)
            return;
        static constexpr std::array<NoteType, 12> kinds{
            NoteType::Normal,    NoteType::Normal, NoteType::Double,   NoteType::Normal,
            NoteType::ArrowNote, NoteType::Normal, NoteType::HoldNote, NoteType::Normal,
            NoteType::DragNote,  NoteType::Normal, NoteType::BigNote,  NoteType::Normal};
        NoteType kind = kinds[static_cast<size_t>(wordKind_++ % kinds.size())];
        const int lane = WordLane();
        const float time = Time(slot);
        const bool onBeat = slot % 2 == 0;
        const int holdSlots = difficulty_ >= 4 ? 4 : 2;
        const int dragCount = difficulty_ >= 3 ? 3 : 2;
        // Either way a drag spans two slots: three notes half a beat apart, or two notes a whole
        // beat apart.
        const int dragSpacing = difficulty_ >= 3 ? 1 : 2;
        // A hold that would run past the last slot becomes a plain note: at slot 252 with 4 slots
        // it would end on 256, beyond 254.
        if (kind == NoteType::HoldNote && slot + holdSlots > LastSlot())
            kind = NoteType::Normal;
        if (kind == NoteType::DragNote && slot + (dragCount - 1) * dragSpacing > LastSlot())
            kind = NoteType::Normal;
        const engine::Vector3 at = Step(random_.Range(45.0f, 60.0f), random_.Range(-1.2f, 1.2f));
        switch (kind) {
            case NoteType::ArrowNote: {
                static constexpr std::array<float, 6> angles{0.0f, 90.0f, 350.0f, 180.0f, 270.0f, 45.0f};
                AddWord(Row(time, lane, kind, angles[static_cast<size_t>(arrow_++ % angles.size())], at,
                            onBeat ? WantsA : ""));
                break;
            }
            case NoteType::HoldNote:
                AddWord(Row(time, lane, kind, Beats(holdSlots / 2.0), at, onBeat ? WantsA : ""));
                // The slot on which the hold ends stays blocked as well: a hold of 4 from slot 16
                // frees the stream at slot 21.
                wordBusyUntil_ = slot + holdSlots + 1;
                break;
            case NoteType::DragNote:
                for (int i = 0; i < dragCount; ++i) {
                    // Later drag notes go on straight from the first, 18 units apart, unless an
                    // edge turns them.
                    const engine::Vector3 drag = i == 0 ? at : Step(18.0f, 0.0f);
                    AddWord(Row(Time(slot + i * dragSpacing), lane, kind, 0.0f, drag));
                }
                wordBusyUntil_ = slot + (dragCount - 1) * dragSpacing + 1;
                break;
            case NoteType::Double:
                AddWord(Row(time, lane, kind, 1.0f, at, onBeat ? WantsA : ""));
                break;
            case NoteType::BigNote:
                // Every other big note shows its dot instead of a word.
                AddWord(Row(time, lane, kind, 0.0f, at, big_++ % 2 == 0 ? "" : WantsA));
                break;
            default:
                AddWord(Row(time, lane, kind, 0.0f, at, onBeat ? WantsA : ""));
                break;
        }
        // Chords: a second note across the field, on an unguided lane.
        if (difficulty_ == 5 && slot % 8 == 0 && kind == NoteType::Normal) {
            // Mirrored through the centre of the field. Nearer than 80 to the first note, it is
            // set 90 to the other side instead: x = 30 would give -30, only 60 away, so it becomes
            // -60.
            float x = -at.x;
            if (std::abs(x - at.x) < 80.0f)
                x = at.x > 0.0f ? at.x - 90.0f : at.x + 90.0f;
            const int chordLane = lane == ChartComposer::LaneOf(TT::NoTip)
                                      ? ChartComposer::LaneOf(TT::FreeTrack)
                                      : ChartComposer::LaneOf(TT::NoTip);
            // Pushed directly and not through AddWord, so a chord note takes neither the start
            // mode nor the end mark of the phrase.
            track_.NoteDatas.push_back(Row(time, chordLane, NoteType::Normal, 0.0f, {x, 0.0f, -at.z}, ""));
        }
    }

    // ---- falling notes ----

    int FallLane(int slot) {
        // Returns a falling lane from 0 to 3, not a chart lane. Each pattern holds every lane
        // once, so four tries test them all, and -1 means that all are busy.
        static constexpr std::array<std::array<int, 4>, 4> patterns{
            {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 2, 1, 3}, {1, 3, 0, 2}}};
        const auto& pattern = patterns[static_cast<size_t>(phrase_ % 4)];
        for (int tries = 0; tries < 4; ++tries) {
            const int lane = pattern[static_cast<size_t>(fallStep_++ % 4)];
            if (slot >= fallBusyUntil_[static_cast<size_t>(lane)])
                return lane;
        }
        return -1;
    }

    void AddFall(FreeWordData_Edit row) { track_.FallNoteDatas.push_back(std::move(row)); }

    // Lanes are blocked one by one, so others can still play while one holds. The rows carry no
    // marker and so take no lyrics.
    void FallNote(int slot) {
        const int lane = FallLane(slot);
        if (lane < 0)
            return;
        static constexpr std::array<NoteType, 12> kinds{
            NoteType::Normal,    NoteType::Normal, NoteType::HoldNote, NoteType::Normal,
            NoteType::ArrowNote, NoteType::Normal, NoteType::Double,   NoteType::Normal,
            NoteType::DragNote,  NoteType::Normal, NoteType::BigNote,  NoteType::Normal};
        NoteType kind = kinds[static_cast<size_t>(fallKind_++ % kinds.size())];
        const int fallLane = ChartComposer::LaneOf(TT::Fall, lane);
        const int holdSlots = difficulty_ >= 4 ? 4 : 2;
        const int dragCount = difficulty_ >= 3 ? 3 : 2;
        const int dragSpacing = difficulty_ >= 3 ? 1 : 2;
        if (kind == NoteType::HoldNote && slot + holdSlots > LastSlot())
            kind = NoteType::Normal;
        if (kind == NoteType::DragNote && slot + (dragCount - 1) * dragSpacing > LastSlot())
            kind = NoteType::Normal;
        auto& busy = fallBusyUntil_[static_cast<size_t>(lane)];
        switch (kind) {
            case NoteType::HoldNote:
                AddFall(Row(Time(slot), fallLane, kind, Beats(holdSlots / 2.0)));
                busy = slot + holdSlots + 1;
                break;
            case NoteType::DragNote:
                for (int i = 0; i < dragCount; ++i)
                    AddFall(Row(Time(slot + i * dragSpacing), fallLane, kind));
                busy = slot + (dragCount - 1) * dragSpacing + 1;
                break;
            case NoteType::Double:
                AddFall(Row(Time(slot), fallLane, kind, 1.0f));
                busy = slot + 1;
                break;
            default:
                AddFall(Row(Time(slot), fallLane, kind));
                busy = slot + 1;
                break;
        }
        // Two lanes at once from difficulty 4.
        if (difficulty_ >= 4 && slot % 8 == 4 && kind == NoteType::Normal) {
            // Two lanes over, wrapping round: lane 3 pairs with lane 1. The second note is dropped
            // if that lane is still busy.
            const int other = (lane + 2) % 4;
            if (slot >= fallBusyUntil_[static_cast<size_t>(other)]) {
                AddFall(Row(Time(slot), ChartComposer::LaneOf(TT::Fall, other), NoteType::Normal));
                fallBusyUntil_[static_cast<size_t>(other)] = slot + 1;
            }
        }
    }

    // ---- words ----

    // Gives the lyric tokens to the rows that want one, in play order, spread over the song.
    void GiveWords() {
        // Pointers into the track's lists, so no list may grow until the words are given.
        std::vector<FreeWordData_Edit*> rows;
        for (auto* list : {&track_.NoteDatas, &track_.FallNoteDatas, &track_.CameraDatas, &track_.BgNoteDatas,
                           &track_.CheckLineDatas}) {
            for (auto& row : *list)
                rows.push_back(&row);
        }
        std::vector<ExchangeSort::Key> keys;
        for (const auto* row : rows)
            keys.push_back({row->time, row->trackPos});
        std::vector<FreeWordData_Edit*> ordered;
        for (size_t index : ExchangeSort::Order(keys))
            ordered.push_back(rows[index]);
        Give(ordered, WantsA, words_.a);
        Give(ordered, WantsB, words_.b);
    }

    static void Give(const std::vector<FreeWordData_Edit*>& rows, const std::string& marker,
                     const std::vector<std::string>& tokens) {
        // Empty tokens are dropped first, so they don't use up a row.
        std::vector<std::string> words;
        for (const auto& token : tokens) {
            if (!token.empty())
                words.push_back(token);
        }
        size_t wanting = 0;
        for (const auto* row : rows)
            wanting += row->word == marker ? 1 : 0;
        // Rows per word, rounded up: 10 rows and 4 words give 3, so rows 0, 3, 6 and 9 get a word.
        // With more words than rows it is 1, and the surplus words are left out.
        const size_t stride =
            words.empty() ? 1 : std::max<size_t>(1, (wanting + words.size() - 1) / words.size());
        size_t seen = 0;
        size_t next = 0;
        for (auto* row : rows) {
            if (row->word != marker)
                continue;
            // Every marked row is overwritten, with an empty word if none is due, so no marker
            // stays in the chart. With an empty list all of them turn blank.
            row->word = seen++ % stride == 0 && next < words.size() ? words[next++] : "";
        }
    }

    const SongTempo& tempo_;
    const SongWords& words_;
    const int difficulty_;
    Random random_;
    BRIMTrackData track_;

    // -1 until the first note is reached.
    int phrase_ = -1;
    int phraseWords_ = 0;
    // Means something only while phraseWords_ is above 0.
    size_t lastWord_ = 0;
    // This and the counters up to fallStep_ run on across phrases, so each rotation continues
    // where it stopped.
    int tipMode_ = 0;
    int wordKind_ = 0;
    int fallKind_ = 0;
    int arrow_ = 0;
    int big_ = 0;
    int fallStep_ = 0;
    // The first slot that is free again, not the last one taken; the same holds for each falling
    // lane.
    int wordBusyUntil_ = 0;
    std::array<int, 4> fallBusyUntil_{};
    engine::Vector3 position_{-80.0f, 0.0f, -30.0f};
    float heading_ = 0.8f;
};

}  // namespace

// The position in this list is the lane number, which fixes the coordinate of each row; moving an
// entry moves its notes.
const std::vector<TrackType>& ChartComposer::Lanes() {
    static const std::vector<TrackType> lanes{
        TT::MainTrack, TT::Track,  TT::Track,   TT::Track,     TT::FreeTrack, TT::NoTip,
        TT::BigWord,   TT::BgWord, TT::BgWordB, TT::Fall,      TT::Fall,      TT::Fall,
        TT::Fall,      TT::BPM,    TT::Speed,   TT::CheckLine, TT::Camera,    TT::NoUse};
    return lanes;
}

// Finds the lane of the index-th entry of a kind, counting from 0: Fall with index 2 is lane 11.
// If there is no such entry the result is 0, which is also the lane of MainTrack.
int ChartComposer::LaneOf(TrackType kind, int index) {
    int seen = 0;
    const auto& lanes = Lanes();
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        if (lanes[lane] == kind && seen++ == index)
            return static_cast<int>(lane);
    }
    return 0;
}

BRIMTrackData ChartComposer::Compose(const SongTempo& tempo, const SongWords& words, int difficulty) {
    return Composer(tempo, words, difficulty).Compose();
}

}  // namespace chartgen

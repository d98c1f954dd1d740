#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Templates.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

constexpr double ScriptFrame = 0.01;

// The stage's least part: steps the clock, hands the frame's touches to the touch area, steps the
// notes and releases the rows of a chart as notes when their leads come, each frame.
class FixtureStage : public engine::Behaviour {
public:
    struct Entry {
        GameNoteData row;
        int lane = -1;  // a falling lane, or -1 for a word note
        BasisNote* note = nullptr;
    };
    std::vector<Entry> entries;
    std::function<BasisNote*(Entry&)> spawn;
    NoteField* field = nullptr;
    CheckArea_Word* area = nullptr;

protected:
    void Update() override {
        if (MGSysteam::Pause)
            return;
        auto& clock = MGControlSystem::Instance();
        clock.NoteDeltaTimeUpdate(clock.GameTimer, std::nullopt);
        area->HandleInput();
        field->NoteUpdate();
        for (Entry& entry : entries) {
            if (entry.note != nullptr)
                continue;
            const bool due = entry.lane < 0 ? clock.GameTimer >= entry.row.time - MGSysteam::WordLead()
                                            : clock.CheckCreationFallNote(entry.row.time);
            if (due)
                entry.note = spawn(entry);
        }
    }
};

// A finger's plan: down at `down` seconds from the note's time, optionally moved by `move` (world
// units) a frame later, lifted at `up`.
struct Finger {
    size_t entry;
    float down;
    float up;
    engine::Vector3 move{};
};

class ScriptedPlayTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        PlayFieldFixture::SetUp();
        driver->running = false;
        SetFrameDelta(ScriptFrame);
        SetFrameTime(ScriptFrame);
        stage = &engine::GameObject::Create("FixtureStage").AddComponent<FixtureStage>();
        stage->field = &Field();
        stage->area = area;
        stage->spawn = [this](FixtureStage::Entry& entry) -> BasisNote* {
            if (entry.lane < 0)
                return &SpawnWord(entry.row);
            return &SpawnFall(entry.row, entry.lane);
        };
    }

    void Word(NoteType type, float time, engine::Vector3 pos, float value = 0.0f) {
        stage->entries.push_back({Row(type, time, pos, value), -1, nullptr});
    }
    void Fall(NoteType type, float time, int lane) {
        stage->entries.push_back({Row(type, time), lane, nullptr});
    }

    // The finger's point on the screen: the note's place (a falling note's at the line).
    engine::Vector2 Aim(const FixtureStage::Entry& entry, engine::Vector3 offset = {}) const {
        engine::Vector3 at = entry.row.Pos;
        if (entry.lane >= 0)
            at = FallOrigin + engine::Vector3{25.0f * static_cast<float>(entry.lane) - 100.0f, 0.0f, -200.0f};
        return ScreenOf(at + offset);
    }

    // Plays the chart to `end` seconds with the fingers' plans. Each action comes in the frame whose
    // clock first reached its time, stamped with that frame's time (so judged at the frame's clock).
    void Play(const std::vector<Finger>& fingers, float end) {
        Clock().SpeedTrackPosReset();
        const int lead = Clock().BeginLeadIn(MGSysteam::WordLead(), MGSysteam::FallLead());
        (void)lead;
        struct State {
            bool down = false;
            bool moved = false;
            bool up = false;
        };
        std::vector<State> states(fingers.size());
        while (Clock().GameTimer < end) {
            const double now = Clock().GameTimer;
            for (size_t i = 0; i < fingers.size(); ++i) {
                const Finger& f = fingers[i];
                const FixtureStage::Entry& entry = stage->entries[f.entry];
                const int id = static_cast<int>(i % 10);
                const double at = entry.row.time;
                if (!states[i].down && now >= at + f.down - 1e-6) {
                    BeginTouch(Aim(entry), id);
                    states[i].down = true;
                } else if (states[i].down && !states[i].moved && f.move != engine::Vector3{}) {
                    MoveTouch(Aim(entry, f.move), id);
                    states[i].moved = true;
                } else if (states[i].down && !states[i].up && now >= at + f.up - 1e-6) {
                    EndTouch(Aim(entry, f.move), id);
                    states[i].up = true;
                }
            }
            StepFrame();
        }
    }

    FixtureStage* stage = nullptr;
};

TEST_F(ScriptedPlayTest, TapsAtChosenOffsetsGiveTheGradesTheirWindowsImply) {
    Word(NoteType::Normal, 1.0f, {-40, 0, 20});           // 0  +0.03  Perfect+
    Word(NoteType::Normal, 1.5f, {40, 0, -20});           // 1  +0.08  Perfect
    Word(NoteType::Normal, 2.0f, {0, 0, 30});             // 2  -0.12  Great
    Word(NoteType::Normal, 2.5f, {-60, 0, -30});          // 3  +0.17  Good
    Word(NoteType::Normal, 3.0f, {60, 0, 30});            // 4  no tap Miss
    Word(NoteType::Double, 3.5f, {20, 0, 0});             // 5  -0.17  Perfect+ (EX)
    Word(NoteType::Normal, 4.0f, {-20, 0, 40});           // 6  -0.25  too early: nothing, then Miss
    Fall(NoteType::Normal, 4.5f, 0);                      // 7  +0.02  Perfect+
    Fall(NoteType::Normal, 5.0f, 1);                      // 8  +0.05  Perfect
    Fall(NoteType::Normal, 5.5f, 2);                      // 9  -0.08  Great
    Fall(NoteType::Normal, 6.0f, 3);                      // 10 +0.12  Good
    Fall(NoteType::Normal, 6.5f, 1);                      // 11 +0.16  too late: Miss
    Word(NoteType::HoldNote, 7.0f, {0, 0, 0}, 1.0f);      // 12 held through: every tick Perfect+
    Word(NoteType::DragNote, 8.5f, {30, 0, -30});         // 13 resting finger: Perfect+ at its time
    Word(NoteType::ArrowNote, 9.0f, {-30, 0, 0}, 90.0f);  // 14 flicked right: Perfect+
    const int ticks = MGSysteam::GetHoldNoteCount(7.0f, 1.0f);
    ASSERT_EQ(ticks, 3);
    MGSysteam::BaseScoreReset(14 + ticks);
    int result = -1;
    auto ended = MGSysteam::GameEndEvent.Connect([&result](int r) { result = r; });

    Play({{0, 0.03f, 0.06f},
          {1, 0.08f, 0.11f},
          {2, -0.12f, -0.09f},
          {3, 0.17f, 0.2f},
          {5, -0.17f, -0.14f},
          {6, -0.25f, -0.22f},
          {7, 0.02f, 0.05f},
          {8, 0.05f, 0.08f},
          {9, -0.08f, -0.05f},
          {10, 0.12f, 0.15f},
          {11, 0.16f, 0.19f},
          {12, -0.05f, 1.1f},
          {13, -0.3f, 0.1f},
          {14, 0.02f, 0.1f, {30, 0, 0}}},
         10.5f);

    EXPECT_EQ(Counts(), (std::vector<int>{5 + ticks, 2, 2, 2, 3}));
    EXPECT_EQ(result, 1) << "the play ended once every note was judged";
    EXPECT_TRUE(Field().ActiveNoteList.empty());
    EXPECT_TRUE(Field().ActiveFallNoteList.empty());
    EXPECT_EQ(area->Judgement().PendingHitCount(), 0u);
}

}  // namespace
}  // namespace rhythm_test

// One play frame of the notes' side: 60 notes on screen (40 word notes of every kind and 20 falling
// notes) updated by the play clock, a finger resting on the field (a drag pass over both lists every
// frame) and a touch-down search every frame, with the heap allocations of a frame counted.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCount.h"
#include "engine/base/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/FallNote.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteField.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/Note_Word2.h"

namespace {

// Fills one shared note field with 60 notes in a headless engine, then times a touch-down search
// followed by one engine frame. HoldingClock updates the field from inside that frame, while the
// judging area searches the same field through a pointer. The order of the set-up matters:
// templates are registered before anything is instantiated from them, and the clock is set before
// the notes are placed. Ten untimed frames run before measuring starts. The engine's static state
// outlives the function, so it is reset at both ends.
constexpr double Frame = 1.0 / 144.0;
// Every note is timed later than this: the falling notes start at 10.4 and the word notes at 10.5,
// so the held clock stays at least 0.4 s short of the first one.
constexpr double HeldAt = 10.0;

// Lives longer than one call of the benchmark, which the library may call several times to settle
// the iteration count, so each call has to leave it empty.
NoteField field;

// Holds the clock just before the notes' times, so the same 60 notes stay on screen frame after frame.
class HoldingClock : public engine::Behaviour {
protected:
    void Update() override {
        auto& clock = MGControlSystem::Instance();
        // The timer is put back before the delta update and the note update, so both work from
        // 10.0 whatever the clock did since the last frame.
        clock.GameTimer = HeldAt;
        clock.NoteDeltaTimeUpdate(clock.GameTimer, std::nullopt);
        field.NoteUpdate();
    }
};

GameNoteData Row(NoteType type, float time, engine::Vector3 pos, float value) {
    GameNoteData row;
    row.Type = static_cast<int>(type);
    row.time = time;
    row.Pos = pos;
    row.NoteValue = value;
    row.word = "ka";
    return row;
}

void BM_NoteFieldFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::Engine engine;
    engine.Init(std::make_unique<engine::HeadlessBackend>());
    // Gives the clock a constant step, so its advance does not depend on how fast the machine
    // runs.
    MGControlSystem::SetFrameTimeSource([] { return Frame; });
    NoteTemplates::Register();
    engine::GameObject::Create("Stage").AddComponent<HoldingClock>();
    engine::GameObject& cameraObject = engine::GameObject::Create("PlayCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 130.0f, 0.0f});
    cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    auto* area =
        engine::Templates::InstantiateAs<CheckArea_Word>(NoteTemplates::Group, NoteTemplates::CheckArea);
    area->MainCamera = &camera;
    // The judgement gets the field's address, so notes added further down are seen without setting
    // it again.
    area->Judgement().SetNoteField(&field);
    MGSysteam::Pause = false;
    MGSysteam::BaseScoreReset(1000);
    auto& clock = MGControlSystem::Instance();
    clock.MGUpdate = true;
    clock.GameTimer = HeldAt;
    clock.SpeedTrackPosReset();
    const NoteType kinds[6] = {NoteType::Normal,   NoteType::Double,    NoteType::BigNote,
                               NoteType::DragNote, NoteType::ArrowNote, NoteType::HoldNote};
    for (int i = 0; i < 40; ++i) {
        // Cycles through the six kinds: of 40 notes the first four kinds get seven each and the
        // last two get six.
        const NoteType kind = kinds[i % 6];
        const float time = static_cast<float>(HeldAt) + 0.5f + 0.01f * static_cast<float>(i);
        auto* note = engine::Templates::InstantiateAs<Note_Word2>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::WordTemplate(kind), 1));
        // Spreads the notes along x from -100 to 95 in steps of 5, with even ones at z -30 and odd
        // ones at z 30.
        note->GetTransform().SetPosition(
            {-100.0f + 5.0f * static_cast<float>(i), 0.0f, (i % 2) ? 30.0f : -30.0f});
        note->RestNote(Row(kind, time, {}, kind == NoteType::HoldNote ? 1.0f : 90.0f));
        field.ActiveNoteList.push_back(note);
    }
    for (int i = 0; i < 20; ++i) {
        const NoteType kind = kinds[i % 6];
        auto* note = engine::Templates::InstantiateAs<FallNote>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::FallTemplate(kind), 1));
        // Four start points at x -100, -75, -50 and -25, shared by five notes each.
        note->StartPos = {25.0f * static_cast<float>(i % 4) - 100.0f, 0.0f, 150.0f};
        note->RestNote(Row(kind, static_cast<float>(HeldAt) + 0.4f + 0.02f * static_cast<float>(i), {},
                           kind == NoteType::HoldNote ? 1.0f : 0.0f));
        field.ActiveFallNoteList.push_back(note);
    }
    // A finger resting on an empty part of the field: a drag pass over both lists each frame.
    engine::Input::Inject(engine::InputEvent::TouchBegan(3, {100.0f, 100.0f}));
    // Lets the injected touch and the work of the first frames pass before allocations are
    // counted.
    for (int i = 0; i < 10; ++i)
        engine.RunFrame();
    long long allocated = 0;
    long long frames = 0;
    for (auto _ : state) {
        // The counter is a running total, so the difference covers the search and the frame
        // together. The searching finger is 7, apart from the resting finger 3, and its point lies
        // far outside the word notes' positions.
        const long long before = brim::bench::Allocations();
        area->Judgement().TouchDown(7, {500.0f, 0.0f, 500.0f});
        engine.RunFrame();
        allocated += brim::bench::Allocations() - before;
        ++frames;
    }
    // Read before the field is cleared, as the count would otherwise be zero.
    state.counters["notes"] =
        static_cast<double>(field.ActiveNoteList.size() + field.ActiveFallNoteList.size());
    // The lists hold plain pointers to notes, so they are emptied before the engine shuts down and
    // the templates are cleared.
    field.Clear();
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    MGControlSystem::SetFrameTimeSource(nullptr);
    engine.Shutdown();
    engine::SceneManager::Reset();
    engine::Templates::Clear();
}

// Microseconds suit the budget: one frame at 144 a second is about 6944 of them.
BENCHMARK(BM_NoteFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/MGSetting.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/FallNote.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteArt.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/Note_Word2.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {

// Steps the play clock, the touch area and the notes each frame, as the stage does (no music: the
// clock runs on the frame time alone).
class ClockDriver : public engine::Behaviour {
public:
    bool running = true;
    NoteField* field = nullptr;
    CheckArea_Word* area = nullptr;

protected:
    void Update() override {
        auto& clock = MGControlSystem::Instance();
        if (!running || MGSysteam::Pause) {
            clock.Hold();
            if (area != nullptr)
                area->HandleInput();
            return;
        }
        clock.NoteDeltaTimeUpdate(clock.GameTimer, std::nullopt);
        if (area != nullptr)
            area->HandleInput();
        if (field != nullptr && clock.MGUpdate)
            field->NoteUpdate();
    }
};

// A play field as the stage builds it: the templates, a clock driver, a camera above the field
// looking down (the stage's pose), the touch area with its play field, and helpers that spawn notes
// from rows the way the stage does. The test plays the stage: the play runs (pause off, note updates
// on) with the clock where the test puts it.
class PlayFieldFixture : public RhythmFixture {
protected:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;
    static constexpr engine::Vector3 FallOrigin{0.0f, 0.0f, 150.0f};

    void SetUp() override {
        RhythmFixture::SetUp();
        Backend().SetScreen({Width, Height});
        engine::Platform::SetScreen(Width, Height);
        NoteArt::Clear();
        NoteTemplates::Register();
        driver = &engine::GameObject::Create("Stage").AddComponent<ClockDriver>();
        engine::GameObject& cameraObject = engine::GameObject::Create("PlayCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 130.0f, 0.0f});
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographic(false);
        camera->SetFieldOfView(60.0f);
        camera->SetClipPlanes(1.0f, 1000.0f);
        area =
            engine::Templates::InstantiateAs<CheckArea_Word>(NoteTemplates::Group, NoteTemplates::CheckArea);
        ASSERT_NE(area, nullptr);
        area->MainCamera = camera;
        area->Judgement().SetNoteField(&Field());
        area->SetDrivenByStage(true);
        driver->field = &Field();
        driver->area = area;
        MGSysteam::Pause = false;
        Clock().MGUpdate = true;
        MGSysteam::BaseScoreReset(100);
        Clock().SpeedTrackPosReset();
    }
    void TearDown() override {
        MGSetting::AutoPlay = false;
        NoteArt::Clear();
        RhythmFixture::TearDown();
    }

    static GameNoteData Row(NoteType type, float time, engine::Vector3 pos = {}, float value = 0.0f,
                            std::string word = "") {
        GameNoteData row;
        row.time = time;
        row.Type = static_cast<int>(type);
        row.Pos = pos;
        row.NoteValue = value;
        row.word = std::move(word);
        return row;
    }

    // A word note of the row's kind, placed at the row's Pos and spawned.
    Note_Word2& SpawnWord(const GameNoteData& row) {
        const auto type = static_cast<NoteType>(row.Type);
        auto* note = engine::Templates::InstantiateAs<Note_Word2>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::WordTemplate(type), 1));
        EXPECT_NE(note, nullptr);
        note->isLinke = row.isLinke;
        note->GetTransform().SetPosition(row.Pos);
        note->RestNote(row);
        Field().ActiveNoteList.push_back(note);
        return *note;
    }
    // A falling note of the row's kind on falling lane `lane`.
    FallNote& SpawnFall(const GameNoteData& row, int lane) {
        const auto type = static_cast<NoteType>(row.Type);
        auto* note = engine::Templates::InstantiateAs<FallNote>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::FallTemplate(type), 1));
        EXPECT_NE(note, nullptr);
        note->isLinke = row.isLinke;
        note->StartPos = FallOrigin + engine::Vector3{25.0f * static_cast<float>(lane) - 100.0f, 0.0f, 0.0f};
        note->RestNote(row);
        Field().ActiveFallNoteList.push_back(note);
        return *note;
    }

    // Puts the play clock at a time, with the falling notes' track position.
    static void SetPlayClock(double time) { Clock().SetTime(time); }

    // The screen point (pixels, y up) of a point of the play field.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    ClockDriver* driver = nullptr;
    engine::Camera* camera = nullptr;
    CheckArea_Word* area = nullptr;
};

}  // namespace rhythm_test

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainView.h"

class ButtonYux;
class CorrectionNote;

// The offset calibration page: an 8-second track loops and a note falls every 2 seconds onto the hit
// line; the player moves the note-timing offset ("BgDelay", stored at every step) by 0.01 s until
// the notes meet the line on the beat. A positive offset brings the notes earlier.
class MainUI_CorrectionPage : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_CorrectionPage";
    static constexpr float TrackSeconds = 8.0f;
    static constexpr int PoolSize = 8;
    static constexpr float Step = 0.01f;
    static constexpr double HoldDelaySeconds = 0.5;
    static constexpr float HoldRepeatSeconds = 0.1f;
    static constexpr int EntranceMilliseconds = 800;

    std::unique_ptr<engine::AudioSource> CorrectionBGMPlayer;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::CanvasGroup> GameArea;
    engine::ObjRef<engine::ui::Text> TextBgDelay;
    float NoteDelayTime = 1.0f;
    float NoteInterval = 2.0f;
    float NoteMoveTime = 1.0f;
    float LastPlayTime = 0.0f;
    float PlayTime = 0.0f;
    int PlayCount = 0;
    int RCount = 0;
    double HoldTimer = 0.0;
    engine::ObjRef<engine::GameObject> Pool;
    std::array<engine::ObjRef<CorrectionNote>, PoolSize> NotePool;
    int NotePoolID = 0;
    engine::ObjRef<engine::ui::Image> HitFX;
    engine::ObjRef<ButtonYux> ButtonAdd;
    engine::ObjRef<ButtonYux> ButtonReduce;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    // Raised when a note reaches the hit line.
    static engine::Event<>& HitEvent();
    static void OnHitNote();

    // "0.05 sec", "-0.30 sec" in English, the seconds' word of the current language in the others.
    static std::string OffsetText(float seconds);

    void InitSet() override;
    // Opens while hidden; `closeBefore` runs as the page starts to close.
    void Show(std::function<void()> closeBefore);
    using MainView::Show;
    void SetBgDelay(bool Add);
    void SetBgDelayHold(bool Add);
    // The back button and the Escape key (only while shown).
    void HideAction() override;
    engine::Task<void> Hide_Action() override;

    // One frame of the clock and the note spawns (the page's Update runs it while shown).
    void Tick(float deltaTime);
    // Whether the calibration routine still waits to start the track.
    bool TrackPending() const;
    int HitCount() const { return hitCount_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> RunEntrance();
    engine::Task<void> CorrectionIn();
    void StepOffset(bool add);
    void HitNote();
    void ShowOffset();

    engine::RoutineHandle correctionIn_;
    engine::RoutineHandle hold_;
    std::vector<engine::ScopedConnection> connections_;
    engine::ScopedConnection hit_;
    int hitCount_ = 0;
    bool trackPending_ = false;
};

/*
 * Runs a clock that starts below zero, passes zero as the looping track begins and from then on
 * follows the track's own position. Show leads through RunEntrance to CorrectionIn, which resets
 * the clock and starts the track after a lead time, while Tick compares the clock with the next
 * beat and releases notes from a ring of pooled ones. The step buttons store a new offset and
 * shift the release time at once, without a restart. Landing notes come back through the static
 * HitEvent, and Hide_Action undoes all this in a fixed order.
 */
#include "screens/settings/MainUI_CorrectionPage.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/MGSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/settings/CorrectionNote.h"
#include "screens/settings/TestTracks.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/buttons/HoldRepeat.h"

engine::Event<>& MainUI_CorrectionPage::HitEvent() {
    static engine::Event<> event;
    return event;
}

void MainUI_CorrectionPage::OnHitNote() {
    HitEvent().Invoke();
}

std::string MainUI_CorrectionPage::OffsetText(float seconds) {
    char text[32];
    // Small negative values such as -0.004 round to "-0.00", which the next step turns into
    // "0.00".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    // No "-0.00".
    const std::string number = std::string(text) == "-0.00" ? "0.00" : text;
    return LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "OffsetSeconds", {number});
}

void MainUI_CorrectionPage::Awake() {
    if (ButtonBack)
        connections_.emplace_back(ButtonBack->OnClick().Connect([this] { HideAction(); }, Lifetime()));
    auto wireStep = [this](const engine::ObjRef<ButtonYux>& button, bool add) {
        if (!button)
            return;
        ButtonYux* raw = button.Get();
        // A press steps once at once and starts the repeat, which runs while the button is down.
        // SetBgDelayHold ignores the repeats of the first half second, so a short tap moves the
        // offset by one step only. Both buttons share hold_.
        raw->onDownEventAdd([this, raw, add] {
            SetBgDelay(add);
            RestartHoldRepeat(
                hold_, {Lifetime(), this}, HoldRepeatSeconds, HoldRepeatSeconds,
                [raw] { return raw->isDown; }, [this, add] { SetBgDelayHold(add); });
        });
    };
    wireStep(ButtonAdd, true);
    wireStep(ButtonReduce, false);
}

void MainUI_CorrectionPage::OnEnable() {
    // Connected only while the page is enabled: the event is static and outlives the page, and
    // OnDisable drops the connection by emptying the handle.
    hit_ = HitEvent().Connect([this] { HitNote(); }, Lifetime());
}

void MainUI_CorrectionPage::OnDisable() {
    hit_ = {};
}

void MainUI_CorrectionPage::HitNote() {
    ++hitCount_;
    if (!HitFX)
        return;
    engine::GameObject& effect = HitFX->GetGameObject();
    effect.SetActive(true);
    // The fade is tied to the image and the scaling to its object, so both are killed; otherwise
    // the tweens of a hit less than 0.3 s ago would go on changing the values reset here.
    engine::Tweens::Kill(HitFX.Get());
    engine::Tweens::Kill(&effect);
    effect.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    engine::Color color = HitFX->GetColor();
    color.a = 1.0f;
    HitFX->SetColor(color);
    engine::TransformTween::Scale(effect, 1.4f, 0.3f);
    engine::ui::UiTweens::FadeTo(*HitFX, 0.0f, 0.3f);
}

void MainUI_CorrectionPage::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    CorrectionBGMPlayer = std::make_unique<engine::AudioSource>();
    CorrectionBGMPlayer->SetClip(TestTracks::Calibration());
    CorrectionBGMPlayer->SetLoop(true);
    if (!GameArea)
        return;
    engine::GameObject& pool = engine::GameObject::CreateUI("Pool", &GameArea->GetGameObject());
    pool.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    pool.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Pool = pool;
    for (int i = 0; i < PoolSize; ++i) {
        engine::GameObject* clone = engine::Templates::Instantiate(BundleName(eBundle::ElementUI),
                                                                   CorrectionNote::TemplateName, &pool);
        if (clone == nullptr)
            continue;
        clone->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* note = clone->GetComponent<CorrectionNote>()) {
            // Pooled notes must be Ready, since Tick starts no others.
            note->CloseNote();
            NotePool[static_cast<size_t>(i)] = note;
        }
    }
}

void MainUI_CorrectionPage::Show(std::function<void()> closeBefore) {
    if (!IsHide())
        return;
    MainUIBase::Show();
    CloseBeforeEvent = std::move(closeBefore);
    ComBGMPlayer::Instance().FadeOut(0.5f);
    // Closing the page fades this source to 0, so a second opening needs its volume back.
    if (CorrectionBGMPlayer)
        CorrectionBGMPlayer->SetVolume(1.0f);
    ShowOffset();
    engine::RunOwned(Lifetime(), [this] { return RunEntrance(); }).Forget();
}

void MainUI_CorrectionPage::ShowOffset() {
    if (TextBgDelay)
        TextBgDelay->SetText(OffsetText(MGSetting::BgDelay()));
}

engine::Task<void> MainUI_CorrectionPage::RunEntrance() {
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        engine::Tweens::Kill(content);
        content->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        content->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*content, 1.0f, 0.5f);
    }
    co_await engine::Delay(EntranceMilliseconds);
    // The status may have changed during the delay; the calibration starts only if the page is
    // still entering.
    if (!IsWait())
        co_return;
    correctionIn_ = engine::Routines::Start({Lifetime(), this}, [this] { return CorrectionIn(); });
    SetStatus(status::Show);
}

engine::Task<void> MainUI_CorrectionPage::CorrectionIn() {
    const float offset = MGSetting::BgDelay();
    NotePoolID = 0;
    NoteDelayTime = NoteMoveTime + offset;
    PlayCount = 0;
    RCount = 0;
    LastPlayTime = 0.0f;
    // The half second leaves a pause before the first note. With an offset of 0.2 the lead is 1.7:
    // the clock starts at -1.7 and the first note is released once it passes -1.2. StepOffset
    // keeps the offset at -1 or above, so a stored step leaves a lead of at least 0.5.
    const float lead = NoteMoveTime + offset + 0.5f;
    PlayTime = -lead;
    SetStatus(status::Show);
    trackPending_ = true;
    co_await engine::DelaySeconds(lead);
    trackPending_ = false;
    if (CorrectionBGMPlayer)
        CorrectionBGMPlayer->Play();
}

bool MainUI_CorrectionPage::TrackPending() const {
    // A routine stopped during its wait never clears the flag, so the flag alone does not prove
    // that a start is still to come.
    return trackPending_ && engine::Routines::IsRunning(correctionIn_);
}

void MainUI_CorrectionPage::Update() {
    if (!IsShow())
        return;
    Tick(engine::Time::DeltaTime());
    if (IsShow() && engine::Input::GetKeyUp(engine::KeyCode::Escape) && !UnderPopup())
        HideAction();
}

void MainUI_CorrectionPage::Tick(float deltaTime) {
    if (CorrectionBGMPlayer && CorrectionBGMPlayer->IsPlaying()) {
        const float trackTime = CorrectionBGMPlayer->Time();
        // A position lower than the last one means that the track has looped. After 7.98 a reading
        // of 0.01 raises RCount to 1 and gives PlayTime 8.01, so the clock keeps rising across
        // loops.
        if (LastPlayTime > trackTime)
            ++RCount;
        LastPlayTime = trackTime;
        PlayTime = trackTime + TrackSeconds * static_cast<float>(RCount);
    } else {
        // Before the track plays, frame times carry the clock from minus the lead up towards zero.
        PlayTime += deltaTime;
    }
    // Notes leave early by their fall time plus the offset. With an offset of 0.2, NoteDelayTime
    // is 1.2: the note for the beat at 2 s leaves once the clock passes 0.8 and lands near 1.8.
    if (NoteDelayTime + PlayTime > NoteInterval * static_cast<float>(PlayCount)) {
        ++PlayCount;
        CorrectionNote* note = NotePool[static_cast<size_t>(NotePoolID)].Get();
        // A note still falling is not restarted: its beat is already counted and passes without a
        // new note, and the index stays on this slot.
        if (note != nullptr && note->MyStatus == CorrectionNote::Status::Ready) {
            note->ResetNote();
            NotePoolID = (NotePoolID + 1) % PoolSize;
        }
    }
}

void MainUI_CorrectionPage::StepOffset(bool add) {
    // Kept on whole hundredths, so steps never drift.
    float value = std::round((MGSetting::BgDelay() + (add ? Step : -Step)) * 100.0f) / 100.0f;
    if (value >= 1.0f)
        value = 1.0f;
    if (value <= -1.0f)
        value = -1.0f;
    MGSetting::SetBgDelay(value);
    ShowOffset();
    NoteMoveTime = 1.0f;
    // Tick reads this for the next release; notes already falling keep their course.
    NoteDelayTime = value + 1.0f;
}

void MainUI_CorrectionPage::SetBgDelay(bool Add) {
    if (!IsShow())
        return;
    // Real time, taken at the press, is what SetBgDelayHold measures the hold against.
    HoldTimer = engine::Time::RealtimeSinceStartup();
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    StepOffset(Add);
}

void MainUI_CorrectionPage::SetBgDelayHold(bool Add) {
    if (!IsShow())
        return;
    if (engine::Time::RealtimeSinceStartup() - HoldTimer <= HoldDelaySeconds)
        return;
    StepOffset(Add);
}

void MainUI_CorrectionPage::HideAction() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    MainUIBase::HideAction();
}

engine::Task<void> MainUI_CorrectionPage::Hide_Action() {
    // Leaving the shown state first stops Tick and makes the step buttons and a second close do
    // nothing during the fade.
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        engine::ui::UiTweens::FadeTo(*content, 0.0f, 0.5f);
    if (CorrectionBGMPlayer) {
        engine::AudioSource* track = CorrectionBGMPlayer.get();
        engine::Tween::To(track->VolumeGetter(), track->VolumeSetter(), 0.0f, 0.5f)
            .SetTarget(track->LifetimeReference());
    }
    if (CloseBeforeEvent) {
        // The copy keeps the callable alive while it runs, even if it gives CloseBeforeEvent a new
        // value.
        auto before = CloseBeforeEvent;
        before();
    }
    co_await engine::DelaySeconds(0.5);
    if (CorrectionBGMPlayer)
        CorrectionBGMPlayer->Stop();
    // If the page closes during the lead time, CorrectionIn is still waiting and would start the
    // track on a hidden page.
    engine::Routines::Stop(correctionIn_);
    trackPending_ = false;
    for (const auto& note : NotePool) {
        // Notes caught in mid-fall go back to Ready without reporting a hit, so the next opening
        // can use them.
        if (note)
            note->CloseNote();
    }
    if (HitFX)
        HitFX->GetGameObject().SetActive(false);
    MainView::Hide();
    ComBGMPlayer::Instance().FadeIn(0.5f);
}

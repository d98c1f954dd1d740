/*
 * Lets the player pick a buffer size by buttons or slider and keeps DspLv, NowvDspSize and both
 * displays in step. Choosing a level only changes these fields; the size reaches SystemSetting
 * when the player listens or the page closes. The game's music is faded out and paused on entry
 * and resumed on closing, so the test track is heard alone in between. Input handlers act only in
 * the shown state, which RunEntrance sets last.
 */
#include "screens/settings/MainUI_DspBufferPage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/settings/SystemSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/settings/TestTracks.h"

std::optional<int> MainUI_DspBufferPage::SizeOfLevel(float level) {
    for (size_t i = 0; i < Sizes.size(); ++i) {
        // The exact comparison is sound because small whole numbers have exact float values: level
        // 3 gives 512, while 2.5 gives nothing.
        if (level == static_cast<float>(i + 1))
            return Sizes[i];
    }
    return std::nullopt;
}

std::optional<float> MainUI_DspBufferPage::LevelOfSize(int size) {
    for (size_t i = 0; i < Sizes.size(); ++i) {
        if (size == Sizes[i])
            return static_cast<float>(i + 1);
    }
    return std::nullopt;
}

void MainUI_DspBufferPage::Awake() {
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> click) {
        if (button)
            connections_.emplace_back(button->OnClick().Connect(std::move(click), Lifetime()));
    };
    wire(ButtonAdd, [this] { DspBufferLvAdd(true); });
    wire(ButtonReduce, [this] { DspBufferLvAdd(false); });
    wire(ButtonListen, [this] { AudioPlay(); });
    wire(ButtonBack, [this] {
        if (IsShow())
            HideAction();
    });
    if (SliderLevel)
        connections_.emplace_back(SliderLevel->OnValueChanged().Connect(
            [this](float level) { DspBufferLvSet(level); }, Lifetime()));
}

void MainUI_DspBufferPage::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    NowvDspSize = engine::AudioSettings::BufferSize();
    // A current size outside the table is still shown as it is, and the level keeps its earlier
    // value.
    if (std::optional<float> level = LevelOfSize(NowvDspSize))
        DspLv = *level;
    ShowSize();
    BGMPlayer = std::make_unique<engine::AudioSource>();
    BGMPlayer->SetClip(TestTracks::Listening());
    BGMPlayer->SetLoop(true);
}

void MainUI_DspBufferPage::ShowSize() {
    if (DspSizeText)
        DspSizeText->SetText(std::to_string(NowvDspSize));
    if (SliderLevel)
        SliderLevel->SetValueWithoutNotify(DspLv);
}

void MainUI_DspBufferPage::Show(std::function<void()> closeBefore) {
    if (!IsHide())
        return;
    MainUIBase::Show();
    CloseBeforeEvent = std::move(closeBefore);
    ShowSize();
    engine::RunOwned(Lifetime(), [this] { return RunEntrance(); }).Forget();
}

engine::Task<void> MainUI_DspBufferPage::RunEntrance() {
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        engine::Tweens::Kill(content);
        content->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        content->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*content, 1.0f, 0.5f);
    }
    ComBGMPlayer::Instance().FadeOut(0.4f);
    if (BGMPlayer)
        BGMPlayer->SetVolume(1.0f);
    // Slightly longer than the 0.4 s fade, so the music is paused only once it is silent.
    co_await engine::Delay(500);
    ComBGMPlayer::Instance().BGMPlayer().Pause();
    SetStatus(status::Show);
}

void MainUI_DspBufferPage::DspBufferLvAdd(bool Add) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // At either end the level stays put: 6 + 1 is clamped back to 6, though the click still
    // sounds.
    DspLv = std::clamp(DspLv + (Add ? 1.0f : -1.0f), 1.0f, 6.0f);
    // A level off the whole numbers (never the case after a clamp of whole steps) keeps the size.
    DspLv = std::round(DspLv);
    if (std::optional<int> size = SizeOfLevel(DspLv))
        NowvDspSize = *size;
    ShowSize();
}

void MainUI_DspBufferPage::DspBufferLvSet(float lv) {
    if (!IsShow() || lv == DspLv)
        return;
    // The test track was started with the earlier size; the next AudioPlay applies the new one and
    // starts it again.
    if (BGMPlayer)
        BGMPlayer->Stop();
    if (std::optional<int> size = SizeOfLevel(lv))
        NowvDspSize = *size;
    DspLv = lv;
    ShowSize();
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

void MainUI_DspBufferPage::AudioPlay() {
    if (!IsShow())
        return;
    // Applied before the start, so the track begins with the chosen size. A track already playing
    // is not restarted.
    SystemSetting::DspBufferSizeSet(NowvDspSize);
    if (BGMPlayer && !BGMPlayer->IsPlaying())
        BGMPlayer->Play();
}

void MainUI_DspBufferPage::EscapeDo() {
    if (IsShow() && !UnderPopup())
        HideAction();
}

engine::Task<void> MainUI_DspBufferPage::Hide_Action() {
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        engine::ui::UiTweens::FadeTo(*content, 0.0f, 0.5f);
    if (BGMPlayer) {
        engine::AudioSource* track = BGMPlayer.get();
        engine::Tween::To(track->VolumeGetter(), track->VolumeSetter(), 0.0f, 0.5f)
            .SetTarget(track->LifetimeReference());
    }
    // Closing applies the choice even if the player never pressed the listen button, and does so
    // before the music resumes.
    SystemSetting::DspBufferSizeSet(NowvDspSize);
    ComBGMPlayer& music = ComBGMPlayer::Instance();
    // Resumes what RunEntrance paused; the fade-in then overlaps the test track's fade-out.
    if (!music.BGMPlayer().IsPlaying())
        music.BGMPlayer().UnPause();
    music.FadeIn(0.4f);
    if (CloseBeforeEvent) {
        // Run from a copy, so the callback may replace CloseBeforeEvent without destroying itself.
        auto before = CloseBeforeEvent;
        before();
    }
    co_await engine::DelaySeconds(0.5);
    // Stopped after the half-second fade, so the test track does not break off audibly.
    if (BGMPlayer)
        BGMPlayer->Stop();
    MainView::Hide();
}

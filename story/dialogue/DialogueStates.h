#pragma once

#include <memory>

#include "engine/base/Disposable.h"
#include "engine/tasks/Task.h"
#include "story/dialogue/IDialogueState.h"

// Reads the current row's kind and moves to its state; the end row runs the end sequence.
class DialogueState_SetData final : public IDialogueState {
public:
    using IDialogueState::IDialogueState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override {}
    eDialogueState State() const override { return eDialogueState::SetData; }

private:
    void EndSequence();
    void FollowUp(const std::string& follow);
};

// The banner opens, the title types in, waits, closes.
class DialogueState_Title final : public IDialogueState {
public:
    static constexpr float BannerHeight = 180.0f;
    static constexpr float BannerSeconds = 0.5f;
    using IDialogueState::IDialogueState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
    eDialogueState State() const override { return eDialogueState::Title; }

    // The title's interval: 0.2 s Chinese, 0.15 s Japanese, 0.07 s others.
    static float RevealInterval();

private:
    engine::Task<void> Run();
};

// One of the nine commands, then the next row.
class DialogueState_RunAction final : public IDialogueState {
public:
    static constexpr int NoneBGM = 99;
    static constexpr float BgColorTweenTime = 0.5f;
    static constexpr int BgColorDelayTime = 525;
    static constexpr float ShakerPower = 25.0f;
    static constexpr float ScreenShakeSeconds = 0.3f;
    static constexpr float ScreenShakeStrength = 37.5f;
    static constexpr float ImageFadeSeconds = 0.5f;
    static constexpr int ImageGoOnMilliseconds = 500;

    using IDialogueState::IDialogueState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
    eDialogueState State() const override { return eDialogueState::RunAction; }

    // The error line of an argument that does not parse.
    void LogActoinError(const std::string& command, const std::string& argument) const;

    engine::Disposable ActionRunner;

private:
    engine::Task<void> ChangeBG(std::string name);
    engine::Task<void> ShowImage(std::string name);
    engine::Task<void> GlobalEffectClear();
    void ScreenShake();
    void GlobalEffect(const std::string& argument);
    void AllCharacterHide();
};

// A line page by page; each page waits for a tap once it has appeared.
class DialogueState_RunDialogue final : public IDialogueState {
public:
    using IDialogueState::IDialogueState;
    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override {}
    eDialogueState State() const override { return eDialogueState::RunDialogue; }

    bool CanDoNext = false;
    int NowIndex = 0;

private:
    void ShowPage();
    void EndRow();
    long long startFrame_ = 0;
};

// A question, then up to four choices.
class DialogueState_RunSelection final : public IDialogueState {
public:
    static constexpr int MaxChoices = 4;
    using IDialogueState::IDialogueState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override {}
    eDialogueState State() const override { return eDialogueState::RunSelection; }

    // The label of an option row.
    std::string OptionLabel(const DialogueData& option) const;

private:
    void ShowChoices();
    void Choose(int option);
};

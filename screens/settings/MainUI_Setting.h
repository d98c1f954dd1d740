#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/settings/DebugConsoleGesture.h"
#include "ui/screens/MainView.h"

class GroupPageSideArea;

// The settings screen: hit-sound type, note speeds, timing offset (through the calibration page),
// cursor and touch-effect switches, four volumes, language, the frame rate of rhythm play and the audio
// buffer size (through its page); staff credits, reward codes and the account screen. Every value is stored
// the moment it changes; there is no save or cancel step. Its controls act only while the screen is shown.
class MainUI_Setting : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_Setting";
    // The account screen's template (built by the account subsystem).
    static constexpr const char* AccountScreen = "MainUI_Account";
    static constexpr const char* StaffResource = "StaffList";
    static constexpr size_t MaxStaffBytes = 64 * 1024;
    static constexpr int HitSoundTypes = 5;
    static constexpr float SpeedStep = 0.5f;
    static constexpr float VolumeStep = 0.1f;
    static constexpr float KnobX = 50.0f;
    static constexpr float KnobSeconds = 0.2f;
    // The frame-rate dropdown's entries.
    static constexpr int FrameRates[] = {60, 75, 90, 105, 120, 144};

    enum class Volume { Music = 0, HitSound = 1, MenuMusic = 2, Interface = 3 };

    int PageId = 0;
    engine::ObjRef<::GroupPageSideArea> groupPageSideArea;
    bool LanguageSetEnable = true;
    engine::ObjRef<engine::ui::Text> TextSETypeValue;
    engine::ObjRef<engine::ui::Text> TextNoteSpeedValue;
    engine::ObjRef<engine::ui::Text> TextFallNoteSpeedValue;
    engine::ObjRef<engine::ui::Text> TextCorrectionValue;
    engine::ObjRef<engine::ui::Button> ButtonCorrection;
    engine::ObjRef<engine::ui::Button> ButtonCursorDisplay;
    engine::ObjRef<engine::Transform> SwitchPoint;
    engine::ObjRef<engine::ui::Button> ButtonTouchEffects;
    engine::ObjRef<engine::Transform> SwitchTouchEffects;
    engine::ObjRef<engine::ui::Text> TextMusicVolume;
    engine::ObjRef<engine::ui::Text> TextSEVolume;
    engine::ObjRef<engine::ui::Text> TextBGMVolume;
    engine::ObjRef<engine::ui::Text> TextUIVolume;
    engine::ObjRef<engine::ui::Slider> SliderMusicVolume;
    engine::ObjRef<engine::ui::Slider> SliderSEVolume;
    engine::ObjRef<engine::ui::Slider> SliderBGMVolume;
    engine::ObjRef<engine::ui::Slider> SliderUIVolume;
    engine::ObjRef<engine::ui::Dropdown> DropdownLanguage;
    engine::ObjRef<engine::ui::Button> ButtonDspBuffer;
    engine::ObjRef<engine::ui::Dropdown> DropdownFPS;
    engine::ObjRef<engine::ui::Text> TextStaff;
    engine::ObjRef<engine::ui::Button> ButtonStaff;
    engine::ObjRef<engine::GameObject> StaffObj;
    engine::ObjRef<engine::ui::Button> ButtonStaffBack;
    engine::ObjRef<engine::GameObject> ETCListObj;
    engine::ObjRef<engine::GameObject> RewardCodeObj;
    engine::ObjRef<engine::ui::Button> ButtonRedemptionCode;
    engine::ObjRef<engine::ui::InputField> InputFieldRewardCode;
    engine::ObjRef<engine::ui::Button> ButtonDebugTool;
    // Opens the account screen (its row shows only when that screen exists).
    engine::ObjRef<engine::ui::Button> ButtonAccount;
    engine::ObjRef<engine::GameObject> AccountObj;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    // The plus, minus and preview buttons of the game and system pages.
    struct StepControls {
        engine::ObjRef<engine::ui::Button> seTypeUp, seTypeDown, sePreview;
        engine::ObjRef<engine::ui::Button> speedUp, speedDown, fallSpeedUp, fallSpeedDown;
        engine::ObjRef<engine::ui::Button> volumeUp[4], volumeDown[4];
    } Steps;

    // Whether the developer row shows: in development builds, once the development tools registered
    // their popup. A player's build has neither.
    bool EnableDebugTool() const;
    DebugConsoleGesture& ConsoleGesture() { return gesture_; }

    // The entry of a frame rate (60 → 0, 75 → 1, 90 → 2, 105 → 3, 144 → 5, any other → 4) and back.
    static int FrameRateEntry(int frameRate);
    static int FrameRateOfEntry(int entry);
    // The dropdown entry of a language (Japanese 3, Simplified Chinese 1, Traditional Chinese 0, else 2).
    static int LanguageEntry();

    MainUI_Setting();

    // Opens while hidden, on that page; `closeAfter` runs once it has closed.
    void Show(std::function<void()> closeAfter, int pageId);
    // The same with `closeBefore` as it starts to close.
    void Show(std::function<void()> closeAfter, std::function<void()> closeBefore, int pageId);
    using MainView::Show;

    void InitSet() override;
    void OptionInit();
    void GameOptionInit();
    void SystemOptionInit();
    void ETCOptionInit();

    void SETypeSet(bool add);
    void SETypeTextSet();
    // The timing offset in seconds, in the current language.
    void CorrectionTextSet();
    void SEPreview();
    void SpeedSet(bool add);
    void FallSpeedSet(bool add);
    void OnCursorDisplaySet();
    void OnTouchEffectsSet();
    // Slider forms (v from 0 to 10).
    void MusicVolumeSet(float v);
    void HitvolumeSet(float v);
    void BGMVolumeBSet(float v);
    void UIvolumeSet(float v);
    // Button forms (±0.1).
    void MusicVolumeSet(bool add);
    void HitvolumeSet(bool add);
    void BGMVolumeBSet(bool add);
    void UIvolumeSet(bool add);
    void LanguageSet(int entry);
    void OnFPSSet(int entry);
    void OnStaffSet();
    void OnStaffBack();
    void CorrectionSet();
    void DspBufferSet();
    void AccountSet();
    void ClickBack();
    void ClickRedemptionCode();
    void ShowDebugTool();
    void EscapeDo() override {
        if (!UnderPopup())
            ClickBack();
    }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    static float VolumeOf(Volume volume);
    static void StoreVolume(Volume volume, float value);
    static void ApplyMusicRule(Volume volume);
    engine::ObjRef<engine::ui::Slider>& SliderOf(Volume volume);
    engine::ObjRef<engine::ui::Text>& TextOf(Volume volume);
    void SliderVolumeSet(Volume volume, float v);
    void ButtonVolumeSet(Volume volume, bool add);
    void MoveKnob(const engine::ObjRef<engine::Transform>& knob, bool on, bool animated);
    engine::Task<void> StepAside();
    engine::Task<void> StepBackIn();
    engine::Task<void> OpenCorrection();
    engine::Task<void> OpenDspBuffer();
    engine::Task<void> OpenAccount();
    engine::Task<void> SendRewardCode(std::string code, bool isRepeatApi);
    void LoadStaff();
    void PollConsoleGesture();

    DebugConsoleGesture gesture_;
    std::vector<engine::ScopedConnection> connections_;
    bool wired_ = false;
};

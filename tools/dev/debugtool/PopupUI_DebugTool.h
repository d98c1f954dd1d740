#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/popup/PopupUIBase.h"

// The developer tool popup, opened from the settings screen's developer row in development builds:
// forced refreshes of the island base, tutorial, dialogue and reward test popups (number keys 1 to 9
// while it shows), the rhythm game's in-memory debug flags (automatic play, touch or mouse, hit
// effects, skipped touch checks), the frame rate, window resolutions on Windows, test reports to the
// platform services, the store-rating prompt and a song's record deletion. A play judged by automatic
// play or with skipped touch checks is never recorded, uploaded or rewarded. The island entries run
// the island base's refreshes and the story entry previews a dialogue; an entry whose test this build
// lacks is disabled with a note.
class PopupUI_DebugTool : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_DebugTool";
    static constexpr int FrameRates[] = {60, 75, 90, 105, 120};
    struct Resolution {
        const char* option;
        int width;
        int height;
    };
    static constexpr Resolution Resolutions[] = {{"1600*900", 1600, 900},   {"1920*1080", 1920, 1080},
                                                 {"2688*1242", 2688, 1242}, {"3840*2160", 3840, 2160},
                                                 {"1200*900", 1200, 900},   {"1600*1200", 1600, 1200},
                                                 {"2732*2048", 2732, 2048}};

    std::function<void()> OnEndEvent;
    engine::ObjRef<engine::ui::Text> TextInfo;
    engine::ObjRef<engine::ui::Button> ButtonClose;
    engine::ObjRef<engine::ui::Button> ButtonDebugTool;
    engine::ObjRef<engine::ui::Button> ButtonDelLocalData;
    engine::ObjRef<engine::ui::Button> ButtonDelSongLibRecord;
    engine::ObjRef<engine::ui::InputField> InputFieldDeleteSongRecord;
    engine::ObjRef<engine::ui::Button> ButtonDeleteSongRecord;
    engine::ObjRef<engine::ui::Button> ButtonWorkRate;
    engine::ObjRef<engine::ui::Text> TextWorkRate;
    engine::ObjRef<engine::ui::Button> ButtonTimeScale;
    engine::ObjRef<engine::ui::Text> TextTimeScale;
    engine::ObjRef<engine::ui::InputField> InputFieldDialogueTest;
    engine::ObjRef<engine::ui::Button> ButtonDialogueTest;
    engine::ObjRef<engine::ui::Toggle> ToggleWhiteStone;
    engine::ObjRef<engine::ui::InputField> InputFieldTutorialTest;
    engine::ObjRef<engine::ui::Button> ButtonTutorialTest;
    engine::ObjRef<engine::ui::Button> ButtonDailyRefresh;
    engine::ObjRef<engine::ui::Button> ButtonPointRefresh;
    engine::ObjRef<engine::ui::Dropdown> ScreenDropdown;
    engine::ObjRef<engine::ui::Toggle> FullScreenToggle;
    engine::ObjRef<engine::ui::Toggle> ToggleAutoPlay;
    engine::ObjRef<engine::ui::Toggle> ToggleCheckMode;
    engine::ObjRef<engine::ui::Toggle> ToggleHitParticleFX;
    engine::ObjRef<engine::ui::Toggle> ToggleHitFX;
    engine::ObjRef<engine::ui::Toggle> ToggleskipCheckTouch;
    engine::ObjRef<engine::ui::Text> TextFPS;
    engine::ObjRef<engine::ui::Button> ButtonSocialTest;
    // Template controls: the frame rate and the rating prompt.
    engine::ObjRef<engine::ui::Button> ButtonFPS;
    engine::ObjRef<engine::ui::Button> ButtonRequestReview;
    // The notes beside the entries whose tests this build lacks.
    engine::ObjRef<engine::ui::Text> TextIslandNote;
    engine::ObjRef<engine::ui::Text> TextStoryNote;

    // Shows the popup and keeps the close callback; nothing while it already shows.
    void Show(std::function<void()> onEnd);
    using PopupUIBase::Show;
    // Only while it shows: starts the closing and at once runs the close callback (which stays).
    void Hide() override;
    // Shows and hides at once, without the callback.
    void Preload();
    void EscapeDo() override { Hide(); }

    // The control handlers.
    void DelData() {}
    void DeleteSongLibRecord() {}
    void WorkRateAdd() {}
    void TimeScaleAdd() {}
    void DeleteSongRecord();
    void TestDialogue();
    void TestTutorial();
    void TestDailyRefresh();
    void TestPointRefresh();
    void OnToggleAutoPlay(bool on);
    void OnToggleCheckMode(bool on);
    void OnToggleHitParticleFX(bool on);
    void OnToggleHitFX(bool on);
    void OnskipCheckTouch(bool on);
    void OnFPSSet();
    void TestSocialTest();
    void RequestReview();
    void DPISet(int index);
    void FullScreenSet(bool on);
    // The option of a screen size: its index, 0 for a size not listed.
    static int CheckDPIType(int width, int height);
    // The next rate of the frame-rate control.
    static int NextFrameRate(int current);

    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

private:
    void DebugToolInit();
    void DPI_initialize();
    void performanceTestInit();
    void IslandTestsInit();
    engine::Task<void> Refresh(bool daily);
    engine::Task<void> RunDeleteSongRecord(int songId);
    void Info(const std::string& text);
    void NumberKeys();

    std::vector<engine::ScopedConnection> connections_;
    bool initialized_ = false;
};

#pragma once

#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainView.h"

class ElementSelectMap;
class GroupAccountTop;

// The lobby's full screen, the hub between the two games: the island selector, the song mode, the
// shop, the profile and the settings, the announcements, and the question before quitting. Before it
// leaves for an island, the shop or the song mode it fetches the whole save when a fetch is pending;
// entering an island runs the point refresh first. While such a step runs the screen takes no taps,
// and a failure gives it back as it was.
class MainUI_MainLobby : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_MainLobby";
    static constexpr const char* PageDot_Now = "◆";
    static constexpr const char* PageDot = "◇";
    static constexpr const char* CellTemplate = "ElementSelectMap";
    static constexpr const char* MapSceneName = "MainGame";
    static constexpr const char* SongSelectScreen = "MainUI_ChooseMusic";
    static constexpr float SelectorFadeSeconds = 0.5f;
    static constexpr engine::Color LockedColor{0.76f, 0.78f, 0.82f, 1.0f};

    engine::ObjRef<GroupAccountTop> groupAccountTop;
    engine::ObjRef<engine::ui::Button> ButtonSettings;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupMainButton;
    engine::ObjRef<engine::ui::Button> ButtonIsland;
    engine::ObjRef<engine::GameObject> ObjectIslandTip;
    engine::ObjRef<engine::ui::Text> TextIslandTitle;
    engine::ObjRef<engine::ui::Button> ButtonIAP;
    engine::ObjRef<engine::GameObject> ObjectIAPTip;
    engine::ObjRef<engine::ui::Text> TextIAPTitle;
    engine::ObjRef<engine::ui::Button> ButtonMusic;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupSelectMap;
    engine::ObjRef<engine::RectTransform> RectTransformContentSelectMap;
    engine::ObjRef<engine::ui::Button> ButtonSelectMapBack;
    engine::ObjRef<engine::GameObject> GroupAnnounce;
    engine::ObjRef<engine::ui::Text> TextAnnounce;
    engine::ObjRef<engine::ui::Text> TextAnnouncePage;
    engine::ObjRef<engine::ui::Button> ButtonAnnounce;
    // Set when a leaving action starts; the announcements do not open on their own meanwhile.
    bool isHiding = false;
    int MaxIDPage = 0;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    // The island cells, in island order, once built.
    const std::vector<engine::ObjRef<ElementSelectMap>>& Cells() const { return cells_; }

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    void Show() override;
    void ShowAction() override;
    void show_Action() override;
    engine::Task<void> Hide_Action() override;
    void EscapeDo() override {
        if (!UnderPopup())
            ClickBack();
    }

    // Back from the profile, the settings and the shop.
    void ShowResume();
    void ButtonIslandEnableSet();
    void AnnounceInit();

    void ClickPlayer();
    void ClickSettings();
    void ClickSelectMap();
    // A tap on a locked card: the card's tip as a notice.
    void ClickLocked(const char* tipKey);
    void ClickSelectMapBack();
    void ClickIAP();
    void ClickMusic();
    void ClickAnnounce();
    void ClickBack();
    // An unlocked island cell.
    void ClickIsland(int mapID);
    // Into an island without the fetch and the point refresh.
    void OnSelectMap(int mapID);

    // The running tap operation, if any (tests wait on it).
    bool IsBusy() const { return busy_; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> RunClickIsland(int mapID);
    engine::Task<void> RunClickIAP();
    engine::Task<void> RunClickMusic();
    engine::Task<void> RunClickBack();
    engine::Task<void> RunAnnounceInit();
    engine::Task<void> RunEntrance();
    engine::Task<void> RunResume();
    // The content and the account bar come in: the content fades from clear over half a second.
    void ShowContent();
    engine::Task<void> RunSelectorSwitch(bool toSelector);
    engine::Task<void> BuildCells();
    // The fetch of the whole save when one is pending; false when it failed (logged and shown).
    engine::Task<bool> RefetchGate();
    // A failed fetch or refresh: its code and message logged as errors, the poor-connection message.
    static engine::Task<void> ReportFailure(const ServerAPIResult& result);
    // Takes the screen for a leaving operation (no taps meanwhile).
    void BeginLeaving();
    // Gives the screen back after a leaving operation stopped.
    void Restore();
    static bool Signed();
    static bool MapSceneExists();
    void SetLock(engine::ui::Button* button, engine::ui::Text* title, engine::GameObject* tip, bool enabled);
    void StartClick(engine::Task<void> (MainUI_MainLobby::*operation)());

    std::vector<engine::ObjRef<ElementSelectMap>> cells_;
    std::vector<engine::ScopedConnection> clicks_;
    bool busy_ = false;
    bool cellsBuilt_ = false;
};

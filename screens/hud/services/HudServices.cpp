#include "screens/hud/services/HudServices.h"

#include <string>
#include <utility>

#include "core/services/ServiceSlots.h"
#include "screens/hud/HudPopupOpener.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/MainUI_StorageInfo.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

class DefaultHudIsland final : public IHudIsland {
public:
    void MainGameWait() override { idle_ = false; }
    void MainGameShow() override { idle_ = true; }
    bool IsIdle() const override { return idle_; }
    void HideUI() override {
        idle_ = false;
        UIStation& station = UIStation::Instance();
        if (auto* info = station.FindMainUI<MainUI_PlayerInfo>())
            info->HideAction();
        if (auto* feature = station.FindMainUI<MainUI_MainGameFeature>())
            feature->HideAction();
        if (auto* storage = station.FindMainUI<MainUI_StorageInfo>())
            storage->Hide();
    }
    void ForceBackToLobby() override {
        HideUI();
        LobbyScreenServices::SceneExits()->ForceBackToLobby();
    }

private:
    bool idle_ = true;
};

class DefaultHudPopups final : public IHudPopups {
public:
    void ShowCharacter(std::function<void()> closeCallback) override {
        Open("PopupUI_Character", std::move(closeCallback));
    }
    void ShowCharacterWorkState(std::function<void()> closeCallback) override {
        Open("PopupUI_CharacterWorkState", std::move(closeCallback));
    }

private:
    static void Open(const std::string& name, std::function<void()> closeCallback) {
        auto close = std::make_shared<std::function<void()>>(std::move(closeCallback));
        const bool opened = HudPopupOpener::Open("MainUI_MainGameFeature", name, [close](PopupUIBase* popup) {
            if (popup == nullptr) {
                if (*close)
                    (*close)();
                return;
            }
            popup->CloseEvent = std::move(*close);
            popup->Show();
        });
        if (!opened)
            MessageManager::Error_NotOpenContent(std::move(*close));
    }
};

struct Slots {
    std::shared_ptr<IHudIsland> island;
    std::shared_ptr<IHudPopups> popups;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IHudIsland> HudServices::Island() {
    return SlotOrDefault<DefaultHudIsland>(Registry().island);
}
void HudServices::SetIsland(std::shared_ptr<IHudIsland> island) {
    Registry().island = std::move(island);
}
std::shared_ptr<IHudPopups> HudServices::Popups() {
    return SlotOrDefault<DefaultHudPopups>(Registry().popups);
}
void HudServices::SetPopups(std::shared_ptr<IHudPopups> popups) {
    Registry().popups = std::move(popups);
}

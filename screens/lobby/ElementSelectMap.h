#pragma once

#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ElementIAP_ButtonBuy;
class MainUI_MainLobby;

// One island of the lobby's selector: its picture, its name and, while it is locked, its price. A tap
// on an unlocked island enters it; a tap on a locked one asks whether to buy it, and buys it only on
// confirmation.
class ElementSelectMap : public engine::Behaviour {
public:
    static constexpr const char* PictureAtlas = "StoryOptionAtlas";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementIAP_ButtonBuy> ElementIAP_ButtonBuy;
    engine::ObjRef<engine::ui::Text> TextIslandName;
    engine::ObjRef<::MainUI_MainLobby> MainUI_MainLobby;

    int MapID() const { return mapID_; }
    // "map_" and the island id.
    const std::string& ProductID() const { return productID_; }

    void SetData(int mapID, ::MainUI_MainLobby* lobby);
    // Island 0 always; any other once its product is owned.
    bool IsUnlock() const;
    // The price shows exactly while the island is locked (and has a price).
    void CheckIsBuy();
    void ClickThis();
    void DoBuy();
    engine::Task<void> DoBuyMap();
    engine::Task<void> DoBuySongChart_Repeat();

    static void RegisterTemplate();

protected:
    void Awake() override;
    // The name again: the language may have changed while the selector was closed.
    void OnEnable() override { SetName(); }

private:
    void SetName();
    engine::Task<void> ConfirmAndBuy();
    engine::Task<void> FinishPurchase(engine::Task<ServerAPIResult> purchase);

    int mapID_ = 0;
    std::string productID_ = "map_0";
    bool hasPrice_ = false;
    bool buying_ = false;
    std::vector<engine::ScopedConnection> connections_;
};

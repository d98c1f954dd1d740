#pragma once

#include <memory>

#include "core/gameapi/IPlayerInfoManager.h"
#include "ui/services/IAccountLoginPopup.h"
#include "ui/services/IFlowProfile.h"
#include "ui/services/IFlowTables.h"
#include "ui/services/IIslandExit.h"
#include "ui/services/IItemCounts.h"
#include "ui/services/ILobbyServices.h"
#include "ui/services/IMessageCatalogue.h"

// Where the UI framework finds the services of the subsystems built on top of it. The executable's
// composition fills every slot from the subsystems' set-up functions; reading one nobody filled stops
// the program with its name. Null empties a slot; so does an engine reset. Getters hand out shared
// ownership, so a service replaced while one of its operations runs lives on until it ends.
class UiServices {
public:
    // The standard messages of the flow and the failure strategies.
    static std::shared_ptr<IMessageCatalogue> Messages();
    static void SetMessages(std::shared_ptr<IMessageCatalogue> service);

    static std::shared_ptr<IAccountLoginPopup> AccountLoginPopup();
    static void SetAccountLoginPopup(std::shared_ptr<IAccountLoginPopup> service);

    static std::shared_ptr<IPlayerInfoManager> PlayerInfoManager();
    static void SetPlayerInfoManager(std::shared_ptr<IPlayerInfoManager> service);

    static std::shared_ptr<IItemCounts> ItemCounts();
    static void SetItemCounts(std::shared_ptr<IItemCounts> service);

    static std::shared_ptr<ILobbyServices> LobbyServices();
    static void SetLobbyServices(std::shared_ptr<ILobbyServices> service);

    static std::shared_ptr<IIslandExit> IslandExit();
    static void SetIslandExit(std::shared_ptr<IIslandExit> service);

    // The profile, save and tables the application flow reads and writes.
    static std::shared_ptr<IFlowProfile> Profile();
    static void SetProfile(std::shared_ptr<IFlowProfile> service);

    static std::shared_ptr<IFlowTables> Tables();
    static void SetTables(std::shared_ptr<IFlowTables> service);

    static void EmptySlots();
};

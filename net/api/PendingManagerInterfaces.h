#pragma once

#include "core/services/ServerAPIResult.h"
#include "player/interfaces/IBuildingStorageManager.h"
#include "player/interfaces/ICharacterManager.h"
#include "player/interfaces/IWorkManager.h"

// The slots of the game-API set whose rules are not built yet. Each interface moves to its own
// subsystem, with its operations, when that subsystem is built; until then a slot only tells whether
// its manager can serve. The player families' (storage, character, work) have moved to player/.
class IPendingGameApiSlot {
public:
    virtual ~IPendingGameApiSlot() = default;
    // Success when the manager serves; otherwise the failed result every operation gives.
    virtual ServerAPIResult Availability() const = 0;
};

class IAreaManager : public IPendingGameApiSlot {};
class IBuildingManager : public IPendingGameApiSlot {};
class IBuildingMakeManager : public IPendingGameApiSlot {};
class IBuildingWorkPlaceManager : public IPendingGameApiSlot {};
class ICampfireQuestCreator : public IPendingGameApiSlot {};
class IFestivalManager : public IPendingGameApiSlot {};
class IHuntAreaManager : public IPendingGameApiSlot {};
class IMissionPointManager : public IPendingGameApiSlot {};
class IGameTaskManager : public IPendingGameApiSlot {};
class IActivityTaskManager : public IPendingGameApiSlot {};
class IIAPManager : public IPendingGameApiSlot {};
class IDialogueManager : public IPendingGameApiSlot {};
class IRewardCodeManager : public IPendingGameApiSlot {};
class IAchievementManager : public IPendingGameApiSlot {};

#pragma once

#include <string>
#include <vector>

#include "data/map/eAreaRank.h"
#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// A fog-covered region of an island that the player explores.
struct AreaSetting {
    static constexpr int DefaultSearchPointID = 300000;

    int ID = 0;
    // Label for the layout editor only.
    std::string Name;
    engine::Vector2 Pos{0.0f, 0.0f};
    engine::Vector2 Size{2.0f, 2.0f};
    eAreaRank AreaRank = eAreaRank::Start;
    // At least one of these must be unlocked before this area can be explored.
    std::vector<int> NeedAreaIDList;
    // Consumed to explore the area.
    std::vector<ItemValueStateData> NeedItems;
    int UnlockDay = 0;
    int UnlockHour = 0;
    int UnlockMinute = 0;
    // Carried for the layout editor; the game does not read it.
    int Exp = 0;
    int CostStamina = 0;
    // Island level needed before exploring.
    int UnlockLevel = 0;
    int SearchPointID = DefaultSearchPointID;
    std::vector<std::string> RandomChooseEventIDList;

    // The exploration work in seconds.
    int UnlockSeconds() const { return UnlockDay * 86400 + UnlockHour * 3600 + UnlockMinute * 60; }

    BRIM_JSON_FIELDS(AreaSetting, ID, Name, Pos, Size, AreaRank, NeedAreaIDList, NeedItems, UnlockDay,
                     UnlockHour, UnlockMinute, Exp, CostStamina, UnlockLevel, SearchPointID,
                     RandomChooseEventIDList)
};

#pragma once

#include "player/items/ItemManager.h"

#include "engine/ui/Text.h"
#include "screens/character/ElementMinMapPoint.h"

// The end point and the special point of the work mini-map: a marker with a title plate for challenge
// and event points, and, for a cleared special challenge, one more reward of white stones by the
// point's rarity.
class ElementMinMapSPPoint : public ElementMinMapPoint {
public:
    static constexpr int WhiteStoneItemID = ItemManager::WhiteStone;

    engine::ObjRef<engine::GameObject> EventObj;
    engine::ObjRef<engine::ui::Text> TextPointTitle;

    static ElementMinMapSPPoint& Build(engine::GameObject& parent, const std::string& name);

    void SetData(SpritePtr picture, engine::Vector2 pos, const SearchPointWorkingData* point, int isCleared,
                 const MissionProgressLocalData& data) override;
    void SetEventPointUI();
    void SetSPData(SpritePtr picture, engine::Vector2 pos, const SearchPointWorkingData* point, int isCleared,
                   const MissionProgressLocalData& data, int spMode);
    void ShowClearSP(bool isTaskClear);
    void SetClearSP(bool isTaskClear);
    // A clear adds the white-stone bonus of the point's rarity; a failure forgets the rewards.
    void ReloadItemSP(bool isTaskClear);
};

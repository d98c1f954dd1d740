#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/SearchPointWorkingData.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/work/MissionProgressLocalData.h"

// A marker of the work mini-map: the start point or a search point of the path, with its picture, a
// cleared or failed tag, the tip of the point to be challenged next and the small icons of the rewards
// a passed point gave. A tap reaches the map's callback only on the next point of a game-task work
// (or an open special point, see ElementMinMapSPPoint).
class ElementMinMapPoint : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    // Kinds of point.
    static constexpr int TimePushPoint = 0;
    static constexpr int GameTaskPoint = 1;
    static constexpr int SPEventPoint = 2;
    static constexpr int SPChallengePoint = 3;

    engine::ObjRef<engine::ui::Button> ButtonPoint;
    engine::ObjRef<engine::ui::Image> ImageMapPoint;
    engine::ObjRef<engine::ui::Image> ClearTag;
    engine::ObjRef<engine::GameObject> EventTag;
    // 0 the failed tag, 1 the cleared tag (the screen atlas's seals, loaded when the marker is built).
    std::array<SpritePtr, 2> SpriteClearTag;
    std::vector<engine::ObjRef<engine::ui::Image>> ImageItem;
    engine::ObjRef<engine::GameObject> ItemObj;
    std::vector<ItemValueStateData> RewardItems;
    std::function<void()> onClickEvent;
    std::optional<SearchPointWorkingData> pointData;
    int PointType = TimePushPoint;
    // Path markers: 1 passed, 0 the next point, -1 still ahead (and the start). Special point: its state.
    int Cleared = -1;

    void onButtonEvent();
    void SetStartData(engine::Vector2 pos);
    // An empty picture keeps the one shown.
    virtual void SetData(SpritePtr picture, engine::Vector2 pos, const SearchPointWorkingData* point,
                         int isCleared, const MissionProgressLocalData& data);
    void SetSprite(SpritePtr picture);
    // The reward icons: shown once the point is passed; rewards beyond the slots are left out.
    virtual void ReloadItem();
    // Forgets the rewards of a failed point.
    void ReloadItem(bool isTaskClear);
    virtual void ShowClear(bool isTaskClear);
    // The tag pops in, the tip goes, and 200 ms later the reward icons grow in.
    void ClearAction();
    void ShowItemClear(bool isAction);
    void ShowEventTip(bool isShow);
    // A second listener that hands the marker to the point editing aid.
    void SetEditEvent(std::function<void(ElementMinMapPoint&)> editEvent);

    // The icon of a reward slot is being loaded (tests wait for the icons).
    bool IconsPending() const { return iconLoads_ > 0; }
    engine::Vector2 Position() const;

    static constexpr int RewardSlots = 3;
    // The marker under parent: tap area, picture, tag, tip and the reward slots.
    static ElementMinMapPoint& Build(engine::GameObject& parent, const std::string& name);

protected:
    static void BuildLook(engine::GameObject& node, ElementMinMapPoint& marker);

public:
protected:
    void Awake() override;
    void LoadIcon(size_t slot, int itemID);
    void SetTag(bool cleared);
    void SlotShown(size_t slot, bool shown);
    bool SlotActive(size_t slot) const;

    int iconLoads_ = 0;
    // The outcome the tag shows.
    bool tagCleared_ = false;

private:
    engine::ScopedConnection click_;
    engine::ScopedConnection edit_;
};

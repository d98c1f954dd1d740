#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/work/MissionProgressLocalData.h"
#include "screens/character/ElementMinMapPoint.h"
#include "screens/character/ElementMinMapSPPoint.h"
#include "screens/character/MiniMapLayout.h"
#include "widgets/cells/ElementTime.h"

// The work's strip map: the start point, a marker per search point (the last is the end point), the
// lines between them, the character's head walking along the path, the special point beside it, the
// timer of the time still needed with the time a song just took off, and the challenging badge of a
// game-task work. A work without search points runs one stretch from the start to the end. Markers and
// lines beyond the template's pool are left out. The panel changes no game state: taps on its markers
// go to the callbacks its popup gives.
class GroupWorkMap : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static constexpr int PoolSize = MiniMapPosSetting::MaxPointCount + 1;
    // Where the time a song took off shows within the timer group: left of the timer, inside the
    // mini-map.
    static constexpr engine::Vector2 TimerAddPosition{-240.0f, 0.0f};

    engine::ObjRef<engine::ui::Image> ImageMinMap;
    engine::ObjRef<engine::RectTransform> MarkerLayer;
    // Element 0 the start, element i the marker of position i; the end point has its own marker.
    std::vector<engine::ObjRef<ElementMinMapPoint>> MapPointPool;
    engine::ObjRef<ElementMinMapSPPoint> MapPointEnd;
    engine::ObjRef<ElementMinMapSPPoint> MapPointSP;
    // The markers of the drawing in path order.
    std::vector<engine::ObjRef<ElementMinMapPoint>> MapPointList;
    std::vector<engine::ObjRef<engine::ui::Image>> MapLineList;
    SpritePtr LockMapSprite;
    SpritePtr EventMapSprite;
    engine::ObjRef<engine::RectTransform> MapCharacterObj;
    engine::ObjRef<engine::ui::CanvasGroup> MapCharacterGroup;
    engine::ObjRef<engine::ui::Image> ImageMapCharacter;
    engine::ObjRef<engine::ui::CanvasGroup> elementTimeGroup;
    engine::ObjRef<::ElementTime> elementTime;
    // The time taken off, on a dark plate of its own (the fog under it is light).
    engine::ObjRef<engine::GameObject> ObjectTimerAdd;
    engine::ObjRef<engine::ui::Text> TextTimerAdd;
    engine::ObjRef<engine::ui::CanvasGroup> ElementChallenging;
    engine::Vector2 MapSize = MiniMapLayout::DefaultSize;

    const MissionProgressLocalData& Data() const { return data_; }
    const MiniMapLayout::Path& Path() const { return path_; }
    int ClearPointPos() const { return clearPointPos_; }
    int PointCount() const;
    // The head's share of the path now shown, and whether it is walking.
    float ShownRate() const { return shownRate_; }
    bool Walking() const { return walking_; }
    // A game-task animation runs.
    bool Animating() const { return animating_; }

    static GroupWorkMap& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

    void Init();
    // Draws the work: path, background, markers, lines, the special point, the head at the rate before
    // the song.
    void SetData(const MissionProgressLocalData& data);
    // Draws again with a new view model; the path, the background and the head stay.
    void DataUpdate(const MissionProgressLocalData& data);
    // The timer group and the badge of a work shown at rest.
    void MissionUISet();
    // On the map: a running time-push work keeps its timer, which counts the time it still needs down
    // while it is shown; a game-task work shows its badge.
    void MissionUISet_Map();
    // Whether the timer counts down on the map.
    bool Counting() const { return countingFrom_.has_value(); }
    // The timer after a song: the time taken off, then the time now needed counting down.
    void MissionUIProgressAction();
    // Walks the head from the rate before the song to the rate after it, marking each position it
    // reaches; `done` runs at the end.
    void ShowAction(std::function<void()> done);
    engine::Task<void> ShowAction_GameTasksInit();
    engine::Task<void> ShowAction_NextGameTasks();
    void ElementChallengingSet(bool isShow, bool isAction);
    void TimeGroupSet(bool isShow, bool isAction, std::function<void()> callback = nullptr);
    void EndPointShowClear(bool isTaskClear);
    void NextPointShowClear(bool isTaskClear);
    void SPPointShowClear(bool isTaskClear);
    void SPPointShowClear();
    // The path markers' taps (not the start's) and the special point's.
    void SetPointClickEvent(std::function<void()> callback);
    void SetPointSPClickEvent(std::function<void()> callback);
    const MiniMapLayout::Path& GetMiniMapPath() const { return path_; }
    void SetMiniMapPath(MiniMapLayout::Path path) { path_ = std::move(path); }

    // The position of a share of the path, and of a position index.
    engine::Vector2 PositionAt(float rate) const;
    engine::Vector2 PositionOf(int index) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void HidePathMarkers();
    void MapReset();
    void SetSPMarker();
    void CharPointReset();
    void PlaceHead(float rate);
    void PlaceHeadAt(engine::Vector2 position);
    void ClearPointPosUpdate(float target);
    void LineWhite(int index);
    // "SearchPoint_<id>" into the marker once it is loaded (an empty load leaves the marker as it is
    // unless `clearOnMissing`).
    void LoadPointPicture(engine::ObjRef<ElementMinMapPoint> marker, int searchPointID, bool clearOnMissing);
    ElementMinMapPoint* MarkerAt(int index) const;
    engine::Task<void> Walk(std::function<void()> done);
    engine::Task<void> TimerAction();
    engine::Task<void> MoveHead(engine::Vector2 to, float seconds, bool outSine);

    MissionProgressLocalData data_;
    MiniMapLayout::Path path_;
    int clearPointPos_ = 0;
    float shownRate_ = 0.0f;
    bool walking_ = false;
    bool animating_ = false;
    unsigned drawing_ = 0;
    unsigned walk_ = 0;
    // When the map's countdown started from the work's `WorkNeedTime`, and the seconds it shows.
    std::optional<engine::DateTime> countingFrom_;
    int countedShown_ = -1;
};

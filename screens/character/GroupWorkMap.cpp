/*
 * Draws a work's route as a mini map and moves the character's head along it, with a timer and a
 * challenge badge beside it. SetData copies the work, derives the path and the number of cleared
 * points, and lays out pooled markers and lines; the later calls read that stored state, so it has
 * to come first. Position 0 of the path is the start, which puts hunt point i at position i + 1
 * throughout. ShowAction walks the head stretch by stretch and marks points as it reaches them,
 * while the game-task animations move it one point at a time. Two counters, drawing_ and walk_,
 * let late pictures and replaced walks notice that they are out of date.
 */
#include "screens/character/GroupWorkMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/MGSysteam.h"
#include "screens/character/CharacterLook.h"
#include "widgets/frames/SearchPointPicture.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// Colour of the lines not yet reached; it is half transparent as well as grey.
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 0.5f};

int TasksModeNow() {
    const MGSysteam::GameTasksMode mode = MGSysteam::TasksMode;
    return static_cast<int>(mode);
}

}  // namespace

// Makes the pools once with everything they may need; MapReset afterwards only places, shows and
// hides these objects.
GroupWorkMap& GroupWorkMap::Build(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, MiniMapLayout::FrameSize);
    auto& map = node.AddComponent<GroupWorkMap>();
    map.ImageMinMap =
        &L::Framed(node, "ImageMinMap", {0.0f, 0.0f}, MiniMapLayout::FrameSize, {0.22f, 0.42f, 0.36f, 1.0f});
    engine::GameObject& layer = L::Node(node, "MarkerLayer", {0.0f, 0.0f}, MiniMapLayout::DefaultSize);
    map.MarkerLayer = layer.GetRectTransform();
    // Lines start hidden with no width. MapReset gives them their length and keeps the height of
    // 10 set here.
    for (int i = 0; i < PoolSize - 1; ++i) {
        engine::ui::Image& line =
            L::Box(layer, "MapLine" + std::to_string(i), {0.0f, 0.0f}, {0.0f, 10.0f}, engine::Color::White());
        line.GetGameObject().SetActive(false);
        map.MapLineList.emplace_back(&line);
    }
    // Entry 0 serves as the start marker and the others as the points on the way. The end and the
    // special point have markers of their own outside the pool.
    for (int i = 0; i < PoolSize - 1; ++i)
        map.MapPointPool.emplace_back(&ElementMinMapPoint::Build(layer, "MapPoint" + std::to_string(i)));
    map.MapPointEnd = &ElementMinMapSPPoint::Build(layer, "MapPointEnd");
    map.MapPointSP = &ElementMinMapSPPoint::Build(layer, "MapPointSP");
    engine::GameObject& head = L::Node(layer, "MapCharacterObj", {0.0f, 0.0f}, {96.0f, 96.0f});
    map.MapCharacterGroup = &head.AddComponent<engine::ui::CanvasGroup>();
    L::Box(head, "ImageRing", {0.0f, 0.0f}, {96.0f, 96.0f}, L::Title);
    map.ImageMapCharacter =
        &L::Box(head, "ImageMapCharacter", {0.0f, 0.0f}, {86.0f, 86.0f}, {0.3f, 0.34f, 0.42f, 1.0f});
    map.MapCharacterObj = head.GetRectTransform();
    engine::GameObject& timer = L::Node(node, "elementTimeGroup", {420.0f, 190.0f}, {240.0f, 80.0f});
    map.elementTimeGroup = &timer.AddComponent<engine::ui::CanvasGroup>();
    L::Box(timer, "ImageBack", {0.0f, 0.0f}, {240.0f, 64.0f}, {0.05f, 0.07f, 0.11f, 0.85f});
    engine::ui::Image& clock = L::Box(timer, "ImageClock", {-90.0f, 0.0f}, {48.0f, 48.0f}, L::Title);
    L::AtlasSprite(clock, "ScreenAtlas", "Icon_Clock");
    engine::ui::Text& time = L::Label(timer, "TextTime", {25.0f, 0.0f}, {170.0f, 56.0f}, 36, L::Title);
    map.elementTime = &time.GetGameObject().AddComponent<::ElementTime>();
    map.elementTime->TextTime = &time;
    // The label of the taken time hangs under the timer group, so it disappears whenever the group
    // is switched off.
    engine::GameObject& added = L::Node(timer, "ObjectTimerAdd", TimerAddPosition, {200.0f, 56.0f});
    L::Box(added, "ImageBack", {0.0f, 0.0f}, {200.0f, 56.0f}, {0.05f, 0.07f, 0.11f, 0.85f});
    map.TextTimerAdd =
        &L::Label(added, "TextTimerAdd", {0.0f, 0.0f}, {190.0f, 44.0f}, 32, {1.0f, 0.5f, 0.4f, 1.0f});
    map.ObjectTimerAdd = &added;
    engine::GameObject& badge = L::Node(node, "ElementChallenging", {-400.0f, 190.0f}, {260.0f, 60.0f});
    map.ElementChallenging = &badge.AddComponent<engine::ui::CanvasGroup>();
    L::Box(badge, "ImageBack", {0.0f, 0.0f}, {260.0f, 56.0f}, {0.62f, 0.20f, 0.26f, 0.95f});
    L::Caption(badge, "TextChallenging", {0.0f, 0.0f}, {250.0f, 50.0f}, 28, "UI", "WorkMap_Challenging",
               L::Title);
    badge.SetActive(false);
    return map;
}

// The call to Instance is made for its effect alone and its result is dropped. The two icons are
// loaded only where no sprite has been set already.
void GroupWorkMap::Awake() {
    (void)MiniMapPosSetting::Instance();
    if (!LockMapSprite)
        ScreenArt::Load(Lifetime(), ScreenArt::IconLock,
                        [this](ScreenArt::SpritePtr sprite) { LockMapSprite = std::move(sprite); });
    if (!EventMapSprite)
        ScreenArt::Load(Lifetime(), ScreenArt::IconStoryBook,
                        [this](ScreenArt::SpritePtr sprite) { EventMapSprite = std::move(sprite); });
}

// A work without hunt points counts as one, so a rate still has a stretch to be spread over: 0
// points give 1, 3 points give 3.
int GroupWorkMap::PointCount() const {
    return std::max(1, static_cast<int>(data_.HuntPoint.size()));
}

// The index is a position on the path, with 0 for the start. Null comes back outside the list and
// also for a position that has no marker, so callers have to test the result.
ElementMinMapPoint* GroupWorkMap::MarkerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(MapPointList.size()))
        return nullptr;
    return MapPointList[static_cast<size_t>(index)].Get();
}

// Covers the pooled markers and the lines; the end and special markers are left to the callers.
void GroupWorkMap::HidePathMarkers() {
    for (auto& point : MapPointPool)
        if (point)
            point->GetGameObject().SetActive(false);
    for (auto& line : MapLineList)
        if (line)
            line->GetGameObject().SetActive(false);
}

// Clears the map and stops what is running: the countdown loses its start time, and a walk ends at
// its next check because walk_ has moved on. The stored work and path are kept.
void GroupWorkMap::Init() {
    countingFrom_.reset();
    HidePathMarkers();
    if (MapPointSP)
        MapPointSP->GetGameObject().SetActive(false);
    if (MapPointEnd)
        MapPointEnd->GetGameObject().SetActive(false);
    ++walk_;
    walking_ = false;
}

void GroupWorkMap::SetData(const MissionProgressLocalData& data) {
    countingFrom_.reset();
    data_ = data;
    // PointCount reads data_, so the work has to be copied before the path and the cleared count
    // are worked out.
    path_ = MiniMapLayout::PointPosSet(PointCount(), data.MapPathID, MapSize);
    clearPointPos_ = MiniMapLayout::ClearPointPos(data.WorkRate, PointCount());
    engine::Log::Message("ClearPointPos: " + std::to_string(clearPointPos_));
    if (ImageMinMap) {
        // The picture may arrive after the image is gone, so the callback holds its own reference
        // and checks it.
        engine::ObjRef<engine::ui::Image> ground = ImageMinMap;
        AtlasStation::GetHuntAreaBgAtlas(data.WorkBgID, [ground](const SpritePtr& sprite) {
            if (!ground)
                return;
            // Without a picture of its own the map keeps its painted ground.
            if (sprite) {
                ground->SetSprite(sprite);
                ground->SetColor(engine::Color::White());
            }
            ground->GetGameObject().SetActive(true);
        });
    }
    // The markers need the path and the cleared count from above. The head comes after them,
    // placed on the same path.
    MapReset();
    CharPointReset();
}

// Redraws the marks for new progress but leaves the path, the ground picture and the head alone.
// Work with another MapPathID or another number of points therefore needs SetData.
void GroupWorkMap::DataUpdate(const MissionProgressLocalData& data) {
    data_ = data;
    clearPointPos_ = MiniMapLayout::ClearPointPos(data.WorkRate, PointCount());
    engine::Log::Message("ClearPointPos: " + std::to_string(clearPointPos_));
    MapReset();
}

// Loads a point's picture into a marker. With clearOnMissing a failed load also empties the
// marker, which takes a lock icon off; without it the marker keeps what it has.
void GroupWorkMap::LoadPointPicture(engine::ObjRef<ElementMinMapPoint> marker, int searchPointID,
                                    bool clearOnMissing) {
    // Markers are reused, so a picture requested for an earlier drawing could land on a marker
    // that now stands for another point. The number is noted here and compared after the load.
    const unsigned drawing = drawing_;
    engine::ObjRef<GroupWorkMap> self = this;
    engine::RunOwned(Lifetime(),
                     [self, marker, searchPointID, clearOnMissing, drawing]() -> engine::Task<void> {
                         SpritePtr sprite = co_await SearchPointPicture::Load(searchPointID);
                         if (!self || self->drawing_ != drawing || !marker)
                             co_return;
                         if (sprite || clearOnMissing)
                             marker->SetSprite(std::move(sprite));
                     })
        .Forget();
}

void GroupWorkMap::MapReset() {
    // Raised before any new load starts, so pictures requested from here on carry the new number
    // and older ones are dropped.
    ++drawing_;
    MapPointList.clear();
    HidePathMarkers();
    engine::Log::Message("MapReset_TasksMode:" + std::to_string(TasksModeNow()) +
                         "___SPClear:" + std::to_string(data_.SPClear));
    engine::Log::Message(std::string("HaveSPChallenge:") + (data_.SPChallengePoint ? "True" : "False"));
    SetSPMarker();

    const int n = static_cast<int>(path_.PointPos.size());
    const int count = PointCount();
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 at = path_.PointPos[static_cast<size_t>(i)];
        if (i == 0) {
            if (!MapPointPool.empty() && MapPointPool[0]) {
                MapPointPool[0]->SetStartData(at);
                MapPointList.push_back(MapPointPool[0]);
            }
        } else {
            // Every position after the start has a state that follows from how it compares with
            // the cleared count.
            const int state = MiniMapLayout::MarkerState(i, clearPointPos_);
            ElementMinMapPoint* marker = nullptr;
            // With 3 points, positions 1 and 2 use pool entries 1 and 2, and position 3 uses the
            // end marker. A position beyond the pool still gets an empty entry in MapPointList, so
            // the later indexes stay right.
            if (i < count)
                marker = static_cast<size_t>(i) < MapPointPool.size()
                             ? MapPointPool[static_cast<size_t>(i)].Get()
                             : nullptr;
            else
                marker = MapPointEnd.Get();
            // Position 1 belongs to HuntPoint[0]. The point stays null when the list is shorter,
            // as for a work without points.
            const size_t pointIndex = static_cast<size_t>(i - 1);
            const SearchPointWorkingData* point =
                pointIndex < data_.HuntPoint.size() ? &data_.HuntPoint[pointIndex] : nullptr;
            if (marker != nullptr) {
                // The point right after the cleared ones is open. With 1 cleared, position 2 is
                // open and position 3 is locked.
                const bool locked = i > clearPointPos_ + 1;
                marker->SetData(locked ? LockMapSprite : nullptr, at, point, state, data_);
                if (!locked && point != nullptr)
                    LoadPointPicture(marker, point->ID, false);
                MapPointList.emplace_back(marker);
            } else {
                // Beyond the pool: the position keeps its place in the list, without a marker.
                MapPointList.emplace_back();
            }
        }
        // Line i joins positions i and i + 1, so the last position starts no line.
        if (i + 1 < n && static_cast<size_t>(i) < MapLineList.size() && MapLineList[static_cast<size_t>(i)]) {
            engine::ui::Image& line = *MapLineList[static_cast<size_t>(i)];
            const engine::Vector2 a = at;
            const engine::Vector2 b = path_.PointPos[static_cast<size_t>(i + 1)];
            engine::RectTransform* rect = line.GetGameObject().GetRectTransform();
            // The line is placed by its middle, stretched to the distance and then turned: between
            // (0, 0) and (30, 40) it sits at (15, 20).
            rect->SetAnchoredPosition({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
            rect->SetSizeDelta({MiniMapLayout::LineLength(a, b), rect->SizeDelta().y});
            const float angle = MiniMapLayout::LineAngle(a, b);
            line.GetGameObject().GetTransform().SetLocalRotation(
                engine::Quaternion::Euler(0.0f, 0.0f, angle));
            line.SetColor(i > clearPointPos_ ? Grey : engine::Color::White());
            line.GetGameObject().SetActive(true);
            // The start marker turns with the first line, so it points along the route.
            if (i == 0 && !MapPointPool.empty() && MapPointPool[0])
                MapPointPool[0]->GetGameObject().GetTransform().SetLocalRotation(
                    engine::Quaternion::Euler(0.0f, 0.0f, angle));
        }
    }
    // The end marker shows its point's picture whatever its state (a hunting area keeps its lock).
    const bool endPicture =
        data_.WorkType == eWorkType::AreaExplore || data_.WorkType == eWorkType::BuildingUpgrade ||
        data_.WorkType == eWorkType::Festival || data_.WorkType == eWorkType::MissionPoint;
    // This replaces the lock of an end still out of reach, and since clearOnMissing is set the
    // lock goes even when no picture is found.
    if (endPicture && MapPointEnd && !data_.HuntPoint.empty())
        LoadPointPicture(MapPointEnd, data_.HuntPoint.back().ID, true);
    // The lines go under the markers, the head over them.
    for (auto& line : MapLineList)
        if (line)
            line->GetGameObject().GetTransform().SetAsFirstSibling();
    if (MapCharacterObj)
        MapCharacterObj->GetGameObject().GetTransform().SetAsLastSibling();
}

void GroupWorkMap::SetSPMarker() {
    if (!MapPointSP)
        return;
    // Hidden first, so a special marker from an earlier drawing disappears when the rule asks for
    // none.
    MapPointSP->GetGameObject().SetActive(false);
    const MiniMapLayout::SPMarker rule =
        MiniMapLayout::SPMarkerFor(data_.MissionMode, TasksModeNow(), data_.SPClear, data_.isShowSPPoint,
                                   data_.SPChallengePoint.has_value(), data_.SPEventData.has_value());
    if (!rule.shown)
        return;
    // The marker stands either for a challenge, with its point and that point's picture, or for an
    // event, with the story icon and no point.
    const bool challenge = rule.mode == ElementMinMapPoint::SPChallengePoint;
    MapPointSP->SetSPData(challenge ? nullptr : EventMapSprite, path_.SPPointPos,
                          challenge && data_.SPChallengePoint ? &*data_.SPChallengePoint : nullptr,
                          rule.cleared, data_, rule.mode);
    if (challenge && data_.SPChallengePoint)
        LoadPointPicture(MapPointSP, data_.SPChallengePoint->ID, false);
    if (rule.setClear)
        MapPointSP->SetClearSP(rule.clearShown);
}

// Turns a rate into a place on the path. With 3 points and positions 0 to 3, a rate of 0.5 gives
// 1.5 and lands halfway between positions 1 and 2. A rate of 1 or more gives the last position, a
// negative one the start, and an empty path the origin.
engine::Vector2 GroupWorkMap::PositionAt(float rate) const {
    if (path_.PointPos.empty())
        return {0.0f, 0.0f};
    const int n = static_cast<int>(path_.PointPos.size());
    const float along = rate * static_cast<float>(PointCount());
    const int k = std::clamp(static_cast<int>(std::trunc(along)), 0, n - 1);
    const engine::Vector2 a = path_.PointPos[static_cast<size_t>(k)];
    const float f = along - static_cast<float>(k);
    if (k + 1 < n && f > 0.0f) {
        const engine::Vector2 b = path_.PointPos[static_cast<size_t>(k + 1)];
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    return a;
}

// An index outside the path is held to its nearest end, so the head cannot be sent off the route.
engine::Vector2 GroupWorkMap::PositionOf(int index) const {
    if (path_.PointPos.empty())
        return {0.0f, 0.0f};
    const int last = static_cast<int>(path_.PointPos.size()) - 1;
    return path_.PointPos[static_cast<size_t>(std::clamp(index, 0, last))];
}

void GroupWorkMap::PlaceHeadAt(engine::Vector2 position) {
    if (MapCharacterObj)
        MapCharacterObj->SetAnchoredPosition(position);
}

// Records the rate as well as moving the head; PlaceHeadAt moves it without touching shownRate_.
void GroupWorkMap::PlaceHead(float rate) {
    shownRate_ = rate;
    PlaceHeadAt(PositionAt(rate));
}

// Mode 0 places the head by rate, so it can stand between points. Mode 1 puts it on the point of
// the current Progress, one position further because of the start. In other modes the head keeps
// its place and picture.
void GroupWorkMap::CharPointReset() {
    if (data_.MissionMode == 0)
        PlaceHead(data_.WorkRate);
    else if (data_.MissionMode == 1)
        PlaceHeadAt(PositionOf(data_.Progress + 1));
    else
        return;
    CharacterLook::LoadHead(ImageMapCharacter, data_.CharID);
    if (MapCharacterGroup) {
        // Starts transparent so that the head fades in at its new place and is not seen jumping
        // there.
        MapCharacterGroup->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*MapCharacterGroup, 1.0f, 0.3f);
    }
}

// ---- the timer group and the badge

void GroupWorkMap::MissionUISet() {
    // Sets the timer and the badge for the work's type without animation. Timed works show the
    // timer and no badge, game-task works the reverse; other types leave both as they are.
    switch (data_.WorkType) {
        case eWorkType::AreaExplore:
        case eWorkType::BuildingUpgrade:
        case eWorkType::HuntArea: {
            ElementChallengingSet(false, false);
            const std::string taken = "-" + LocalizationGameManager::GetTimeFormat(std::max(0, data_.SubSec));
            if (TextTimerAdd)
                TextTimerAdd->SetText(taken);
            // Less than a second of needed time leaves nothing to show, so the group is hidden and
            // the time text is not written.
            if (data_.WorkNeedTime < 1) {
                engine::Log::Warning("一般任務完成，不該出現此流程");
                TimeGroupSet(false, false);
                return;
            }
            TimeGroupSet(true, false);
            if (elementTime)
                elementTime->SetData(data_.WorkNeedTime);
            if (ObjectTimerAdd) {
                // The label is put back in its place here and stays hidden until TimerAction pops
                // it in.
                ObjectTimerAdd->SetActive(false);
                if (engine::RectTransform* rect = ObjectTimerAdd->GetRectTransform())
                    rect->SetAnchoredPosition(TimerAddPosition);
            }
            break;
        }
        case eWorkType::Festival:
        case eWorkType::MissionPoint:
            TimeGroupSet(false, false);
            // The badge belongs to an unfinished work: at a rate of 1 it is off.
            ElementChallengingSet(data_.WorkRate < 1.0f, false);
            break;
        default:
            break;
    }
}

void GroupWorkMap::MissionUISet_Map() {
    // The live countdown is for unfinished works of mode 0 with at least one second needed.
    // Unfinished works of mode 1 get the badge instead.
    const bool timed = data_.MissionMode == 0 && !data_.Completed() && data_.WorkNeedTime >= 1;
    TimeGroupSet(timed, false);
    countingFrom_.reset();
    // No remaining time can be -1, so the first update after this writes the text whatever was
    // shown before.
    countedShown_ = -1;
    if (timed) {
        if (ObjectTimerAdd)
            ObjectTimerAdd->SetActive(false);
        countingFrom_ = engine::DateTime::UtcNow();
        // Called directly so that the time is right at once and does not wait for the next update.
        Update();
    }
    ElementChallengingSet(data_.MissionMode == 1 && !data_.Completed(), false);
}

// The remaining time comes from the clock and not from added-up frames, so a pause in updates does
// no harm: 90 s needed and 12.7 s elapsed give 90 - 12 = 78. A clock set back counts as nothing
// elapsed, and the result stops at 0.
void GroupWorkMap::Update() {
    if (!countingFrom_ || !elementTime)
        return;
    const double elapsed = (engine::DateTime::UtcNow() - *countingFrom_).TotalSeconds();
    const int left = std::max(0, data_.WorkNeedTime - static_cast<int>(std::floor(std::max(0.0, elapsed))));
    // Updates run far more often than the second changes, so the text is written only for a new
    // value.
    if (left == countedShown_)
        return;
    countedShown_ = left;
    elementTime->SetData(left);
}

// Starts the timer animation and returns at once. It runs under this component's lifetime, since
// the routine uses its fields.
void GroupWorkMap::MissionUIProgressAction() {
    switch (data_.WorkType) {
        case eWorkType::AreaExplore:
        case eWorkType::BuildingUpgrade:
        case eWorkType::HuntArea:
        case eWorkType::Festival:
        case eWorkType::MissionPoint:
            engine::RunOwned(Lifetime(), [this] { return TimerAction(); }).Forget();
            break;
        default:
            break;
    }
}

engine::Task<void> GroupWorkMap::TimerAction() {
    const bool gameTasks = data_.WorkType == eWorkType::Festival || data_.WorkType == eWorkType::MissionPoint;
    // Worked out from the same four values as the walk plan, so the timer's run belongs to the
    // same progress as the head's walk.
    const float t =
        MiniMapLayout::TimerSeconds(data_.WorkRate, data_.PreWorkRate, PointCount(), data_.WorkMaxValue);
    if (gameTasks) {
        TimeGroupSet(false, false);
        if (ObjectTimerAdd)
            ObjectTimerAdd->SetActive(false);
    } else if (TextTimerAdd && ObjectTimerAdd) {
        TextTimerAdd->SetText("-" + LocalizationGameManager::GetTimeFormat(std::max(0, data_.SubSec)));
        engine::GameObject& added = *ObjectTimerAdd;
        // Starts from zero size before it is switched on, so the label pops in and is not seen at
        // full size first.
        added.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        added.SetActive(true);
        engine::TransformTween::Scale(added, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.5f)
            .SetEase(engine::Ease::OutBack);
    }
    // This wait and the one after the punch add up to 500 ms, the same as the pause at the start
    // of Walk, so time and head set off together when both are started at once.
    co_await engine::Delay(300);
    if (elementTime) {
        engine::GameObject& clock = elementTime->GetGameObject();
        engine::TransformTween::PunchScale(clock, engine::Vector3{0.2f, 0.2f, 0.0f}, 0.3f);
    }
    co_await engine::Delay(200);
    // A negative previous time means there is nothing to count to. Otherwise the display runs from
    // WorkNeedTime to PreWorkNeedTime; with 100 and 40 it goes from 100 down to 40, cut to whole
    // seconds.
    if (data_.PreWorkNeedTime >= 0 && elementTime) {
        engine::ObjRef<::ElementTime> time = elementTime;
        // The getter and the setter share this value, which has to outlive the routine's own scope
        // for as long as the tween runs.
        auto value = std::make_shared<float>(static_cast<float>(data_.WorkNeedTime));
        engine::Tween::To([value] { return *value; },
                          [value, time](float v) {
                              *value = v;
                              if (time)
                                  time->SetData(static_cast<int>(v));
                          },
                          static_cast<float>(data_.PreWorkNeedTime), t)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(Lifetime());
    }
    co_await engine::Delay(std::trunc(t * 1000.0f));
    // The badge comes back only after the run, and only while there is still something to
    // challenge.
    if (gameTasks && !data_.Completed())
        ElementChallengingSet(true, true);
}

void GroupWorkMap::ElementChallengingSet(bool isShow, bool isAction) {
    if (!ElementChallenging)
        return;
    engine::GameObject& badge = ElementChallenging->GetGameObject();
    // A fade still running would keep changing the alpha set below, so it is stopped first.
    engine::Tweens::Kill(ElementChallenging.Get());
    if (!isAction) {
        ElementChallenging->SetAlpha(1.0f);
        badge.SetActive(isShow);
        return;
    }
    if (isShow) {
        // Switched on at alpha 0, so it fades in from nothing.
        badge.SetActive(true);
        ElementChallenging->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*ElementChallenging, 1.0f, 0.3f);
    } else if (badge.ActiveSelf()) {
        // A hidden badge needs no fade. A visible one has to stay active until the fade ends, so
        // it is switched off on completion, through a checked reference.
        engine::ObjRef<engine::GameObject> object = &badge;
        engine::ui::UiTweens::FadeTo(*ElementChallenging, 0.0f, 0.5f).OnComplete([object] {
            if (object)
                object->SetActive(false);
        });
    }
}

void GroupWorkMap::TimeGroupSet(bool isShow, bool isAction, std::function<void()> callback) {
    if (!elementTimeGroup)
        return;
    engine::GameObject& group = elementTimeGroup->GetGameObject();
    engine::Tweens::Kill(elementTimeGroup.Get());
    // Showing is immediate even when an action is asked for. The callback runs only after an
    // animated hide, which leaves the group active but transparent; the next call here sets its
    // alpha back.
    if (isShow || !isAction) {
        elementTimeGroup->SetAlpha(1.0f);
        group.SetActive(isShow);
        return;
    }
    engine::ui::UiTweens::FadeTo(*elementTimeGroup, 0.0f, 0.5f).OnComplete([callback] {
        if (callback)
            callback();
    });
}

// ---- marks

void GroupWorkMap::EndPointShowClear(bool isTaskClear) {
    if (MapPointEnd)
        MapPointEnd->ShowClear(isTaskClear);
}

// Progress indexes the hunt points, so the marker of the current one is at Progress + 1.
void GroupWorkMap::NextPointShowClear(bool isTaskClear) {
    if (ElementMinMapPoint* marker = MarkerAt(data_.Progress + 1))
        marker->ShowClear(isTaskClear);
}

void GroupWorkMap::SPPointShowClear(bool isTaskClear) {
    if (MapPointSP)
        MapPointSP->ShowClearSP(isTaskClear);
}

void GroupWorkMap::SPPointShowClear() {
    if (MapPointSP)
        MapPointSP->ShowClear(true);
}

void GroupWorkMap::SetPointClickEvent(std::function<void()> callback) {
    // Starts at 1 because entry 0 is the start marker, which is not a point to challenge. Each
    // marker gets its own copy of the callback, and the special point is set separately.
    for (size_t i = 1; i < MapPointPool.size(); ++i)
        if (MapPointPool[i])
            MapPointPool[i]->onClickEvent = callback;
    if (MapPointEnd)
        MapPointEnd->onClickEvent = callback;
}

void GroupWorkMap::SetPointSPClickEvent(std::function<void()> callback) {
    if (MapPointSP)
        MapPointSP->onClickEvent = std::move(callback);
}

// ---- the walk

void GroupWorkMap::LineWhite(int index) {
    // ClearPointPosUpdate also passes the index of the last position, where no line starts; an
    // index beyond the list is ignored.
    if (index >= 0 && static_cast<size_t>(index) < MapLineList.size() &&
        MapLineList[static_cast<size_t>(index)])
        MapLineList[static_cast<size_t>(index)]->SetColor(engine::Color::White());
}

// Marks the progress once the head has reached a target. With 4 points and a target of 0.5 the
// count becomes 2; the count only goes up, so reaching the same point again marks nothing.
void GroupWorkMap::ClearPointPosUpdate(float target) {
    const int count = PointCount();
    const int k = static_cast<int>(std::trunc(target * static_cast<float>(count)));
    if (clearPointPos_ < k) {
        clearPointPos_ = k;
        if (k >= count) {
            if (MapPointEnd) {
                // At the end a completed work gets its clear mark, and one that still has to be
                // challenged gets the event tip.
                if (data_.Completed())
                    MapPointEnd->ShowClear(true);
                else
                    MapPointEnd->ShowEventTip(true);
            }
            LineWhite(k);
            return;
        }
        if (ElementMinMapPoint* marker = MarkerAt(k))
            marker->ShowClear(true);
        LineWhite(k);
        // The point after the cleared one opens now: position k + 1 is HuntPoint[k], and its
        // picture takes the place of the lock, which goes even if the picture is missing.
        if (ElementMinMapPoint* next = MarkerAt(k + 1))
            if (static_cast<size_t>(k) < data_.HuntPoint.size())
                LoadPointPicture(next, data_.HuntPoint[static_cast<size_t>(k)].ID, true);
    } else if (target == 1.0f && MapPointEnd) {
        if (data_.Completed())
            MapPointEnd->ShowClear(true);
        else
            MapPointEnd->ShowEventTip(true);
    }
}

// Moves the head and returns when it is there. The wait takes place even without a head, so the
// callers keep their timing.
engine::Task<void> GroupWorkMap::MoveHead(engine::Vector2 to, float seconds, bool outSine) {
    if (MapCharacterObj) {
        auto tween = engine::ui::UiTweens::AnchorPositionTo(*MapCharacterObj, to, seconds);
        tween.SetEase(outSine ? engine::Ease::OutSine : engine::Ease::Linear);
    }
    co_await engine::DelaySeconds(seconds);
    // The delay and the tween may not end in the same frame. Stopping the tween first keeps it
    // from moving the head off the exact target set next.
    if (MapCharacterObj)
        engine::Tweens::Kill(MapCharacterObj.Get());
    PlaceHeadAt(to);
}

// walking_ is set here, before the routine starts, so the map counts as walking at once. A walk
// that is cut off does not call done.
void GroupWorkMap::ShowAction(std::function<void()> done) {
    walking_ = true;
    engine::RunOwned(Lifetime(), [this, done = std::move(done)]() mutable {
        return Walk(std::move(done));
    }).Forget();
}

engine::Task<void> GroupWorkMap::Walk(std::function<void()> done) {
    // Taking a new number ends any earlier walk at its next check, so two walks do not pull at the
    // same head.
    const unsigned walk = ++walk_;
    GetGameObject().SetActive(true);
    co_await engine::Delay(500);
    // The plan is made after the pause, from the work stored at that moment.
    for (const MiniMapLayout::Move& move :
         MiniMapLayout::WalkPlan(data_.WorkRate, data_.PreWorkRate, PointCount(), data_.WorkMaxValue)) {
        if (walk != walk_)
            co_return;
        if (MapCharacterObj) {
            auto tween = engine::ui::UiTweens::AnchorPositionTo(*MapCharacterObj, PositionAt(move.target),
                                                                move.seconds);
            // Stretches on the way run at an even speed so that the head does not slow down at
            // each stop; the last one keeps the tween's own ease.
            if (!move.lastStretch)
                tween.SetEase(engine::Ease::Linear);
        }
        co_await engine::Delay(std::trunc(move.seconds * 1000.0f));
        // Checked again after the wait: if Init or another walk came in between, the head and the
        // marks now belong to someone else.
        if (walk != walk_)
            co_return;
        if (MapCharacterObj)
            engine::Tweens::Kill(MapCharacterObj.Get());
        // The head is set on the exact target before the point there is marked.
        PlaceHead(move.target);
        ClearPointPosUpdate(move.target);
    }
    walking_ = false;
    if (done)
        done();
}

// ---- game-task animations

engine::Task<void> GroupWorkMap::ShowAction_GameTasksInit() {
    // Brings the head from the start to the first point in about 1.5 s: a pause, the move and a
    // pause of 0.5 s each. animating_ covers the whole stretch.
    animating_ = true;
    GetGameObject().SetActive(true);
    MissionUISet_Map();
    // MissionUISet_Map may just have turned the badge on, so it is switched off after that call
    // and not before.
    ElementChallengingSet(false, false);
    PlaceHeadAt(PositionOf(0));
    // The tip at the first point is held back until the head has arrived there.
    if (ElementMinMapPoint* first = MarkerAt(1))
        first->ShowEventTip(false);
    co_await engine::Delay(500);
    co_await MoveHead(PositionOf(1), 0.5f, true);
    co_await engine::Delay(500);
    if (ElementMinMapPoint* first = MarkerAt(1))
        first->ShowEventTip(true);
    animating_ = false;
}

engine::Task<void> GroupWorkMap::ShowAction_NextGameTasks() {
    // Expects data_ to still hold the Progress of the point just cleared. With Progress 0 the
    // marker at position 1 gets its clear mark and the head moves on to position 2; past the last
    // point PositionOf keeps it at the end.
    animating_ = true;
    ElementChallengingSet(false, true);
    if (ElementMinMapPoint* cleared = MarkerAt(data_.Progress + 1))
        cleared->ShowClear(true);
    co_await engine::Delay(500);
    co_await MoveHead(PositionOf(data_.Progress + 2), 0.5f, true);
    co_await engine::Delay(500);
    animating_ = false;
}

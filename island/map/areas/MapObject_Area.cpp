/*
 * Sets up one area and keeps its state in step with the saved record. SetData begins a session;
 * RunSetData then empties both state machines, fetches a cloud, enters the recorded state, loads
 * the picture and starts the countdown and the event connections. Later changes come from the
 * countdown's end, from level and unlock events and from a collected exploration.
 * areaValueStateData_ is only a copy of the record, so these handlers read it again before they
 * decide.
 */
#include "island/map/areas/MapObject_Area.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapFailure.h"
#include "island/map/MapStatusActions.h"
#include "island/map/NotOpenNotice.h"
#include "island/map/areas/MapObject_Cloud.h"
#include "island/map/widgets/GameElementTime.h"
#include "player/map/MapManager.h"
#include "widgets/frames/SearchPointPicture.h"

namespace {

// The extent at which a cloud has rate 1: an area of 7.5 by 5 gets the rates 1.5 and 1.
constexpr float DesignExtent = 5.0f;

}  // namespace

::CDSystem_AreaExplore& MapObject_Area::CDSystem_AreaExplore() {
    // Made on first use and destroyed by OnSessionEnd, so a reference to it must not be kept
    // beyond the session.
    if (!cDSystem_AreaExplore_)
        cDSystem_AreaExplore_ = std::make_unique<::CDSystem_AreaExplore>();
    return *cDSystem_AreaExplore_;
}

::AreaValueStateData& MapObject_Area::GetAreaValueStateData() {
    ::AreaValueStateData& live = IslandGameAPI::AreaManager()->AreaManager_Getter().GetAreaValueStateData(
        MapManager::NowMapID(), areaSetting_.ID);
    // The caller gets the live record, while the area keeps a copy that does not follow later
    // changes.
    areaValueStateData_ = live;
    return live;
}

std::string MapObject_Area::CloudTemplateFor(float width, float height) {
    // The limits below lie halfway between neighbouring template ratios, and a value on a limit
    // takes the wider one. 8 by 5 gives 1.6, below 1.75, and so the 1.5 template; 1.25 exactly
    // gives 1.5 as well. A height of zero takes the widest template instead of dividing.
    const float ratio = height != 0.0f ? width / height : 3.0f;
    if (ratio < 0.625f)
        return "MapObject_Cloud_0.5";
    if (ratio < 0.875f)
        return "MapObject_Cloud_0.75";
    if (ratio < 1.25f)
        return "MapObject_Cloud_1";
    if (ratio < 1.75f)
        return "MapObject_Cloud_1.5";
    if (ratio < 2.25f)
        return "MapObject_Cloud_2";
    if (ratio < 2.75f)
        return "MapObject_Cloud_2.5";
    return "MapObject_Cloud_3";
}

engine::Task<void> MapObject_Area::SetData(::AreaSetting setting) {
    BeginSession();
    // Stored before the task starts, because RunSetData reads the position, size, rank and picture
    // from it.
    areaSetting_ = std::move(setting);
    return engine::RunOwned(Session(), [this] { return RunSetData(); });
}

engine::Task<void> MapObject_Area::RunSetData() {
    // Both machines are emptied before the first wait, so a tap while the cloud loads finds no
    // state of an earlier use.
    AreaStateContext_.SetState(nullptr);
    AreaTipsStateContext_.SetState(nullptr);
    areaState_ = eAreaState::None;
    areaTipsState_ = eAreaTipsState::None;
    collecting_ = false;
    exploreOpen_ = LocalSaveDataSystem::Enable_ExploreAreas();
    GetAreaValueStateData();
    GetTransform().SetPosition({areaSetting_.Pos.x, areaSetting_.Pos.y, PlaneZ});
    if (BoxCollider2DRangeTips) {
        BoxCollider2DRangeTips->SetSize(areaSetting_.Size);
        BoxCollider2DRangeTips->SetEnabled(true);
    }
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(false);
    if (GameElementComplete)
        GameElementComplete->SetActive(false);
    // Clears the earlier picture, which would otherwise show until the new one has loaded, or for
    // good if none comes.
    if (AreaSquare)
        AreaSquare->SetSprite(nullptr);
    // The cloud must be in place before the first state starts: closed states show its fog, and
    // Unlocking without a cloud skips straight to Unlock.
    co_await SetupCloudMask();
    if (SpriteRendererTest) {
        SpriteRendererTest->SetSize(areaSetting_.Size);
        SpriteRendererTest->SetColor(RankColor(areaSetting_.AreaRank));
    }
    // Read again, since the record may have changed while the cloud was loading.
    GetAreaValueStateData();
    SetAreaState(areaValueStateData_.State);
    SetAreaTipsState(eAreaTipsState::Idle);
    std::shared_ptr<const engine::Sprite> sprite =
        co_await SearchPointPicture::Load(areaSetting_.SearchPointID);
    if (AreaSquare && sprite)
        AreaSquare->SetSprite(std::move(sprite));
    CDSystem_AreaExplore().Init(*this);
    // Called once by hand, so an exploration that ended before the area was placed turns to
    // FinishExplore even if the countdown reports no finish.
    OnCDFinish(CDSystem_AreaExplore());
    Keep(MapManager::OnMapLevelChange().Connect([this](int level) { OnMapLevelChange(level); }));
    Keep(AreaManager::OnAreaUnlock().Connect([this](int mapID, int areaID) { OnAreaUnlock(mapID, areaID); }));
}

engine::Color MapObject_Area::RankColor(eAreaRank rank) const {
    switch (rank) {
        case eAreaRank::Start:
            return ColorRank_Start;
        case eAreaRank::R1:
            return ColorRank_R1;
        case eAreaRank::R2:
            return ColorRank_R2;
        case eAreaRank::R3:
            return ColorRank_R3;
        case eAreaRank::R4:
            return ColorRank_R4;
    }
    // A rank outside the list yields the colour the renderer already has, so the SetColor in
    // RunSetData leaves it unchanged.
    return SpriteRendererTest ? SpriteRendererTest->GetColor() : engine::Color::White();
}

engine::Task<void> MapObject_Area::SetupCloudMask() {
    const engine::Vector2 size = areaSetting_.Size;
    const std::string name = CloudTemplateFor(size.x, size.y);
    co_await CloneCloud(size.x / DesignExtent, size.y / DesignExtent, name);
}

engine::Task<void> MapObject_Area::CloneCloud(float widthRate, float heightRate, std::string templateName) {
    // A cloud from an earlier session of this area goes back to its pool first.
    if (::MapObject_Cloud* old = MapObject_Cloud.Get())
        old->RecoverToPool();
    // Cleared even though a new cloud is due: if the load below fails, the area must not hold on
    // to one the pool may lend out again.
    MapObject_Cloud = nullptr;
    // The templates end in _1 to _3, so this relies on Range leaving out its upper bound. A full
    // name is "MapObject_Cloud_1.5_2".
    const int variant = engine::Random::Range(1, 4);
    const std::string name = templateName + "_" + std::to_string(variant);
    ::MapObject_Cloud* cloud = nullptr;
    // A failed load is only logged, so RunSetData goes on and the area works without fog; users of
    // MapObject_Cloud must therefore test it.
    try {
        cloud = co_await PoolSystem::Get<::MapObject_Cloud>(eBundle::MapObject, name, {});
    } catch (const std::exception& error) {
        engine::Log::Warning("MapObject_Area " + std::to_string(areaSetting_.ID) + ": no fog (" +
                             error.what() + ")");
        co_return;
    }
    MapObject_Cloud = cloud;
    cloud->SetData(areaSetting_.Pos.x, areaSetting_.Pos.y, 0.0f, widthRate, heightRate);
}

void MapObject_Area::SetAreaState(eAreaState state) {
    std::shared_ptr<IAreaState> next;
    switch (state) {
        case eAreaState::Lock:
            next = std::make_shared<AreaState_Lock>(*this);
            break;
        case eAreaState::ReadyExplore:
            next = std::make_shared<AreaState_ReadyExplore>(*this);
            break;
        case eAreaState::Exploring:
            next = std::make_shared<AreaState_Exploring>(*this);
            break;
        case eAreaState::FinishExplore:
            next = std::make_shared<AreaState_FinishExplore>(*this);
            break;
        case eAreaState::Unlocking:
            next = std::make_shared<AreaState_Unlocking>(*this);
            break;
        case eAreaState::Unlock:
            next = std::make_shared<AreaState_Unlock>(*this);
            break;
        // None and unknown values keep the present state; RunSetData empties the context directly
        // for that reason.
        default:
            return;
    }
    AreaStateContext_.SetState(std::move(next));
    // Read back from the context instead of taken from the argument, because a state may replace
    // itself while starting, as Unlocking does without a cloud.
    areaState_ = AreaStateContext_.GetState();
}

void MapObject_Area::SetAreaTipsState(eAreaTipsState state) {
    std::shared_ptr<IAreaTipsState> next;
    switch (state) {
        case eAreaTipsState::Idle:
            next = std::make_shared<AreaTipsState_Idle>(*this);
            break;
        case eAreaTipsState::Tips:
            next = std::make_shared<AreaTipsState_Tips>(*this);
            break;
        default:
            return;
    }
    AreaTipsStateContext_.SetState(std::move(next));
    areaTipsState_ = AreaTipsStateContext_.GetState();
}

void MapObject_Area::SetSpriteState(eAreaState state) {
    // Uses the value taken when the area was placed, so the bubble stays hidden for the whole
    // session if exploring was closed then.
    const bool shown = exploreOpen_ && (state == eAreaState::ReadyExplore || state == eAreaState::Exploring ||
                                        state == eAreaState::FinishExplore);
    if (ObjectDialogueBack)
        ObjectDialogueBack->SetActive(shown);
}

void MapObject_Area::OnPointerClick(engine::ui::PointerEventData& event) {
    if (MainStatus() != eUIStatus::Show || !IsTap(&event))
        return;
    if (!exploreOpen_) {
        NotOpenNotice::Show(
            LocalizationManager::GetTranslation(LocalizationTable::UI, NotOpenNotice::AreaNameKey), true);
        return;
    }
    Route(&event);
}

void MapObject_Area::OnPointerClick_Simulate(const engine::ui::PointerEventData* event) {
    // Asks the profile afresh instead of using exploreOpen_, so exploring opened since the area
    // was placed already counts here.
    if (!LocalSaveDataSystem::Enable_ExploreAreas())
        return;
    Route(event);
}

void MapObject_Area::Route(const engine::ui::PointerEventData* event) {
    engine::GameObject* hit = HitObject(event);
    // A null event, possible only from a simulated tap, counts as a tap on the bubble. The test of
    // hit matters when the bubble reference is empty: two nulls would compare equal and any miss
    // would pass for a bubble tap.
    if (event == nullptr || (hit != nullptr && hit == ObjectDialogueBack.Get()))
        AreaStateContext_.OnPointerClick(event);
    else
        AreaTipsStateContext_.OnPointerClick(event);
}

void MapObject_Area::OnCDStateChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(cd.State() == eCDState::CoolDown);
}

void MapObject_Area::OnCDTimeChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->SetData(areaValueStateData_.TotalSec, cd.RemainSecond());
}

void MapObject_Area::OnCDFinish(CDSystem&) {
    GetAreaValueStateData();
    // Both tests are needed because RunSetData also calls this with no countdown finished. With an
    // EndTime of 12:00:00, a call at 11:59:59 changes nothing and one at 12:00:00 sets
    // FinishExplore.
    if (areaValueStateData_.State == eAreaState::Exploring &&
        engine::DateTime::UtcNow() >= areaValueStateData_.EndTime)
        SetAreaState(eAreaState::FinishExplore);
}

void MapObject_Area::OnMapLevelChange(int) {
    GetAreaValueStateData();
    // An unchanged state is not set again, as that would build a new state object and start it
    // anew.
    if (areaState_ != areaValueStateData_.State)
        SetAreaState(areaValueStateData_.State);
}

void MapObject_Area::OnAreaUnlock(int, int areaID) {
    GetAreaValueStateData();
    // The area whose own exploration was collected goes through Unlocking by itself.
    if (areaState_ != areaValueStateData_.State && areaID != areaSetting_.ID)
        SetAreaState(areaValueStateData_.State);
}

engine::Task<void> MapObject_Area::DoFinishExplore(bool isRepeatApi) {
    if (collecting_)
        co_return;
    collecting_ = true;
    engine::ObjRef<MapObject_Area> self = this;
    engine::LifetimeRef session = Session();
    auto reward = [self, session](bool ok) {
        if (self && session.Alive())
            self->RewardCallBack(ok);
    };
    engine::Task<ServerAPIResult> call = IslandGameAPI::AreaManager()->FinishExplore(
        MapManager::NowMapID(), areaSetting_.ID, std::move(reward), isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    if (!self || !session.Alive())
        co_return;
    // On success collecting_ stays set until RewardCallBack clears it, so no second collection can
    // start while the reward is still showing.
    if (result.IsSuccess)
        co_return;
    // Cleared before the handler runs, because its repeat enters this method again and would be
    // turned away by the check at the top.
    collecting_ = false;
    MapFailure::Handle(result, [self, session] {
        if (self && session.Alive())
            engine::RunOwned(session, [area = self.Get()] { return area->DoFinishExplore(true); }).Forget();
    });
}

void MapObject_Area::RewardCallBack(bool ok) {
    collecting_ = false;
    if (!ok) {
        // The first call fetches the shared action and the second runs it. The area's state is
        // left as it is, so the exploration can still be collected.
        MapStatusActions::callbackLeave()();
        return;
    }
    GetAreaValueStateData();
    // Set directly, whatever state the record now holds, so that the cloud's unlocking plays
    // before Unlock.
    SetAreaState(eAreaState::Unlocking);
    // The map takes taps again while the fog may still be clearing; Unlocking itself ignores them.
    MapStatusActions::callbackBack()();
}

void MapObject_Area::Update() {
    AreaStateContext_.StateUpdate();
    // Copied after each update, since a state may have changed during it; AreaState() then agrees
    // with the context.
    areaState_ = AreaStateContext_.GetState();
    AreaTipsStateContext_.StateUpdate();
    areaTipsState_ = AreaTipsStateContext_.GetState();
}

void MapObject_Area::OnSessionEnd() {
    cDSystem_AreaExplore_.reset();
}

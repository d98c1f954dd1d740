/*
 * Keeps a production building in step with its saved queue: due products move to the finished
 * list, icons float for them, and a tap collects them. SetData and the end of the countdown both
 * start MathFinish, which rebuilds the icons and then arms the countdown for the next product. A
 * tap enters at OnGatedClick and leads to GetRewardItem and GetRewardItem_End, or to the base
 * class when nothing is finished or the storage refuses the first product. collecting_ and
 * telling_ hold off further taps, and rewardGeneration_ lets an icon rebuild that waited on the
 * pool see whether it is still current.
 */
#include "island/map/buildings/MapObject_Building_Make.h"

#include <utility>

#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/map/MapFailure.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/BuildingReward.h"
#include "player/map/MapManager.h"
#include "widgets/MessageManager.h"

namespace {

// Shared by the idle and upgrading states, so a building of level 1 or more shows the same
// production sheet in both.
void OpenMakeSheet(MapObject_Building_Make& building) {
    MapStatusActions::MainGameWait();
    MapObject_Building_Make* target = &building;
    engine::RunOwned(building.Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingMake(*target, MapStatusActions::callbackBack());
    }).Forget();
}

}  // namespace

void BuildingMakeState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    SoundManager_Click();
    // Level 0 means there is no production to show yet, so the tap leads to the repair instead.
    if (Building().BuildingValueStateData().Level < 1) {
        OpenRepair();
        return;
    }
    OpenMakeSheet(static_cast<MapObject_Building_Make&>(Building()));
}

// Below level 1 the tap shows the progress of the work. From level 1 on, the production sheet
// stays reachable during an upgrade.
void BuildingMakeState_Upgrading::ClickBuilding() {
    if (Building().BuildingValueStateData().Level < 1) {
        OpenProgress();
        return;
    }
    OpenMakeSheet(static_cast<MapObject_Building_Make&>(Building()));
}

void MapObject_Building_Make::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), true);
    // The flags are cleared for the new setting, so a collection or message from an earlier use of
    // this object cannot block its taps.
    collecting_ = false;
    telling_ = false;
    cDSystem_BuildingMake_.Init(*this);
    engine::RunOwned(Session(), [this] { return MathFinish(); }).Forget();
    // The countdown is initialised before its finish signal is connected. From then on each finish
    // runs the same catch-up as the call above.
    Keep(cDSystem_BuildingMake_.OnCDFinish.Connect([this](CDSystem& cd) { OnMakeCDFinish(cd); }));
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building_Make::SetState(eBuildingState state) {
    switch (state) {
        case eBuildingState::Idle:
            BuildingStateContext_.SetState(std::make_shared<BuildingMakeState_Idle>(*this));
            break;
        case eBuildingState::Upgrading:
            BuildingStateContext_.SetState(std::make_shared<BuildingMakeState_Upgrading>(*this));
            break;
        case eBuildingState::FinishUpgrade:
            BuildingStateContext_.SetState(std::make_shared<BuildingState_FinishUpgrade>(*this));
            break;
        default:
            // A state without a case here changes nothing and also skips the refresh of the state
            // copies.
            return;
    }
    RefreshStateCopies();
}

void MapObject_Building_Make::SetSubState(eBuilding_SubState state) {
    switch (state) {
        case eBuilding_SubState::None:
            BuildingSubStateContext_.SetState(std::make_shared<BuildingMakeSubState_None>(*this));
            break;
        case eBuilding_SubState::Making:
            BuildingSubStateContext_.SetState(std::make_shared<BuildingMakeSubState_Making>(*this));
            break;
        default:
            return;
    }
    RefreshStateCopies();
}

void MapObject_Building_Make::OnMakeCDFinish(CDSystem&) {
    engine::RunOwned(Session(), [this] { return MathFinish(); }).Forget();
}

engine::Task<void> MapObject_Building_Make::MathFinish() {
    // The product that ended and those queued behind it that ended too move to the finished list.
    if (!BuildingMakeManagerBase::AdvanceProgress(BuildingValueStateData(), engine::DateTime::UtcNow()))
        co_return;
    // The icons are rebuilt before the sub-state is decided, so the finished product shows up
    // before the next one starts counting.
    co_await SetupFinishProduct();
    // A product ID of 0 means that nothing is in production: the queue has run dry and no
    // countdown is armed.
    if (BuildingValueStateData().BuildingMakeStateData.BuildingProductProgress.ProductID == 0) {
        SetSubState(eBuilding_SubState::None);
        co_return;
    }
    co_await engine::Delay(NextProductMilliseconds);
    SetSubState(eBuilding_SubState::Making);
    // The end time is read from the record after the pause rather than before it, so a change made
    // to the queue meanwhile is respected.
    cDSystem_BuildingMake_.SetCD(
        BuildingValueStateData().BuildingMakeStateData.BuildingProductProgress.EndTime);
}

// References that have become empty are skipped, and the list is cleared so that no icon is handed
// to the pool twice.
void MapObject_Building_Make::RecoverRewards() {
    for (engine::ObjRef<BuildingReward>& reward : BuildingRewards)
        if (reward)
            PoolSystem::Recover(eBundle::MapObject, *reward);
    BuildingRewards.clear();
}

engine::Task<void> MapObject_Building_Make::SetupFinishProduct() {
    // If one rebuild holds 1 and another starts while it waits for the pool, the field becomes 2
    // and the first one stops at its next check. GetRewardItem_End and OnSessionEnd raise the
    // number too, which ends a waiting rebuild without starting a new one.
    const int generation = ++rewardGeneration_;
    RecoverRewards();
    const engine::Vector3 root = GetTransform().Position();
    for (size_t i = 0; i < BuildingValueStateData().BuildingMakeStateData.FinishProductList.size(); ++i) {
        // The random offset lies within a circle of radius 0.25, so icons of several products do
        // not all sit on one spot. With the 0.5 added below, an icon floats between 0.25 and 0.75
        // above the building's position.
        const engine::Vector2 offset = engine::Random::InsideUnitCircle() * 0.25f;
        TemplateCloneOption option;
        option.Position = {root.x + offset.x, root.y + 0.5f + offset.y, root.z};
        BuildingReward* reward = nullptr;
        try {
            reward = co_await PoolSystem::Get<BuildingReward>(eBundle::MapObject,
                                                              BuildingReward::TemplateName, option);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("MapObject_Building_Make: no reward icon (") + error.what() +
                                 ")");
            co_return;
        }
        // A later rebuild took over: this icon goes straight back.
        if (generation != rewardGeneration_) {
            PoolSystem::Recover(eBundle::MapObject, *reward);
            co_return;
        }
        // The list is fetched again after the wait because it may have become shorter. An index
        // past its end, or a product without a table row, gives item ID 0 instead of a bad read.
        const auto& finished = BuildingValueStateData().BuildingMakeStateData.FinishProductList;
        const BuildingProductionData* row =
            i < finished.size() ? TableManager::BuildingProductionTable.GetData(finished[i]) : nullptr;
        reward->SetData(row != nullptr ? row->Reward_Item_Id : 0).Forget();
        BuildingRewards.emplace_back(reward);
    }
}

void MapObject_Building_Make::OnGatedClick(const engine::ui::PointerEventData* event) {
    const std::vector<int>& finished = BuildingValueStateData().BuildingMakeStateData.FinishProductList;
    if (finished.empty()) {
        MapObject_Building::OnGatedClick(event);
        return;
    }
    // While a collection runs or the message is open the tap is swallowed; it does not reach the
    // building either.
    if (collecting_ || telling_)
        return;
    // Testing the first finished product is enough to start: with three finished and room for one,
    // the collection still runs, and GetRewardItem_End deals with the two left over.
    if (BuildingMakeManagerBase::StorageTakes(MapManager::NowMapID(), finished.front())) {
        engine::RunOwned(Session(), [this] { return GetRewardItem(false); }).Forget();
        return;
    }
    // Nothing fits: the products stay finished, the player is told why, and once the message is
    // closed the tap goes on to the building (its production sheet, or a waiting upgrade).
    const engine::ui::PointerEventData tap = event != nullptr ? *event : engine::ui::PointerEventData{};
    engine::ObjRef<MapObject_Building_Make> self = this;
    engine::LifetimeRef session = Session();
    TellStorageFull([self, session, tap] {
        // The base method is named explicitly. A call to this class's own override would find the
        // storage still full and show the message again.
        if (self && session.Alive())
            self->MapObject_Building::OnGatedClick(&tap);
    });
}

void MapObject_Building_Make::TellStorageFull(std::function<void()> closed) {
    telling_ = true;
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    engine::ObjRef<MapObject_Building_Make> self = this;
    MessageManager::Error_StorageFull([self, closed = std::move(closed)] {
        if (!self)
            return;
        // The flag is cleared before the follow-up runs, so that a tap handled from there on is
        // not held back. The follow-up may be empty, as it is when GetRewardItem_End asks for the
        // message.
        self->telling_ = false;
        if (closed)
            closed();
    }).Forget();
}

engine::Task<void> MapObject_Building_Make::GetRewardItem(bool isRepeatApi) {
    // A repeat has to pass although collecting_ is still true from the first attempt; a fresh call
    // is turned away.
    if (collecting_ && !isRepeatApi)
        co_return;
    collecting_ = true;
    engine::ObjRef<MapObject_Building_Make> self = this;
    engine::LifetimeRef session = Session();
    engine::Task<ServerAPIResult> call = IslandGameAPI::BuildingMakeManager()->GetAllFinishProduct(
        MapManager::NowMapID(), BuildingValueStateData().ID, isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    // The building may have gone or its session ended during the wait, so no member is touched
    // before this check.
    if (!self || !session.Alive())
        co_return;
    if (result.IsSuccess) {
        GetRewardItem_End();
        co_return;
    }
    MapFailure::Handle(result, [self, session] {
        if (self && session.Alive())
            engine::RunOwned(session, [target = self.Get()] { return target->GetRewardItem(true); }).Forget();
    });
}

void MapObject_Building_Make::GetRewardItem_End() {
    collecting_ = false;
    GetBuildingValueStateData();
    // Stops a rebuild still waiting for an icon, which would otherwise add to the list while it is
    // being trimmed here.
    ++rewardGeneration_;
    // The products the storage had no room for stay finished, each with its icon.
    const size_t left = BuildingValueStateData().BuildingMakeStateData.FinishProductList.size();
    // With five icons and two products left, the first three icons are played out and the last two
    // stay. The comparison keeps the unsigned subtraction from wrapping when there are fewer icons
    // than products left.
    const size_t collected = BuildingRewards.size() > left ? BuildingRewards.size() - left : 0;
    if (collected > 0)
        SoundManager::Instance().PlaySound(eSound::SE_Unlock1);
    for (size_t i = 0; i < collected; ++i) {
        // The copied reference keeps the icon reachable for the recovery after its hit action,
        // since its entry in the list is erased below.
        engine::ObjRef<BuildingReward> icon = BuildingRewards[i];
        if (!icon)
            continue;
        icon->HitAction([icon] {
                if (icon)
                    PoolSystem::Recover(eBundle::MapObject, *icon);
            })
            .Forget();
    }
    BuildingRewards.erase(BuildingRewards.begin(),
                          BuildingRewards.begin() + static_cast<std::ptrdiff_t>(collected));
    if (left > 0)
        TellStorageFull(nullptr);
}

void MapObject_Building_Make::OnSessionEnd() {
    MapObject_Building::OnSessionEnd();
    cDSystem_BuildingMake_.CDStateContext_.SetState(nullptr);
    // Raised so that a rebuild resuming after the session's end returns its icon to the pool
    // instead of listing it.
    ++rewardGeneration_;
    RecoverRewards();
}

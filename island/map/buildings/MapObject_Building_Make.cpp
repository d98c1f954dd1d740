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
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/BuildingReward.h"
#include "player/map/MapManager.h"
#include "widgets/MessageManager.h"

void MapObject_Building_Make::OpenKindSheet() {
    MapStatusActions::MainGameWait();
    MapObject_Building_Make* target = this;
    engine::RunOwned(Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingMake(*target, MapStatusActions::callbackBack());
    }).Forget();
}

void MapObject_Building_Make::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), true);
    collecting_ = false;
    telling_ = false;
    cDSystem_BuildingMake_.Init(*this);
    engine::RunOwned(Session(), [this] { return MathFinish(); }).Forget();
    Keep(cDSystem_BuildingMake_.OnCDFinish.Connect([this](CDSystem& cd) { OnMakeCDFinish(cd); }));
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building_Make::OnMakeCDFinish(CDSystem&) {
    engine::RunOwned(Session(), [this] { return MathFinish(); }).Forget();
}

engine::Task<void> MapObject_Building_Make::MathFinish() {
    // The product that ended and those queued behind it that ended too move to the finished list.
    if (!BuildingMakeManagerBase::AdvanceProgress(BuildingValueStateData(), engine::DateTime::UtcNow()))
        co_return;
    co_await SetupFinishProduct();
    if (BuildingValueStateData().BuildingMakeStateData.BuildingProductProgress.ProductID == 0) {
        SetSubState(eBuilding_SubState::None);
        co_return;
    }
    co_await engine::Delay(NextProductMilliseconds);
    SetSubState(eBuilding_SubState::Making);
    cDSystem_BuildingMake_.SetCD(
        BuildingValueStateData().BuildingMakeStateData.BuildingProductProgress.EndTime);
}

void MapObject_Building_Make::RecoverRewards() {
    for (engine::ObjRef<BuildingReward>& reward : BuildingRewards)
        if (reward)
            PoolSystem::Recover(eBundle::MapObject, *reward);
    BuildingRewards.clear();
}

engine::Task<void> MapObject_Building_Make::SetupFinishProduct() {
    const int generation = ++rewardGeneration_;
    RecoverRewards();
    const engine::Vector3 root = GetTransform().Position();
    for (size_t i = 0; i < BuildingValueStateData().BuildingMakeStateData.FinishProductList.size(); ++i) {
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
    if (collecting_ || telling_)
        return;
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
        self->telling_ = false;
        if (closed)
            closed();
    }).Forget();
}

engine::Task<void> MapObject_Building_Make::GetRewardItem(bool isRepeatApi) {
    return MapRequest::Run<MapObject_Building_Make>(
        *this, collecting_, isRepeatApi,
        [this, isRepeatApi] {
            return IslandGameAPI::BuildingMakeManager()->GetAllFinishProduct(
                MapManager::NowMapID(), BuildingValueStateData().ID, isRepeatApi);
        },
        [this] { GetRewardItem_End(); },
        [](MapObject_Building_Make& building) { return building.GetRewardItem(true); });
}

void MapObject_Building_Make::GetRewardItem_End() {
    collecting_ = false;
    GetBuildingValueStateData();
    ++rewardGeneration_;
    // The products the storage had no room for stay finished, each with its icon.
    const size_t left = BuildingValueStateData().BuildingMakeStateData.FinishProductList.size();
    const size_t collected = BuildingRewards.size() > left ? BuildingRewards.size() - left : 0;
    if (collected > 0)
        SoundManager::Instance().PlaySound(eSound::SE_Unlock1);
    for (size_t i = 0; i < collected; ++i) {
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
    ++rewardGeneration_;
    RecoverRewards();
}

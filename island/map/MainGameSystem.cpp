/*
 * Runs the island from entry to the return to the lobby. Start launches Init, a numbered chain
 * that loads the layout, fills the map with objects, opens the HUD and ends in CheckMainProgress,
 * which sets Status to Show, the state ClickBack requires. Several loaders read mapData_, so
 * LoadMapData has to come first. A std::exception in the chain goes to StartupFailed and from
 * there to a notice that leads out. The two ways out are static and look the scene up through
 * ExistingInstance, so they also cope with there being none.
 */
#include "island/map/MainGameSystem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/pool/PoolSystem.h"
#include "core/presentation/SceneBgObj.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/base/BaseManagerBase.h"
#include "island/map/MapGameAPI.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/buildings/MapObject_Building_Campfire.h"
#include "island/map/buildings/MapObject_Building_Lookout.h"
#include "island/map/buildings/MapObject_Building_Make.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/buildings/MapObject_Building_WorkPlace.h"
#include "island/map/camera/CameraManager.h"
#include "island/map/markers/MapObject_ActivityTask.h"
#include "island/map/markers/MapObject_DramaPoint.h"
#include "island/map/markers/MapObject_DramaPoint_Random.h"
#include "island/map/markers/MapObject_GameTask.h"
#include "island/map/markers/MapObject_HuntArea.h"
#include "island/map/markers/MapObject_MissionPoint.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/services/PlayerServices.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

// The server bounds a building popup's batch by the longest visit.
static_assert(MainGameSystem::StayHour == BaseManagerBase::IslandStayHours);

namespace {

// One step of the start-up that could not finish.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns an empty answer of the pool into an exception, so the loaders never store null. Init
// catches it together with its step number: a missing building template is reported as step 4 with
// the template's name.
template <typename T>
engine::Task<T*> GetMapObject(const char* templateName) {
    T* object = co_await PoolSystem::Get<T>(eBundle::MapObject, templateName, {});
    if (object == nullptr)
        throw StartupError(std::string("no map object ") + templateName);
    co_return object;
}

}  // namespace

void MainGameSystem::Awake() {
    SetInstance(this);
}

void MainGameSystem::Start() {
    // The island draws its own background: the persistent one waits behind the island's camera.
    if (SceneBgObj* background = SceneBgObj::ExistingInstance())
        background->GetGameObject().SetActive(false);
    engine::RunOwned(Lifetime(), [this] { return Init(); }).Forget();
    SetStayTime();
}

void MainGameSystem::OnDestroy() {
    if (SceneBgObj* background = SceneBgObj::ExistingInstance())
        background->GetGameObject().SetActive(true);
    // Clears the instance only when it is still this one, so a controller that has registered
    // itself in the meantime isn't wiped out.
    if (ExistingInstance() == this)
        SetInstance(nullptr);
}

void MainGameSystem::Update() {
    if (engine::Input::BackPressed())
        ClickBack();
#if BRIM_DEVELOPMENT
    if (engine::Input::GetKeyDown(engine::KeyCode::A))
        TestShow();
#endif
    MathStayTime();
}

void MainGameSystem::SetStayTime() {
    DateTimeStayEnd = engine::DateTime::UtcNow().AddHours(StayHour);
    stayNoticeShown_ = false;
}

void MainGameSystem::MathStayTime() {
    // MinValue stands for a limit that is not set. Without this test it would lie in the past and
    // raise the notice at once.
    if (stayNoticeShown_ || DateTimeStayEnd == engine::DateTime::MinValue())
        return;
    if (engine::DateTime::UtcNow() < DateTimeStayEnd)
        return;
    // Set before the notice is raised, because Update calls this method every frame and would
    // otherwise raise another notice each time.
    stayNoticeShown_ = true;
    MessageManager::NoticeMessage(LocalizationTable::UI, StayTooLongKey, [] { ForceBackToLobby(); });
}

// The step number is raised ahead of each piece of work, so the catch block knows which one threw.
// Steps 3 to 7 take the layout by reference and hold it across their awaits, so mapData_ must stay
// alive and unchanged until they are done.
engine::Task<void> MainGameSystem::Init() {
    int step = 0;
    try {
        step = 1;
        co_await LoadMapData();
        step = 2;
        // The island's festival countdown belongs to the festival rules, which make it on first use.
        step = 3;
        MapObject_Areas = co_await LoadArea(*mapData_);
        step = 4;
        MapObject_Buildings = co_await LoadBuilding(*mapData_);
        step = 5;
        MapObject_HuntAreas = co_await LoadHuntArea(*mapData_);
        step = 6;
        MapObject_DramaPoints = co_await LoadDramaPoint(*mapData_);
        step = 7;
        MapObject_GameTasks = co_await LoadGameTask(*mapData_);
        step = 8;
        // Not awaited, so opening the HUD doesn't hold up the markers of steps 9 to 11.
        engine::RunOwned(Lifetime(), [this] { return ShowUI(); }).Forget();
        step = 9;
        MapObject_MissionPoints = co_await LoadMissionPoint();
        step = 10;
        MapObject_DramaPoint_Randoms = co_await LoadDramaPoint_Random();
        step = 11;
        MapObject_ActivityTasks = co_await LoadActivityTask();
        step = 12;
        ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::Main, true, true);
        step = 13;
        SetEnterMapTime();
        step = 14;
        // The persistent background was hidden in Start, so the picture set here is for its return
        // in OnDestroy.
        if (SceneBgObj* background = SceneBgObj::ExistingInstance())
            background->SwitchBgPicture(0, true);
        step = 15;
        co_await engine::Delay(EntryPauseMilliseconds);
        step = 16;
        // The level-up callback may come after the scene is gone, so it goes through an ObjRef and
        // does nothing when the object no longer exists.
        engine::ObjRef<MainGameSystem> self = this;
        co_await MapManager::CheckShowLevelUp(MapManager::NowMapID(), [self] {
            if (self)
                self->CheckMainProgress();
        });
    } catch (const std::exception& error) {
        StartupFailed(step, error.what());
    }
}

// Status Hide makes ClickBack ignore the back key, so the player leaves through the notice, whose
// callback forces the way back. The step is kept in failedStep_ as well as logged.
void MainGameSystem::StartupFailed(int step, const std::string& reason) {
    failedStep_ = step;
    Status = eUIStatus::Hide;
    engine::Log::Error("MainGameSystem: start-up step " + std::to_string(step) + " failed: " + reason);
    MessageManager::NoticeMessage(LocalizationTable::UI, NotLoadedKey, [] { ForceBackToLobby(); });
}

// Last part of the start-up. The story is checked before Status turns to Show, and
// startupFinished_ follows. A scene destroyed while waiting for the callback sets neither and
// starts no dialogue.
void MainGameSystem::CheckMainProgress() {
    engine::ObjRef<MainGameSystem> self = this;
    LocalSaveDataSystem::MainProgressNextMap([self] {
        if (!self)
            return;
        IslandMapPorts::Story()->CheckAllDailogue(MapManager::NowMapID());
        self->Status = eUIStatus::Show;
        self->startupFinished_ = true;
        engine::Log::Message(EnteredLine);
    });
}

void MainGameSystem::SetEnterMapTime() {
    // The live record is changed in place: replacing it would replace the building records the map
    // objects read.
    MapManager::GetMapValueStateData(MapManager::NowMapID()).EnterMapTime = engine::DateTime::UtcNow();
}

// Treats its two assets differently: without a layout nothing can be placed, so that throws and
// ends the start-up, while a background that fails to load gives a warning and the island goes on
// without it.
engine::Task<void> MainGameSystem::LoadMapData() {
    const int mapID = MapManager::NowMapID();
    mapData_ = MapDataSystem::Instance().GetMapData(mapID);
    if (mapData_ == nullptr)
        throw StartupError("no layout for island " + std::to_string(mapID));
    const std::string name = BackgroundPrefix + std::to_string(mapData_->MapBackgroundID);
    std::shared_ptr<const engine::Sprite> background;
    try {
        background = co_await ResourceStation::LoadAsset<engine::Sprite>(eBundle::MapBg, name, ".jpg");
    } catch (const std::exception& error) {
        engine::Log::Warning("MainGameSystem: no background " + name + " (" + error.what() + ")");
    }
    if (SpriteRendererMapBg && background)
        SpriteRendererMapBg->SetSprite(std::move(background));
}

// Places the areas one at a time and waits for each SetData before fetching the next, so the list
// keeps the layout's order.
engine::Task<std::vector<engine::ObjRef<MapObject_Area>>> MainGameSystem::LoadArea(const ::MapData& mapData) {
    std::vector<engine::ObjRef<MapObject_Area>> list;
    for (const auto& [id, setting] : mapData.AreaSettings) {
        MapObject_Area* area = co_await GetMapObject<MapObject_Area>(MapObject_Area::TemplateName);
        co_await area->SetData(setting);
        list.emplace_back(area);
    }
    co_return list;
}

// The kitchen shares the make template with house, farmland and barn, although WorkPlaceRules
// counts it among the workplaces. Types without a case, Institute among them, get the plain
// building template, so a type with an object of its own needs a case here.
const char* MainGameSystem::BuildingTemplateName(int buildingType) {
    switch (buildingType) {
        case BuildingSetting::Type_House:
        case BuildingSetting::Type_Farmland:
        case BuildingSetting::Type_Barn:
        case BuildingSetting::Type_KitchenPlus:
            return MapObject_Building_Make::TemplateName;
        case BuildingSetting::Type_Campfire:
            return MapObject_Building_Campfire::TemplateName;
        case BuildingSetting::Type_MeetingPlace:
            return MapObject_Building_MeetingPlace::TemplateName;
        case BuildingSetting::Type_Lookout:
            return MapObject_Building_Lookout::TemplateName;
        case BuildingSetting::Type_WorkPlace:
            return MapObject_Building_WorkPlace::TemplateName;
        case BuildingSetting::Type_MachineWorkPlace:
            return MapObject_Building_MachineWorkPlace::TemplateName;
        default:
            return MapObject_Building::TemplateName;
    }
}

// Five types depend on a switch in LocalSaveDataSystem. A type without a case counts as open, so a
// new one that should start closed has to be added here.
bool MainGameSystem::BuildingTypeOpen(int buildingType) {
    switch (buildingType) {
        case BuildingSetting::Type_House:
            return LocalSaveDataSystem::Enable_BuildingHouse();
        case BuildingSetting::Type_Campfire:
            return LocalSaveDataSystem::Enable_BuildingCampfire();
        case BuildingSetting::Type_Farmland:
            return LocalSaveDataSystem::Enable_BuildingFarmland();
        case BuildingSetting::Type_Lookout:
            return LocalSaveDataSystem::Enable_BuildingLookout();
        case BuildingSetting::Type_Institute:
            return LocalSaveDataSystem::Enable_BuildingInstitute();
        default:
            return true;
    }
}

// Covers three of the five types that BuildingTypeOpen can close; Lookout and Institute answer
// false here even while they are closed.
bool MainGameSystem::BuildingTypeOpensLater(int buildingType) {
    return buildingType == BuildingSetting::Type_House || buildingType == BuildingSetting::Type_Campfire ||
           buildingType == BuildingSetting::Type_Farmland;
}

engine::Task<std::vector<engine::ObjRef<MapObject_Building>>> MainGameSystem::LoadBuilding(
    const ::MapData& mapData) {
    std::vector<engine::ObjRef<MapObject_Building>> list;
    for (const auto& [id, setting] : mapData.BuildingSettings) {
        MapObject_Building* building =
            co_await GetMapObject<MapObject_Building>(BuildingTemplateName(setting.BuildingType));
        building->SetData(setting);
        // A closed type is still placed and listed; it is just marked, after SetData has given it
        // its setting.
        if (!BuildingTypeOpen(setting.BuildingType))
            building->SetNotOpen();
        list.emplace_back(building);
    }
    co_return list;
}

engine::Task<std::vector<engine::ObjRef<MapObject_HuntArea>>> MainGameSystem::LoadHuntArea(
    const ::MapData& mapData) {
    std::vector<engine::ObjRef<MapObject_HuntArea>> list;
    for (const auto& [id, setting] : mapData.HuntAreaSetting) {
        if (setting.Hide)
            continue;
        MapObject_HuntArea* marker =
            co_await GetMapObject<MapObject_HuntArea>(MapObject_HuntArea::TemplateName);
        co_await marker->SetData(setting);
        list.emplace_back(marker);
    }
    co_return list;
}

engine::Task<std::vector<engine::ObjRef<MapObject_DramaPoint>>> MainGameSystem::LoadDramaPoint(
    const ::MapData& mapData) {
    std::vector<engine::ObjRef<MapObject_DramaPoint>> list;
    std::shared_ptr<IIslandStory> story = IslandMapPorts::Story();
    for (const auto& [id, setting] : mapData.DramaPointSettings) {
        // A point whose dialogue has been read is not placed again on a later entry. The story
        // port is fetched once before the loop and kept across the awaits by the shared pointer.
        if (story->IsReadedMapEventPoint(setting.DialogueID))
            continue;
        MapObject_DramaPoint* point =
            co_await GetMapObject<MapObject_DramaPoint>(MapObject_DramaPoint::TemplateName);
        point->SetData(setting);
        list.emplace_back(point);
    }
    co_return list;
}

engine::Task<std::vector<engine::ObjRef<MapObject_GameTask>>> MainGameSystem::LoadGameTask(
    const ::MapData& mapData) {
    std::vector<engine::ObjRef<MapObject_GameTask>> list;
    // With the feature switched off the answer is an empty list, not an error, and the start-up
    // goes on.
    if (!LocalSaveDataSystem::Enable_GameTasks())
        co_return list;
    for (const auto& [id, point] : mapData.GameTaskPointSettings) {
        if (PlayerInfoManager::HaveFinishGameTaskList(point.GameTaskID))
            continue;
        // The layout may name a task that the table lacks; such a point is skipped before an
        // object is taken from the pool.
        if (!TableManager::GameTaskTable.Contain(point.GameTaskID))
            continue;
        MapObject_GameTask* marker =
            co_await GetMapObject<MapObject_GameTask>(MapObject_GameTask::TemplateName);
        co_await marker->SetData(point);
        list.emplace_back(marker);
    }
    co_return list;
}

// Which missions get a marker, and where, comes from the mission rules and not from the layout.
// Each marker is positioned first and then receives its own copy of the mission record, moved into
// SetData.
engine::Task<std::vector<engine::ObjRef<MapObject_MissionPoint>>> MainGameSystem::LoadMissionPoint() {
    std::vector<engine::ObjRef<MapObject_MissionPoint>> list;
    const int mapID = MapManager::NowMapID();
    for (const IMissionRules::MissionPointPlace& place :
         PlayerServices::Missions()->MissionPointsToPlace(mapID)) {
        MapObject_MissionPoint* marker =
            co_await GetMapObject<MapObject_MissionPoint>(MapObject_MissionPoint::TemplateName);
        marker->GetTransform().SetPosition({place.Pos.x, place.Pos.y, 0.0f});
        ::MissionValueStateData record =
            MapGameAPI::MissionPointManager()->MissionPointManager_Getter().GetMissionValueStateData(
                mapID, place.MissionID);
        co_await marker->SetData(std::move(record));
        list.emplace_back(marker);
    }
    co_return list;
}

// The places come from the story port. Each record is built here from the place's id and area
// point, so its other fields keep what the constructor gave them.
engine::Task<std::vector<engine::ObjRef<MapObject_DramaPoint_Random>>>
MainGameSystem::LoadDramaPoint_Random() {
    std::vector<engine::ObjRef<MapObject_DramaPoint_Random>> list;
    if (!LocalSaveDataSystem::Enable_DramaPointRandom() || mapData_ == nullptr)
        co_return list;
    for (const IIslandStory::RandomDramaPlace& place :
         IslandMapPorts::Story()->RandomDramaPlaces(MapManager::NowMapID())) {
        MapObject_DramaPoint_Random* point =
            co_await GetMapObject<MapObject_DramaPoint_Random>(MapObject_DramaPoint_Random::TemplateName);
        point->GetTransform().SetPosition({place.Pos.x, place.Pos.y, 0.0f});
        ::DramaRandomValueStateData record(place.ID);
        record.AreaPointID = place.AreaPointID;
        point->SetData(std::move(record));
        list.emplace_back(point);
    }
    co_return list;
}

engine::Task<std::vector<engine::ObjRef<MapObject_ActivityTask>>> MainGameSystem::LoadActivityTask() {
    std::vector<engine::ObjRef<MapObject_ActivityTask>> list;
    const int mapID = MapManager::NowMapID();
    for (const std::string& id : TableManager::ActivityTaskTable.ListID()) {
        const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(id);
        // The table can hold rows of other islands, so they are dropped before the finished tasks
        // are looked up: with rows for islands 1, 1 and 2 and the player on 1, two rows go on.
        if (row == nullptr || row->Mapid != mapID)
            continue;
        if (PlayerInfoManager::HaveFinishGameTaskList(id)) {
            engine::Log::Message(id + "已過關");
            continue;
        }
        MapObject_ActivityTask* marker =
            co_await GetMapObject<MapObject_ActivityTask>(MapObject_ActivityTask::TemplateName);
        co_await marker->SetData(id);
        list.emplace_back(marker);
    }
    co_return list;
}

// Hands the HUD two callbacks that switch the map off and on around a full-screen view. They hold
// an ObjRef because the HUD may call them after this object is destroyed.
engine::Task<void> MainGameSystem::ShowUI() {
    engine::ObjRef<MainGameSystem> self = this;
    co_await IslandMapPorts::Hud()->ShowUI(
        [self] {
            if (self)
                self->SceneFadeOut();
        },
        [self] {
            if (self)
                self->SceneFadeIn();
        });
}

engine::Task<void> MainGameSystem::HideUI() {
    if (Status == eUIStatus::Hide)
        co_return;
    Status = eUIStatus::Hide;
    IslandMapPorts::Hud()->HideUI();
}

// Disables the island camera as well as the HUD, so SceneFadeIn has to follow or the map stays
// undrawn.
void MainGameSystem::SceneFadeOut() {
    if (SceneCamera)
        SceneCamera->SetEnabled(false);
    IslandMapPorts::Hud()->HideForFullScreen();
}

void MainGameSystem::SceneFadeIn() {
    if (SceneCamera)
        SceneCamera->SetEnabled(true);
    IslandMapPorts::Hud()->ShowAfterFullScreen();
}

void MainGameSystem::ClickBack() {
    UIStation* station = UIStation::ExistingInstance();
    // Back is ignored while a popup is open, and also when Status is not Show, as after a failed
    // start-up or once HideUI has run.
    if ((station != nullptr && station->IsAnyPopupShow()) || Status != eUIStatus::Show)
        return;
    IslandMapPorts::Hud()->ClickBackMainLobby();
}

void MainGameSystem::TestShow() {
    IslandMapPorts::Hud()->ShowPlayerMissions();
}

// Saves whether or not the server is in use, unlike ForceBackToLobby, and doesn't ask for the data
// to be fetched again.
void MainGameSystem::BackToLobby() {
    SaveDataSystem::Instance().Save();
    if (MainGameSystem* scene = ExistingInstance())
        scene->HideUI().Forget();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
}

// Reached from the stay notice, a failed start-up and MainGameIslandExit, so the scene may be half
// loaded or absent; station and scene are therefore tested for null.
void MainGameSystem::ForceBackToLobby() {
    LocalSaveDataSystem::IsNeedReFetchData = true;
    // Local mode has no server copy to fetch again: what the island changed is written first.
    if (!BaseSetting::Instance().useServerAPI)
        SaveDataSystem::Instance().Save();
    // Popups are closed without their callbacks, which could otherwise act on an island that is
    // being left.
    if (UIStation* station = UIStation::ExistingInstance())
        station->HideAllPopup_NoCallBack();
    if (MainGameSystem* scene = ExistingInstance())
        scene->HideUI().Forget();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
}

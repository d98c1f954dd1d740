#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/base/SingletonMono.h"
#include "data/map/MapData.h"
#include "engine/core/ObjRef.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "ui/station/eUIStatus.h"

class CameraManager;
class MapObject_ActivityTask;
class MapObject_Area;
class MapObject_Building;
class MapObject_DramaPoint;
class MapObject_DramaPoint_Random;
class MapObject_GameTask;
class MapObject_HuntArea;
class MapObject_MissionPoint;

// The controller of the island scene (MainGame), the scene the lobby switches to when the player visits
// the island MapManager::NowMapID. Its start-up turns the island's layout and saved state into map
// objects kept in one list per kind, opens the heads-up screens, plays the island music, shows a
// pending level-up, advances the tutorial and queues the due dialogues, and only then lets the map
// objects take taps. It owns the scene's input status, answers the back key, limits a visit to three
// hours and returns to the lobby when a map object gives up after a failed call.
//
// Status: Hide from creation until the start-up ends and after HideUI; Show once taps are taken; Wait
// while a map object's or a heads-up screen's popup is open over the island.
class MainGameSystem : public SingletonMono<MainGameSystem> {
public:
    static constexpr int StayHour = 3;
    // The pause of the start-up before the level-up and the tutorial (scaled game time).
    static constexpr double EntryPauseMilliseconds = 500.0;
    static constexpr const char* StayTooLongKey = "Error_StayTooLong";
    // The notice of a start-up that could not finish.
    static constexpr const char* NotLoadedKey = "Error_IslandNotLoaded";
    static constexpr const char* EnteredLine = "MainGame scene entered";
    // Asset group MapBg: "BG_<MapBackgroundID>.jpg".
    static constexpr const char* BackgroundPrefix = "BG_";

    eUIStatus Status = eUIStatus::Hide;
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererMapBg;
    engine::ObjRef<::CameraManager> cameraManager;
    // The camera that renders the island; off while a full screen covers it.
    engine::ObjRef<engine::Camera> SceneCamera;
    engine::DateTime DateTimeStayEnd = engine::DateTime::MinValue();

    std::vector<engine::ObjRef<MapObject_Area>> MapObject_Areas;
    std::vector<engine::ObjRef<MapObject_Building>> MapObject_Buildings;
    std::vector<engine::ObjRef<MapObject_HuntArea>> MapObject_HuntAreas;
    std::vector<engine::ObjRef<MapObject_DramaPoint>> MapObject_DramaPoints;
    std::vector<engine::ObjRef<MapObject_GameTask>> MapObject_GameTasks;
    std::vector<engine::ObjRef<MapObject_MissionPoint>> MapObject_MissionPoints;
    std::vector<engine::ObjRef<MapObject_DramaPoint_Random>> MapObject_DramaPoint_Randoms;
    std::vector<engine::ObjRef<MapObject_ActivityTask>> MapObject_ActivityTasks;

    ::CameraManager* GetCameraManager() const { return cameraManager.Get(); }
    // The scene's pointer events (simulated taps are built on it).
    static engine::EventSystem* GetEventSystem() { return engine::EventSystem::Current(); }
    // The layout of the island shown; null until the first start-up step found it.
    const ::MapData* GetMapData() const { return mapData_; }
    // Whether the start-up ran to its end (taps are taken from then on).
    bool StartupFinished() const { return startupFinished_; }
    // The start-up step that failed (0 when none did).
    int FailedStep() const { return failedStep_; }

    // Opens the heads-up screens (not awaited by any caller).
    engine::Task<void> ShowUI();
    // Status Hide and the heads-up screens hidden; nothing when the status is Hide already.
    engine::Task<void> HideUI();
    // Leaves the island for the lobby at once: the re-fetch flag set, the save written in local mode,
    // every popup hidden without its close callback, HideUI and the switch. The give-up action of every
    // failure on the map and of the stay limit; it works with no island scene as well.
    static void ForceBackToLobby();
    // The plain way back: the save written, HideUI and the switch to the lobby.
    static void BackToLobby();
    // The heads-up screens' hooks around a full screen shown over the island.
    void SceneFadeOut();
    void SceneFadeIn();
    // The back key: the feature bar's way back to the lobby, only while the map takes taps and no popup
    // is shown.
    void ClickBack();
    // Debug key A (development builds): the player-missions screen.
    void TestShow();

    // Start-up steps.
    void SetStayTime();
    void CheckMainProgress();
    void SetEnterMapTime();
    engine::Task<void> Init();

    // Loaders (each result replaces its list).
    engine::Task<void> LoadMapData();
    engine::Task<std::vector<engine::ObjRef<MapObject_Area>>> LoadArea(const ::MapData& mapData);
    engine::Task<std::vector<engine::ObjRef<MapObject_Building>>> LoadBuilding(const ::MapData& mapData);
    engine::Task<std::vector<engine::ObjRef<MapObject_HuntArea>>> LoadHuntArea(const ::MapData& mapData);
    engine::Task<std::vector<engine::ObjRef<MapObject_DramaPoint>>> LoadDramaPoint(const ::MapData& mapData);
    engine::Task<std::vector<engine::ObjRef<MapObject_GameTask>>> LoadGameTask(const ::MapData& mapData);
    engine::Task<std::vector<engine::ObjRef<MapObject_MissionPoint>>> LoadMissionPoint();
    engine::Task<std::vector<engine::ObjRef<MapObject_DramaPoint_Random>>> LoadDramaPoint_Random();
    engine::Task<std::vector<engine::ObjRef<MapObject_ActivityTask>>> LoadActivityTask();

    // The building template of a layout type ("MapObject_Building_Make" for 0, 4, 5 and 9, ...).
    static const char* BuildingTemplateName(int buildingType);
    // Whether the device-local profile opens buildings of the type (the tutorial's gates).
    static bool BuildingTypeOpen(int buildingType);
    // Whether a later step of the tutorial opens buildings of a type it keeps closed.
    static bool BuildingTypeOpensLater(int buildingType);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Logs the failed step, shows the notice and returns to the lobby when it closes.
    void StartupFailed(int step, const std::string& reason);
    void MathStayTime();

    const ::MapData* mapData_ = nullptr;
    bool stayNoticeShown_ = false;
    bool startupFinished_ = false;
    int failedStep_ = 0;
};

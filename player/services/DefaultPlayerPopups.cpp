#include "player/services/DefaultPlayerPopups.h"

#include "core/scenes/BRIMSceneManager.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"

engine::Task<void> DefaultPlayerPopups::ShowMapLevelUp(int newLevel, Action hideCallBack) {
    LogDefaultService("PopupUI_MapLevelUp.Show " + std::to_string(newLevel));
    if (hideCallBack)
        hideCallBack();
    co_return;
}

void DefaultPlayerPopups::DoError(int failCode, const std::string& failMessage, Action /*repeat*/,
                                  Action continuation) {
    LogDefaultService("IAPIErrorStrategy.DoError " + std::to_string(failCode) + " " + failMessage);
    if (continuation)
        continuation();
}

void DefaultPlayerPopups::ForceBackToLobby() {
    LogDefaultService("MainGameSystem.ForceBackToLobby");
    LocalSaveDataSystem::IsNeedReFetchData = true;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
}

/*
 * Opens one tool scene the first time the title is the active scene. Install passes on the chart
 * folder and the paths file before it adds the frame hook, so both are in place when a tool scene
 * loads. When both tools are asked for, the chart test wins.
 */
#include "app/DevelopmentTools.h"

#include <string>

#include "engine/base/FrameHooks.h"
#include "engine/core/SceneManager.h"
#include "rhythm/MGSysteam.h"
#include "tools/dev/minimap/Main_MiniMapPointEditTool.h"
#include "tools/dev/minimap/MiniMapAidScene.h"
#include "tools/dev/patterntest/Main_PatternTest.h"
#include "tools/dev/patterntest/PatternTestScene.h"

namespace brim {

DevelopmentTools::DevelopmentTools(const AppOptions& options) : options_(options) {}

DevelopmentTools::~DevelopmentTools() {
    if (hookId_ >= 0)
        engine::FrameHooks::Remove(hookId_);
}

void DevelopmentTools::Install() {
    if (!options_.chartFolder.empty())
        YuxMusicGameEditor::Main_PatternTest::SetBaseFolder(options_.chartFolder);
    if (!options_.miniMapFile.empty())
        Main_MiniMapPointEditTool::SetPathFile(options_.miniMapFile);
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { OpenFromTitle(); });
}

void DevelopmentTools::OpenFromTitle() {
    // The hook keeps running after the load; without the flag, a return to the title would open
    // the tool again.
    if (opened_ || engine::SceneManager::ActiveSceneName() != "Title")
        return;
    opened_ = true;
    if (options_.chartTest) {
        MGSysteam::SongID = *options_.chartTest;
        engine::SceneManager::LoadScene(std::string(YuxMusicGameEditor::PatternTestScene::SceneName));
    } else if (options_.miniMapAid) {
        engine::SceneManager::LoadScene(std::string(MiniMapAidScene::SceneName));
    }
}

}  // namespace brim

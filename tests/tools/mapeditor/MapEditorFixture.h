#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/localization/StringTables.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/scene/MapEditorSetup.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"

namespace mapeditor_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The store alone, over a layout folder of the test's own, with the sample content's tables.
class StoreFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "mapeditor");
        MapDataEditorSystem::SetLayoutFolder(folder / "layouts");
        StringTables::Select(2);
    }

    // The sample island as layout document `id` in the layout folder.
    void CopySample(int id = 0) {
        WriteFile(MapDataEditorSystem::FilePath(id),
                  ReadFile(std::filesystem::path(BRIM_CONTENT_DIR) / "TextAsset/MapData_0.json"));
    }

    std::filesystem::path folder;
};

// The whole editor scene as brim_mapeditor runs it (headless, 1920 x 1080, English), over a copy of
// the sample layout 0 in a folder of the test's own.
class EditorFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        BeforeBoot();
        engine::AssetCatalogue::ResetMain();
        engine::DataFolder::SetOverride(folder / "data");
        MapEditorSetup::RegisterWithGame();
        CopySample(0);
        ASSERT_TRUE(engine::SceneManager::LoadScene(MapEditorSetup::SceneName));
        ASSERT_TRUE(StepUntil([] {
            MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance();
            return controller != nullptr && controller->ScreensOpen();
        }));
        StepFrame();
    }
    // Runs before the editor starts: fixed-width text for exact layouts.
    virtual void BeforeBoot() { engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>()); }

    void TearDown() override {
        engine::HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    static UIStation& Station() { return UIStation::Instance(); }
    static MainUI_MapEdit_View& View() { return *Station().FindMainUI<MainUI_MapEdit_View>(); }
    static MainUI_MapEdit_MapBase& Toolbar() { return *Station().FindMainUI<MainUI_MapEdit_MapBase>(); }
    static MainUI_MapEdit_Edit& Host() { return *Station().FindMainUI<MainUI_MapEdit_Edit>(); }
    static MapEditorMainSystem& Controller() { return *MapEditorMainSystem::ExistingInstance(); }

    // Loads layout `id` through the toolbar and lets the layers build.
    void LoadLayout(int id = 0) {
        Toolbar().InputFieldMapID->SetTextWithoutNotify(std::to_string(id));
        Toolbar().ClickLoad();
        StepFrames(2);
    }
    void Mode(eMapEditKind kind) {
        Toolbar().DropdownEditMode->SetValue(KindIndex(kind));
        StepFrame();
    }
    // A canvas point (the centre is 0, 0; y up) as a screen point of the 1920 x 1080 headless screen.
    static engine::Vector2 Screen(engine::Vector2 canvas) { return {960.0f + canvas.x, 540.0f + canvas.y}; }
    // A map point as a screen point with the camera at its start (100 pixels a unit).
    static engine::Vector2 ScreenOfMap(engine::Vector2 map) { return Screen(map * 100.0f); }

    // The last tip shown (after the frame that shows it).
    std::string LastTip() {
        StepFrame();
        PopupUI_MapEditor_Tips* tips = Station().FindPopup<PopupUI_MapEditor_Tips>();
        return tips != nullptr ? tips->LastTips() : std::string();
    }
    // A finger drag that starts on `from`: the drag begins 12 pixels to the right (past the drag
    // threshold) and goes on by `by` from there, over a few frames.
    void Drag(engine::Vector2 from, engine::Vector2 by, int fingerId = 0) {
        BeginTouch(from, fingerId);
        StepFrame();
        const engine::Vector2 start = from + engine::Vector2{12.0f, 0.0f};
        MoveTouch(start, fingerId);
        StepFrame();
        for (int step = 1; step <= 4; ++step) {
            MoveTouch(start + by * (static_cast<float>(step) / 4.0f), fingerId);
            StepFrame();
        }
        EndTouch(start + by, fingerId);
        StepFrames(2);
    }
};

}  // namespace mapeditor_test

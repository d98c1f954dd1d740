// The mini-map point aid: it edits on the geometry of the game's mini-map, paths load by point count
// and path id, arrow keys move the selected point in steps of 10 with a repeat that quickens, and a
// save writes every path to the aid's file, which the next run reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/localization/StringTables.h"
#include "core/settings/MiniMapPosSetting.h"
#include "engine/core/KeyCode.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "screens/character/GroupWorkMap.h"
#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/minimap/Main_MiniMapPointEditTool.h"
#include "tools/dev/minimap/MiniMapAidScene.h"
#include "tools/dev/minimap/WorkMapEditView.h"

namespace {

// Every test starts from a folder of its own in which the path file does not exist yet, so what a
// test finds in that file was put there by the tool or by the test itself.
class MiniMapAidTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        StringTables::Select(0);
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "minimap-aid");
        file = folder / "MiniMapPosSetting.json";
        // The tool keeps this path as static state, and building the scene already uses it. It has
        // to be set before Open, or the scene would work on whatever path was set before.
        Main_MiniMapPointEditTool::SetPathFile(file);
    }
    void TearDown() override {
        // An empty path takes the test's file back out of the static setting, which would
        // otherwise outlive this test.
        Main_MiniMapPointEditTool::SetPathFile({});
        HeadlessFixture::TearDown();
    }
    // This is not part of SetUp, so that a test can put a file in place before the scene first
    // looks for one, as the last test does.
    void Open() {
        built = MiniMapAidScene::Build();
        StepFrames(2);
    }
    Main_MiniMapPointEditTool& Tool() { return *built.tool; }
    WorkMapEditView& Map() { return *built.map; }
    std::string Info() {
        StepFrame();
        return Tool().Text_Info->GetText();
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    MiniMapAidScene::Built built;
};

TEST_F(MiniMapAidTest, TheFirstRunCopiesTheContentsPathsAndAPathLoads) {
    Open();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The dropdowns hold indices. Index 2 stands for three points, which is why the loaded path is
    // compared with GetData(3, 0); index 0 in the save test likewise means one point.
    Tool().DropdownPointCount->SetValue(2);
    Tool().DropdownPath->SetValue(0);
    Tool().LoadPath();
    EXPECT_EQ(Info(), "路徑0載入成功");
    EXPECT_EQ(Map().CurrentPath().PointPos.size(),
              MiniMapPosSetting::Instance().GetData(3, 0).PointPos.size());
    // Index 9 can be chosen although no three-point path has that id, so the load has to answer
    // with a message.
    Tool().DropdownPath->SetValue(9);
    Tool().LoadPath();
    EXPECT_EQ(Info(), "路徑9不存在");
}

TEST_F(MiniMapAidTest, ThePointsAreEditedOnTheGameMapsLayerAndStayWithinIt) {
    Open();
    engine::GameObject& host = engine::GameObject::CreateUI("Host");
    // The game's own map is built beside the aid, so the sizes are compared with the real ones and
    // follow them when they change.
    const GroupWorkMap& game = GroupWorkMap::Build(host, "GroupWorkMap", {0.0f, 0.0f});
    const engine::Vector2 layer = game.MarkerLayer->SizeDelta();
    const engine::Vector2 frame = game.GetGameObject().GetRectTransform()->SizeDelta();
    EXPECT_EQ(Map().Size.x, layer.x);
    EXPECT_EQ(Map().Size.y, layer.y);
    const engine::RectTransform* aidFrame = Map().GetGameObject().Parent()->GetRectTransform();
    EXPECT_EQ(aidFrame->SizeDelta().x, frame.x);
    EXPECT_EQ(aidFrame->SizeDelta().y, frame.y);
    // Positions count from the layer's middle, so half the size is the limit on each side, and a
    // point exactly on the edge still counts as within.
    auto within = [&](engine::Vector2 p) {
        return std::abs(p.x) <= layer.x / 2.0f && std::abs(p.y) <= layer.y / 2.0f;
    };
    Map().AutoPointPosSet_Edit(MiniMapPosSetting::MaxPointCount);
    ASSERT_EQ(Map().CurrentPath().PointPos.size(), static_cast<size_t>(MiniMapPosSetting::MaxPointCount) + 1);
    for (const engine::Vector2& point : Map().CurrentPath().PointPos)
        EXPECT_TRUE(within(point)) << point.x << ", " << point.y;
    EXPECT_TRUE(within(Map().CurrentPath().SPPointPos));
    // A point pushed far right stops at the layer's edge.
    Map().Select({0, false});
    // 200 moves of 10 come to 2000 units on both axes. The point must end exactly on the edge, not
    // near it.
    for (int i = 0; i < 200; ++i)
        Map().MapPointMove_Edit(10.0f, 10.0f, false);
    EXPECT_EQ(Map().ShownPosition(0).x, layer.x / 2.0f);
    EXPECT_EQ(Map().ShownPosition(0).y, layer.y / 2.0f);
}

TEST_F(MiniMapAidTest, ArrowKeysMoveTheSelectedPointAndTheRepeatQuickens) {
    Open();
    Map().Select({0, false});
    const engine::Vector2 start = Map().ShownPosition(0);
    // One short press gives one step of 10 and leaves the repeat interval at its starting 40
    // frames.
    PressKey(engine::KeyCode::RightArrow);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Map().ShownPosition(0).x, start.x + 10.0f);
    EXPECT_EQ(Tool().EditUpdateFrame, 40);
    HoldKey(engine::KeyCode::UpArrow);
    StepFrames(200);
    ReleaseKey(engine::KeyCode::UpArrow);
    StepFrame();
    // Holding the key shortens the interval, but it must stop at editUpdateMinFrame.
    EXPECT_LT(Tool().EditUpdateFrame, 40);
    EXPECT_GE(Tool().EditUpdateFrame, Tool().editUpdateMinFrame);
    EXPECT_GT(Map().ShownPosition(0).y, start.y + 10.0f);
}

TEST_F(MiniMapAidTest, ASaveWritesThePathsAndTheNextRunReadsThem) {
    Open();
    Tool().DropdownPointCount->SetValue(0);
    Tool().DropdownPath->SetValue(5);
    Map().Select({0, false});
    Map().MapPointMove_Edit(10.0f, -20.0f, false);
    Tool().SavePath();
    EXPECT_EQ(Info(), "路徑5儲存成功");
    const engine::Vector2 saved = Map().CurrentPath().PointPos.at(0);
    const std::optional<std::string> text = engine::TextFile::ReadText(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("MapPos1"), std::string::npos);

    // Another run: the paths come from the aid's file.
    MiniMapPosSetting::SetInstance(std::make_unique<MiniMapPosSetting>());
    // The instance was replaced by an empty one just before, so the path found below can only have
    // come from the file.
    Main_MiniMapPointEditTool::LoadPathFile();
    ASSERT_TRUE(MiniMapPosSetting::Instance().IsExistData(1, 5));
    EXPECT_FLOAT_EQ(MiniMapPosSetting::Instance().GetData(1, 5).PointPos.at(0).x, saved.x);
    EXPECT_FLOAT_EQ(MiniMapPosSetting::Instance().GetData(1, 5).PointPos.at(0).y, saved.y);
}

TEST_F(MiniMapAidTest, AFileThatIsNoSettingsDocumentIsKeptAsideAndTheContentsPathsShow) {
    // Written before Open, because the file is read while the scene comes up.
    devtools_test::WriteFile(file, "{ not json");
    Open();
    EXPECT_TRUE(Log().Contains("kept aside"));
    EXPECT_TRUE(MiniMapPosSetting::Instance().IsExistData(1, 0));
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/events/EventSystem.h"
#include "engine/ui/RecyclingScroller.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// Cells 100 wide; each remembers the index it shows.
class NumberCells : public IRecyclingDataSource {
public:
    int count = 50;
    int created = 0;
    std::map<GameObject*, int> shown;
    std::map<int, float> placed;

    int CellCount() override { return count; }
    float CellExtent() override { return 100.0f; }
    GameObject& CreateCell(RectTransform& container) override {
        ++created;
        GameObject& cell = GameObject::CreateUI("Cell", &container.GetGameObject());
        cell.AddComponent<Image>();
        return cell;
    }
    void BindCell(GameObject& cell, int index) override { shown[&cell] = index; }
    void PlaceCell(GameObject&, int index, float normalized) override { placed[index] = normalized; }
};

// A 300-wide viewport: with the snap anchor in the middle, position p shows cells p-2 .. p+2 at most.
class RecyclingScrollerTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& viewport = Node("Viewport", {0, 0}, {300, 100});
        viewport.AddComponent<Image>();
        scroller = &viewport.AddComponent<RecyclingScroller>();
        scroller->SetSpacing(0);
        scroller->SetDataSource(&cells);
    }

    // The indices the visible cells show.
    std::set<int> ShownIndices() {
        std::set<int> indices;
        for (int i = 0; i < cells.count; ++i)
            if (GameObject* cell = scroller->CellAt(i)) {
                EXPECT_TRUE(cell->ActiveSelf());
                EXPECT_EQ(cells.shown[cell], i);
                indices.insert(i);
            }
        return indices;
    }

    NumberCells cells;
    RecyclingScroller* scroller = nullptr;
};

TEST_F(RecyclingScrollerTest, OnlyVisibleCellsExistAndAreReused) {
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1}));
    for (int i = 0; i <= 40; ++i)
        scroller->SetPosition(static_cast<float>(i) * 0.5f);
    EXPECT_EQ(scroller->Position(), 20.0f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{19, 20, 21}));
    // Half-way positions show at most four cells; no more were ever made.
    EXPECT_LE(cells.created, 5);
    EXPECT_EQ(scroller->CreatedCellCount(), cells.created);
    // The selected cell sits in the middle of the viewport.
    EXPECT_FLOAT_EQ(cells.placed[20], 0.5f);
    EXPECT_FLOAT_EQ(scroller->CellAt(21)->GetRectTransform()->AnchoredPosition().x, 100.0f);
}

TEST_F(RecyclingScrollerTest, JumpAndTimedScrollToAnIndex) {
    std::vector<int> selections;
    scroller->OnSelectionChanged().Connect([&](int index) { selections.push_back(index); });
    scroller->JumpToIndex(7);
    EXPECT_EQ(scroller->Position(), 7.0f);
    EXPECT_EQ(scroller->SelectedIndex(), 7);
    EXPECT_EQ(ShownIndices(), (std::set<int>{6, 7, 8}));
    scroller->JumpToIndex(99);  // clamped to the last cell
    EXPECT_EQ(scroller->Position(), 49.0f);

    scroller->JumpToIndex(10);
    bool done = false;
    scroller->ScrollToIndex(20, 0.5f, Ease::Linear, [&] { done = true; });
    StepSeconds(0.25);
    EXPECT_GT(scroller->Position(), 12.0f);
    EXPECT_LT(scroller->Position(), 18.0f);
    EXPECT_FALSE(done);
    StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(scroller->Position(), 20.0f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{19, 20, 21}));
    // Every cell passed on the way was announced once, in order.
    std::vector<int> expected = {7, 49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    EXPECT_EQ(selections, expected);
}

TEST_F(RecyclingScrollerTest, SnapsToTheNearestCellAfterADrag) {
    struct Case {
        float dragPixels;  // pointer movement to the left
        int snapped;
    };
    const Case cases[] = {{130, 1}, {260, 3}, {40, 0}};
    for (const Case& c : cases) {
        scroller->JumpToIndex(0);
        scroller->SetInertia(false);
        Drag({0, 0}, {-c.dragPixels, 0});
        StepSeconds(0.5);
        EXPECT_EQ(scroller->Position(), static_cast<float>(c.snapped)) << c.dragPixels;
        EXPECT_FALSE(scroller->IsScrolling());
    }
}

TEST_F(RecyclingScrollerTest, FlingCoastsThenSnapsAndEndsSpringBack) {
    scroller->JumpToIndex(5);
    Drag({100, 0}, {-100, 0}, 2);  // fast: 100 px a frame
    float afterRelease = scroller->Position();
    StepSeconds(3);
    EXPECT_GT(scroller->Position(), afterRelease);  // kept moving after the release
    EXPECT_FLOAT_EQ(scroller->Position(), std::round(scroller->Position()));
    EXPECT_FALSE(scroller->IsScrolling());

    // Dragged past the first cell, it comes back to it.
    scroller->JumpToIndex(0);
    Drag({-100, 0}, {100, 0});
    EXPECT_LT(scroller->Position(), 0.0f);
    EXPECT_GT(scroller->Position(), -2.0f);  // the pull is damped
    StepSeconds(1);
    EXPECT_EQ(scroller->Position(), 0.0f);
}

TEST_F(RecyclingScrollerTest, ReloadRebindsForNewData) {
    scroller->JumpToIndex(30);
    cells.count = 10;
    scroller->Reload();
    EXPECT_EQ(scroller->Position(), 9.0f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{8, 9}));
    cells.count = 0;
    scroller->Reload();
    EXPECT_EQ(scroller->VisibleCellCount(), 0);
    EXPECT_EQ(scroller->SelectedIndex(), -1);
}

}  // namespace
}  // namespace engine::ui

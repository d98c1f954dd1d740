/*
 * Checks where layout groups put their children and how fitters size their own objects, against
 * rects worked out by hand. The group tests add children, force a rebuild of that one group and
 * compare the children's rects in its space. The fitter test steps frames instead, so it also
 * shows that the regular layout pass picks up changes without an explicit rebuild. Rects are x,
 * bottom edge, width and height, with y up, so a child hung from the top has its own height
 * subtracted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

class LayoutTest : public UiTestScene {
protected:
    // Children's rects in the group's space (y up, pivot at the group's centre).
    std::vector<Rect> ChildRects(GameObject& group) {
        // Rebuilds at once, so no frame has to be stepped. Rects come back in child order, which
        // the expected lists rely on.
        LayoutRebuilder::Rebuild(group);
        std::vector<Rect> rects;
        for (int i = 0; i < group.ChildCount(); ++i)
            rects.push_back(group.GetChild(i)->GetRectTransform()->RectInParent());
        return rects;
    }
    // The children are bare nodes without graphics; their size is what a group uses when it
    // doesn't control that axis.
    void AddChildren(GameObject& group, const std::vector<Vector2>& sizes) {
        for (Vector2 size : sizes)
            Node("Child", {}, size, &group);
    }
};

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        TextAnchor alignment;
        bool controlSize;
        // Padding leaves x -90..100 and y -50..45. The first row starts at x -90 with bottom 45 -
        // 20 = 25, and the next child at -90 + 40 + 4 = -46. Centred, the 104-wide content starts
        // at -90 + (190 - 104) / 2 = -47. At the lower right, the last child sits on -50 and the
        // first on -50 + 30 + 4 = -16.
        std::vector<Rect> expected;
    };
    // A 200 x 100 group (local x -100..100, y -50..50), padding 10 left / 5 top, spacing 4,
    // children 40 x 20 and 60 x 30.
    const Case cases[] = {
        {"row from the top-left",
         false,
         TextAnchor::UpperLeft,
         false,
         {{-90, 25, 40, 20}, {-46, 15, 60, 30}}},
        {"row centred",
         false,
         TextAnchor::MiddleCenter,
         false,
         {{-47, -12.5f, 40, 20}, {-3, -17.5f, 60, 30}}},
        {"column from the top-left",
         true,
         TextAnchor::UpperLeft,
         false,
         {{-90, 25, 40, 20}, {-90, -9, 60, 30}}},
        {"column at the lower right",
         true,
         TextAnchor::LowerRight,
         false,
         {{60, -16, 40, 20}, {40, -50, 60, 30}}},
        {"column stretching widths",
         true,
         TextAnchor::UpperLeft,
         true,
         {{-90, 25, 190, 20}, {-90, -9, 190, 30}}},
    };
    for (const Case& c : cases) {
        GameObject& group = Node(c.name, {}, {200, 100});
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (c.vertical)
            layout = &group.AddComponent<VerticalLayoutGroup>();
        else
            layout = &group.AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom.
        layout->SetPadding({10, 0, 5, 0});
        layout->SetSpacing(4);
        layout->SetChildAlignment(c.alignment);
        // Only the width is controlled, so heights stay 20 and 30 while both widths grow to the
        // 190 left by the padding.
        if (c.controlSize) {
            layout->SetControlChildWidth(true);
            layout->SetChildForceExpandWidth(true);
        }
        AddChildren(group, {{40, 20}, {60, 30}});
        // With a controlled width, the preferred width comes from a LayoutElement rather than from
        // the node's size.
        if (c.controlSize) {
            group.GetChild(0)->AddComponent<LayoutElement>().SetPreferredWidth(40);
            group.GetChild(1)->AddComponent<LayoutElement>().SetPreferredWidth(60);
        }
        std::vector<Rect> rects = ChildRects(group);
        EXPECT_EQ(rects, c.expected) << c.name;
    }
}

TEST_F(LayoutTest, RowSharesFreeSpaceWhenControllingAndExpanding) {
    GameObject& group = Node("Row", {}, {200, 50});
    auto& row = group.AddComponent<HorizontalLayoutGroup>();
    row.SetControlChildWidth(true);
    row.SetControlChildHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    AddChildren(group, {{10, 10}, {10, 10}});
    // 200 - 20 - 60 leaves 120, so each child gains 60 and they end up 80 and 120 wide. The 10 x
    // 10 node sizes don't count, because the row controls both axes.
    group.GetChild(0)->AddComponent<LayoutElement>().SetPreferredWidth(20);
    group.GetChild(1)->AddComponent<LayoutElement>().SetPreferredWidth(60);
    // 120 free units split evenly.
    EXPECT_EQ(ChildRects(group), (std::vector<Rect>{{-100, -25, 80, 50}, {-20, -25, 120, 50}}));
}

TEST_F(LayoutTest, GridFillsRowsByConstraint) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns;
    };
    // A fourth flexible column would need 4 x 60 + 3 x 5 = 255. Two fixed rows for 7 children need
    // 4 columns, rounded up, and these are kept although 255 is wider than the grid.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 7, 3},  // 3 cells of 60 + 2 x 5 fit in 200
        {GridLayoutGroup::Constraint::FixedColumnCount, 7, 2},
        {GridLayoutGroup::Constraint::FixedRowCount, 7, 4},
    };
    for (const Case& c : cases) {
        GameObject& object = Node("Grid", {}, {200, 300});
        auto& grid = object.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({60, 40});
        grid.SetSpacing({5, 10});
        grid.SetConstraint(c.constraint);
        // Means columns or rows depending on the constraint; the flexible case ignores it and
        // still gets 3 columns.
        grid.SetConstraintCount(2);
        // The 1 x 1 sizes are replaced by the cell size.
        AddChildren(object, std::vector<Vector2>(static_cast<size_t>(c.count), Vector2{1, 1}));
        std::vector<Rect> rects = ChildRects(object);
        for (int i = 0; i < c.count; ++i) {
            int column = i % c.columns;
            int row = i / c.columns;
            // The steps are cell plus spacing: 60 + 5 across and 40 + 10 down. With 3 columns,
            // child 5 is in column 2, row 1, at x 30, y 60.
            Rect expected{-100.0f + column * 65.0f, 150.0f - 40.0f - row * 50.0f, 60, 40};
            EXPECT_EQ(rects[static_cast<size_t>(i)], expected) << "child " << i << " of " << c.count;
        }
        DestroyImmediate(object);
    }
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTheGroupAndTheText) {
    GameObject& list = Node("List", {}, {100, 10});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 3, 7});
    column.SetSpacing(2);
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChildren(list, {{100, 20}, {100, 30}, {100, 25}});
    StepFrame();  // the frame's layout pass
    EXPECT_FLOAT_EQ(list.GetRectTransform()->Size().y, 3 + 20 + 2 + 30 + 2 + 25 + 7);
    // An inactive child loses its height and one gap: 89 - 30 - 2 = 57.
    list.GetChild(1)->SetActive(false);
    StepFrame();
    EXPECT_FLOAT_EQ(list.GetRectTransform()->Size().y, 3 + 20 + 2 + 25 + 7);

    Text& label = Node("Label", {}, {10, 10}).AddComponent<Text>();
    label.SetFontSize(10);
    label.SetText("abcde");
    auto& labelFitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    labelFitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    StepFrame();
    EXPECT_FLOAT_EQ(label.GetRectTransform().Size().x, label.PreferredWidth());
    // Keeps the equality above from passing with an empty measurement, and shows the label outgrew
    // its starting width of 10.
    EXPECT_GT(label.PreferredWidth(), 20.0f);
}

}  // namespace
}  // namespace engine::ui

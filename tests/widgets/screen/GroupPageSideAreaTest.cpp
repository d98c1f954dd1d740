/*
 * Checks the column of side tabs that switches between pages, and the player card with its name
 * and rating. The fixture builds five tabs with a page each and collects in updates the page
 * numbers that the column reports through PageUpdate. Tests press a tab, reset or close one, then
 * compare that list with the pages that are active. The hook is set before PageSideInit, which
 * selects page 0 without reporting it, so updates starts out empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/flow/FlowLayout.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/GroupPlayerInfo.h"
#include "widgets/screen/WidgetTemplates.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {
namespace {

class GroupPageSideAreaTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::GameObject& canvas = FlowLayout::Canvas("TabsCanvas");
        engine::GameObject& pages = engine::GameObject::CreateUI("Pages", &canvas);
        std::vector<WidgetTemplates::Tab> tabs;
        // The five tabs carry the same label, so the tests tell them apart by index only.
        for (int i = 0; i < 5; ++i)
            tabs.push_back({"GameSettings", "Tab_Game"});
        side = &WidgetTemplates::PageSideArea(canvas, pages, tabs);
        side->PageUpdate = [this](int page) { updates.push_back(page); };
        side->PageSideInit();
        StepFrame();
    }
    // A tab counts as selected when its page is active and its icon is enlarged. The scale is
    // compared exactly, so an icon still on its way to 1.3 would not count. The index must be from
    // 0 to 4.
    bool Selected(int index) const {
        const PageSideElement& tab = side->PageSideOption[static_cast<size_t>(index)];
        return tab.PageObj->ActiveSelf() &&
               tab.ImagePageOption->GetGameObject().GetTransform().LocalScale().x == 1.3f;
    }

    GroupPageSideArea* side = nullptr;
    std::vector<int> updates;
};

TEST_F(GroupPageSideAreaTest, ATabShowsItsPageAndTellsTheOwnerButNotForThePageAlreadySelected) {
    EXPECT_TRUE(Selected(0));
    side->PageSideOption[0].ButtonPageOption->Press();
    EXPECT_TRUE(updates.empty()) << "the selected tab again: nothing";
    side->PageSideOption[2].ButtonPageOption->Press();
    EXPECT_EQ(updates, (std::vector<int>{2}));
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    EXPECT_FALSE(side->PageSideOption[0].PageObj->ActiveSelf());
    const engine::Vector3 at =
        side->PageSideOption[2].ImagePageOption->GetGameObject().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 20.0f);
    EXPECT_EQ(side->PageSideOption[2].TextPageOption->GetColor(), side->TextColorOn);
    EXPECT_EQ(side->PageSideOption[0].TextPageOption->GetColor(), side->TextColorOff);

    // A press on the selected tab is ignored, but a reset to the same page is carried out and
    // reported, which is why 2 appears twice.
    side->PageSideReset(2);
    EXPECT_EQ(updates, (std::vector<int>{2, 2})) << "a reset lays out and tells again";
    // Only 0 to 4 exist. A reset to 9 switches off all five pages, and the owner is still told 9.
    side->PageSideReset(9);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(side->PageSideOption[static_cast<size_t>(i)].PageObj->ActiveSelf()) << "no such page";
    EXPECT_EQ(updates.back(), 9);
}

TEST_F(GroupPageSideAreaTest, AClosedTabLeavesTheOthersWhereTheyAre) {
    side->ClosePageOption(3);
    // There is no tab 7, so this call must change nothing.
    side->ClosePageOption(7);
    EXPECT_FALSE(side->PageSideOption[3].ButtonPageOption->GetGameObject().ActiveSelf());
    EXPECT_FALSE(side->PageSideOption[3].PageObj->ActiveSelf());
    // The indices do not move up when a tab is closed: the last tab still reports 4, not 3, and
    // opens its own page.
    side->PageSideOption[4].ButtonPageOption->Press();
    EXPECT_EQ(updates, (std::vector<int>{4}));
    EXPECT_TRUE(Selected(4));
}

// 7.4375 is held exactly in single precision and is cut to 7.43, so the card's text shows that it
// does not round to 7.44.
class FixedRating : public ISongRecords {
public:
    float NowRating() override { return 7.4375f; }
};

TEST_F(GroupPageSideAreaTest, ThePlayerCardShowsTheLocalNameAndTheRating) {
    ScreenWidgetServices::SetSongRecords(std::make_shared<FixedRating>());
    engine::GameObject& canvas = FlowLayout::Canvas("CardCanvas");
    GroupPlayerInfo& card = WidgetTemplates::PlayerInfo(canvas, {0.0f, 0.0f});
    // Switched off first, so that Show has to activate the card itself.
    card.GetGameObject().SetActive(false);
    card.Show();
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());
    EXPECT_EQ(card.TextName->GetText(), LocalizationManager::GetTranslation("GameSettings", "DefaultName"));
    EXPECT_EQ(card.TextRating->GetText(), "7<size=40>.43</size>");
    // The card takes its name from the local save, whereas the account bar's tests set it in the
    // player info record. It is read at each Show, so the second call picks up the new name.
    LocalSaveDataSystem::SetNickName("Aru");
    card.Show();
    EXPECT_EQ(card.TextName->GetText(), "Aru");
}

}  // namespace
}  // namespace screens_test

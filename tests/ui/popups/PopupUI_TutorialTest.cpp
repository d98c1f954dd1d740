/*
 * Drives the island tutorial, the game tutorial built on the same paging, and the manager calls
 * that open the island one. Show starts at page 1 with the pictures side by side in a strip. Next
 * and previous change the page number and texts at once, while the strip slides over the following
 * frames. Skip, back and next on the last page close the popup, and its callback runs when the
 * closing ends. Openings through the manager take effect by the next frame, so those tests step
 * one frame before looking for the popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/profile/services/TutorialPopupService.h"
#include "data/tables/manager/TableManager.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupUI_TutorialGame.h"

namespace {

using popups_test::PopupsFixture;

// Entrance of the game tutorial: 0.15 s fade, 1.5 s title, 0.5 s title fade.
constexpr double GameEntrance = 2.15;

class PopupUI_TutorialTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // An id without a row opens nothing, so a failed load ends the test here instead of
        // causing confusing failures later.
        ASSERT_TRUE(TableManager::TutorialTable.Init());
    }
    static bool Visible(const engine::ObjRef<engine::ui::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }
    // Counts the pictures in use. The list itself can be longer, because pictures from a longer
    // tutorial are kept for reuse.
    static int EnabledPictures(const PopupUI_Tutorial& popup) {
        int count = 0;
        for (const auto& picture : popup.ImagesTutorial)
            count += picture && picture->Enabled() ? 1 : 0;
        return count;
    }
};

TEST_F(PopupUI_TutorialTest, PagesCountUpAndNextOnTheLastPageClosesOnce) {
    auto* popup = Popup<PopupUI_Tutorial>();
    int calls = 0;
    popup->Show(1, [&] { ++calls; });
    StepSeconds(0.2);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->TextPage->GetText(), "1/3");
    EXPECT_FALSE(Visible(popup->ButtonPrev));
    EXPECT_TRUE(Visible(popup->ButtonNext));
    // The text keys join the tutorial id and the page, so tutorial 1 on page 1 reads Title_1_P1
    // and Context_1_P1.
    EXPECT_EQ(popup->TextTutorialTitle->GetText(), Text("Tutorial", "Title_1_P1"));
    EXPECT_EQ(popup->TextTutorialContent->GetText(), Text("Tutorial", "Context_1_P1"));

    popup->ButtonNext->Press();
    EXPECT_EQ(popup->TextPage->GetText(), "2/3");
    EXPECT_TRUE(Visible(popup->ButtonPrev));
    EXPECT_EQ(popup->TextTutorialTitle->GetText(), Text("Tutorial", "Title_1_P2"));
    StepSeconds(0.3);
    // The strip slid to the second picture.
    const float second = popup->ImagesTutorial[1]->GetRectTransform().AnchoredPosition().x;
    // The strip moves left by 1.6 times the picture's own offset: a picture at 500 would put the
    // strip at -800.
    EXPECT_NEAR(popup->RectTransformImageTutorialGroup->AnchoredPosition().x, -1.6f * second, 0.01f);

    popup->ButtonNext->Press();
    EXPECT_EQ(popup->TextPage->GetText(), "3/3");
    popup->ButtonNext->Press();
    EXPECT_TRUE(popup->IsWait());
    // Next on page 3 of 3 starts the closing, but the callback waits until the popup is hidden.
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(calls, 1);
    popup->Hide();
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    // Only the game tutorial records that it was seen. Closing the island one must leave the
    // preference alone.
    EXPECT_FALSE(PreferenceSystem::PlayTutorialGame());
}

// The tutorial that follows the notice of open mission points starts with the mission points.
TEST_F(PopupUI_TutorialTest, TheMissionPointTutorialOpensOnTheMissionPoints) {
    auto* popup = Popup<PopupUI_Tutorial>();
    popup->Show(3, nullptr);
    StepSeconds(0.2);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->TextPage->GetText(), "1/3");
    EXPECT_EQ(popup->TextTutorialTitle->GetText(), "Mission points");
    popup->ButtonNext->Press();
    EXPECT_EQ(popup->TextTutorialTitle->GetText(), "Search a point");
}

TEST_F(PopupUI_TutorialTest, NextAndPreviousWorkDuringTheEntranceButSkipDoesNot) {
    auto* popup = Popup<PopupUI_Tutorial>();
    popup->Show(1, nullptr);
    ASSERT_TRUE(popup->IsWait());
    popup->ClickNext();
    EXPECT_EQ(popup->NowPage(), 2);
    popup->ClickPrev();
    EXPECT_EQ(popup->NowPage(), 1);
    popup->ClickPrev();
    // Previous on page 1 stays there, so the page number never drops to 0.
    EXPECT_EQ(popup->NowPage(), 1);
    // Skip and back would close the popup, so unlike paging they are ignored until the entrance
    // has ended.
    popup->ClickSkip();
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsHide());
}

TEST_F(PopupUI_TutorialTest, AShorterTutorialReusesThePicturesAndStartsAtRest) {
    auto* popup = Popup<PopupUI_Tutorial>();
    popup->Show(7, nullptr);
    StepSeconds(0.2);
    // The position at which the strip stands for page 1, kept to compare with after the next show.
    const engine::Vector2 rest = popup->TutorialGroupPos;
    EXPECT_EQ(popup->ImagesTutorial.size(), 4u);
    EXPECT_EQ(EnabledPictures(*popup), 4);
    popup->ClickNext();
    popup->ClickNext();
    StepSeconds(0.3);
    EXPECT_NE(popup->RectTransformImageTutorialGroup->AnchoredPosition().x, rest.x);
    // Closes on page 3 with the strip moved away, so the next show has something to reset.
    popup->ClickSkip();
    StepSeconds(0.2);

    popup->Show(2, nullptr);
    // Tutorial 2 has two pages. The four pictures made for tutorial 7 stay in the list and only
    // the first two are enabled.
    EXPECT_EQ(popup->ImagesTutorial.size(), 4u);
    EXPECT_EQ(EnabledPictures(*popup), 2);
    EXPECT_TRUE(popup->ImagesTutorial[0]->Enabled());
    EXPECT_TRUE(popup->ImagesTutorial[1]->Enabled());
    // No time has passed since Show, so the strip must be put back at once and not slide back.
    EXPECT_EQ(popup->RectTransformImageTutorialGroup->AnchoredPosition().x, rest.x);
    EXPECT_EQ(popup->RectTransformImageTutorialGroup->AnchoredPosition().y, rest.y);
    EXPECT_EQ(popup->TextPage->GetText(), "1/2");
    // Pictures sit one template width plus 250 apart.
    const float width = popup->RectTransformTempImageTutorial->Size().x;
    // Index 3 means three steps: a template 400 wide would give 3 * 650 = 1950. The picture is
    // disabled now but keeps its place.
    EXPECT_FLOAT_EQ(popup->ImagesTutorial[3]->GetRectTransform().AnchoredPosition().x,
                    3.0f * (width + 250.0f));
}

TEST_F(PopupUI_TutorialTest, PictureNamesFollowTheLanguageOnlyForTheIslandTutorial) {
    struct Case {
        SystemLanguage language;
        const char* island;
    };
    // Simplified and plain Chinese share one picture set, and traditional Chinese uses the name
    // without a suffix. Korean has no set of its own here and gets the English one.
    const std::vector<Case> cases = {
        {SystemLanguage::Japanese, "T1_1_jp"}, {SystemLanguage::ChineseSimplified, "T1_1_cn"},
        {SystemLanguage::Chinese, "T1_1_cn"},  {SystemLanguage::ChineseTraditional, "T1_1"},
        {SystemLanguage::English, "T1_1_en"},  {SystemLanguage::Korean, "T1_1_en"}};
    auto* island = Popup<PopupUI_Tutorial>();
    auto* game = Popup<PopupUI_TutorialGame>();
    for (const Case& c : cases) {
        LocalizationManager::LanguageSet(c.language);
        EXPECT_EQ(island->PictureName(1, 1), c.island);
        EXPECT_EQ(game->PictureName(1, 1), "T1_1");
    }
    LocalizationManager::LanguageSet(SystemLanguage::Japanese);
    std::shared_ptr<const engine::Sprite> sprite =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    // Only the first page's picture is put in the store, so the other pages show what happens when
    // one is missing.
    Assets().sprites["Art/Tutorial/T1_1_jp.png"] = sprite;
    island->Show(1, nullptr);
    StepFrame();
    EXPECT_EQ(Assets().RequestsOf("Art/Tutorial/T1_1_jp.png"), 1);
    // The third page's picture is requested while page 1 is showing, so pictures are loaded at
    // opening and not when turned to.
    EXPECT_EQ(Assets().RequestsOf("Art/Tutorial/T1_3_jp.png"), 1);
    EXPECT_EQ(island->ImagesTutorial[0]->GetSprite(), sprite);
    // A missing picture leaves its image empty but enabled.
    EXPECT_EQ(island->ImagesTutorial[1]->GetSprite(), nullptr);
    EXPECT_TRUE(island->ImagesTutorial[1]->Enabled());
    game->Show(1, nullptr);
    StepFrame();
    // The language is still Japanese, yet the game tutorial asks for the name without a suffix.
    EXPECT_EQ(Assets().RequestsOf("Art/Tutorial/T1_1.png"), 1);
}

TEST_F(PopupUI_TutorialTest, EveryCloseOfTheGameTutorialRecordsThatItWasSeen) {
    const std::vector<std::function<void(PopupUI_TutorialGame&)>> closes = {
        [](PopupUI_TutorialGame& p) { p.ButtonSkip->Press(); },
        [](PopupUI_TutorialGame& p) { p.EscapeDo(); },
        [](PopupUI_TutorialGame& p) {
            // From page 1 of 3 the first two calls reach pages 2 and 3, and the third closes the
            // popup.
            p.ClickNext();
            p.ClickNext();
            p.ClickNext();
        },
    };
    auto* popup = Popup<PopupUI_TutorialGame>();
    for (size_t i = 0; i < closes.size(); ++i) {
        // Cleared every round, so the flag found at the end was set by this round's way of
        // closing.
        PreferenceSystem::SetPlayTutorialGame(false);
        int calls = 0;
        popup->Show(1, [&] { ++calls; });
        EXPECT_FALSE(popup->TutorialGroup->GetGameObject().ActiveSelf()) << i;
        // 0.3 seconds is past the 0.15 second fade, so the title is showing and the pages are
        // still hidden.
        StepSeconds(0.3);
        EXPECT_TRUE(popup->CanvasStartTitle->GetGameObject().ActiveSelf()) << i;
        popup->EscapeDo();  // the entrance ignores the back key
        // This brings the total to 2.05 seconds, 0.1 before the entrance ends. The next step of
        // 0.2 reaches 2.25 and passes it.
        StepSeconds(GameEntrance - 0.3 - 0.1);
        EXPECT_TRUE(popup->IsWait()) << i;
        StepSeconds(0.2);
        ASSERT_TRUE(popup->IsShow()) << i;
        EXPECT_TRUE(popup->TutorialGroup->GetGameObject().ActiveSelf()) << i;
        closes[i](*popup);
        StepSeconds(0.2);
        EXPECT_TRUE(popup->IsHide()) << i;
        EXPECT_EQ(calls, 1) << i;
        EXPECT_TRUE(PreferenceSystem::PlayTutorialGame()) << i;
    }
}

TEST_F(PopupUI_TutorialTest, TheManagerOpensTheIslandTutorialForOtherSubsystems) {
    // The call below goes through this slot, so the caller reaches the popup without using the
    // popup classes itself.
    ProfileServices::SetTutorialPopup(std::make_shared<TutorialPopupService>());
    int calls = 0;
    ProfileServices::TutorialPopup().Tutorial(2, [&] { ++calls; });
    StepFrame();
    auto* popup = Station().FindPopup<PopupUI_Tutorial>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TutorialID, 2);
    StepSeconds(0.2);
    popup->ClickSkip();
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);

    // An id without a row opens nothing and lets the caller go on.
    PopupUIManager::Tutorial(99, [&] { ++calls; });
    StepFrame();
    // The count goes from 1 to 2 although no popup opened. A caller waiting for the tutorial would
    // otherwise be stuck.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Tutorial 99"));
}

// The page count comes from the tables slot the data layer fills.
class SevenHasThreePages final : public IFlowTables {
public:
    const RemoteConfigDate& RemoteConfig() const override { return config; }
    std::optional<int> TutorialPages(int tutorialID) const override {
        if (tutorialID == 7)
            return 3;
        // No value stands for a tutorial without pages, which the manager treats like an unknown
        // id.
        return std::nullopt;
    }
    RemoteConfigDate config;
};

TEST_F(PopupUI_TutorialTest, ThePagesComeFromTheTablesSlot) {
    UiServices::SetTables(std::make_shared<SevenHasThreePages>());
    int calls = 0;
    PopupUIManager::Tutorial(7, [&] { ++calls; });
    StepFrame();
    auto* popup = Station().FindPopup<PopupUI_Tutorial>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TutorialID, 7);
    // The tutorial table gives id 7 four pages, as the reuse test shows, so 3 can only come from
    // the slot.
    EXPECT_EQ(popup->MaxPage, 3);
    // Id 1 has three pages in the table but none in the slot, so its callback runs at once. The
    // callback for tutorial 7 is still pending because that popup is open.
    PopupUIManager::Tutorial(1, [&] { ++calls; });
    StepFrame();
    EXPECT_EQ(calls, 1) << "an id without pages lets the caller go on";
}

}  // namespace

// Each page of the shop drawn off-screen at half the reference size with the generated art, and every
// label that shows on it fitting its box in each of the four languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engine/base/Platform.h"
#include "engine/base/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/testing/OffscreenScreen.h"
#include "engine/ui/Text.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/cards/ElementIAP.h"
#include "shop/cards/ElementIAP_Chart.h"
#include "shop/pages/PageIAP_Charts.h"
#include "shop/screen/ShopLook.h"
#include "tests/shop/ShopScreenFixture.h"
#include "ui/station/ShownLayoutCheck.h"

namespace shop_test {
namespace {

// Draws the real shop screen into an off-screen target and checks it in two ways: by sampling
// pixels of the captured picture, and by comparing laid-out labels with their boxes. Most tests
// are one call to Page(), which opens a tab, captures it, checks a card's colour and then goes
// through the languages. The later tests look at chart cards and at a purchase the player cannot
// afford.
class ShopScreenshotTest : public ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        // The game's own font, so the labels measure as they read.
        engine::FontLibrary::Reset();
        // The screen takes the size of the off-screen target before that target opens, so layout
        // positions and captured pixels share one coordinate space.
        Backend().SetScreen(
            {engine::testing::OffscreenScreen::Width, engine::testing::OffscreenScreen::Height});
        // A fatal failure here skips the test body, but TearDown still runs and closes the screen.
        ASSERT_TRUE(screen.Open());
        StepFrame();
        // The counts go in after the base set-up has signed the player in and before a test opens
        // the shop, so the pages are first shown with them.
        SaveDataSystem::Instance().Get_ItemValueStateData(100000).Cnt = 12500;
        SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt = 860;
        SaveDataSystem::Instance().Get_ItemValueStateData(100004).Cnt = 430;
        SaveDataSystem::Instance().Get_ItemValueStateData(100009).Cnt = 6;
        // Some products already owned, so the bought mark shows too.
        PlayerInfoManager::Add_PurchasedIDList("gift_starter");
        PlayerInfoManager::AddPlayerHead(4);
    }
    void TearDown() override {
        // Closed before the base fixture takes down the screens that were drawn into it.
        screen.Close();
        ShopScreenFixture::TearDown();
    }

    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        return engine::testing::OffscreenScreen::At(pixels, x, y);
    }
    static std::string Rgb(engine::Color32 c) { return engine::testing::OffscreenScreen::Rgb(c); }

    // The labels now shown on the screen whose text does not fit their box.
    std::vector<std::string> Overflowing(MainUI_IAP& shop) {
        std::vector<std::string> overflowing;
        for (engine::ui::Text* text : shop.GetGameObject().GetComponentsInChildren<engine::ui::Text>()) {
            // Labels on hidden pages are also found by the search, so those not active in the
            // hierarchy are passed over, as are empty ones.
            if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty())
                continue;
            const engine::Vector2 size = text->GetGameObject().GetRectTransform()->Size();
            const float height = text->PreferredHeight();
            // One line of no wrap point can still run wider than its box.
            const float widest = text->PreferredWidth();
            // (CJK text breaks between its characters.)
            const std::string& words = text->GetText();
            // True only for pure ASCII text without a space. In UTF-8 every byte of a non-ASCII
            // character has its top bit set, so a single such character makes this false and
            // leaves only the height check.
            const bool oneWord = words.find(' ') == std::string::npos &&
                                 std::none_of(words.begin(), words.end(), [](char c) { return c & 0x80; });
            // One unit of slack absorbs rounding: in a box 40 high, a text of 41 passes and one of
            // 41.5 is reported. Width counts only for a single word, since other text can wrap and
            // then shows up as too tall.
            if (height > size.y + 1.0f || (oneWord && widest > size.x + 1.0f))
                overflowing.push_back(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
        }
        return overflowing;
    }

    // A point on the plate of the page's first card, just inside its left edge below the top corner.
    static engine::Vector2 FirstCardEdge(MainUI_IAP& shop) {
        bool found = false;
        engine::Vector3 topLeft;
        for (ElementIAP* card : shop.GetGameObject().GetComponentsInChildren<ElementIAP>()) {
            if (!card->GetGameObject().ActiveInHierarchy())
                continue;
            const engine::Vector3 corner = card->GetGameObject().GetRectTransform()->WorldCorners()[1];
            // Picks the highest card, and the leftmost among those within one unit of the same
            // height. After a corner at (50, 300), one at (20, 300.5) wins because it is in the
            // same row and further left.
            if (!found || corner.y > topLeft.y + 1.0f ||
                (corner.y > topLeft.y - 1.0f && corner.x < topLeft.x)) {
                topLeft = corner;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no card shows";
        // World y grows upwards, so subtracting moves down into the card. With no card found, the
        // expectation has already failed and the point is taken from an unset corner.
        return {topLeft.x + 8.0f, topLeft.y - 20.0f};
    }

    // Runs the whole check for one tab. The card colour is the plate expected at the sampled
    // point, and singleSongs switches the song page to its single songs before the capture.
    void Page(int tab, const std::string& name, engine::Color cardColor, bool singleSongs = false) {
        MainUI_IAP* shop = OpenOn(tab);
        // OpenOn has waited only for the entrance; this further time lets the page settle before
        // it is photographed.
        StepSeconds(1.5);
        if (singleSongs) {
            shop->PageIAP_Song->Toggle_SingleSong->SetIsOn(true);
            StepSeconds(0.5);
        }
        // Taken before the language loop, so both the saved picture and the colour sample come
        // from the page as it was opened.
        engine::Image pixels = screen.Capture(BRIM_TEST_OUTPUT_DIR, "screens", "shop_" + name);
        const engine::Vector2 edge = FirstCardEdge(*shop);
        const engine::Color32 card = At(pixels, edge.x, edge.y);
        // Turns a 0 to 1 channel into the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
        auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        // The three channel differences are added together, so being off by 20 in each still
        // passes at 60, while 21 in each fails at 63.
        EXPECT_LE(std::abs(card.r - byte(cardColor.r)) + std::abs(card.g - byte(cardColor.g)) +
                      std::abs(card.b - byte(cardColor.b)),
                  60)
            << "the first card's plate: " << Rgb(card);
        for (int language = 0; language < 4; ++language) {
            LocalizationManager::ChangeLanguage(language);
            // The labels are measured after a frame has passed with the new language, not straight
            // after the change.
            StepFrame();
            const std::vector<std::string> overflowing = Overflowing(*shop);
            EXPECT_TRUE(overflowing.empty())
                << "language " << language << ": " << ::testing::PrintToString(overflowing);
        }
        // The language is static state, so it is put back for whatever runs next. The checks above
        // do not stop the test on failure, so this line is reached even then.
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        shop->ClickBack();
        StepSeconds(0.7);
    }

    engine::testing::OffscreenScreen screen;
};

TEST_F(ShopScreenshotTest, TheSongPage) {
    Page(MainUI_IAP::TabSongPack, "songs", ShopLook::SongCard);
}
// Same tab as the song page; only the toggle and the picture's name differ.
TEST_F(ShopScreenshotTest, TheSingleSongPage) {
    Page(MainUI_IAP::TabSongPack, "single_songs", ShopLook::SongCard, true);
}
TEST_F(ShopScreenshotTest, TheGiftPackPage) {
    Page(MainUI_IAP::TabGiftPack, "gift_packs", ShopLook::GiftCard);
}
TEST_F(ShopScreenshotTest, TheGemPage) {
    Page(MainUI_IAP::TabGem, "gems", ShopLook::GemCard);
}
TEST_F(ShopScreenshotTest, TheTreasurePage) {
    Page(MainUI_IAP::TabAdventure, "treasure", ShopLook::TreasureCard);
}
TEST_F(ShopScreenshotTest, TheAvatarPage) {
    Page(MainUI_IAP::TabPlayerHead, "avatars", ShopLook::HeadCard);
}
TEST_F(ShopScreenshotTest, TheCharacterPage) {
    Page(MainUI_IAP::TabCharacter, "characters", ShopLook::CharacterCard);
}
TEST_F(ShopScreenshotTest, TheChartPage) {
    Page(MainUI_IAP::TabCharts, "charts", ShopLook::ChartCard);
}

// The cards of charts not for sale yet say why in Japanese too, on one line of their own clear of the
// other lines and the pill.
TEST_F(ShopScreenshotTest, TheChartPageInJapaneseSaysWhyALockedChartIsNotSold) {
    // Chosen before the shop opens, so the page makes its entrance already in Japanese.
    LocalizationManager::ChangeLanguage(3);
    MainUI_IAP* shop = OpenOn(MainUI_IAP::TabCharts);
    StepSeconds(1.5);
    screen.Capture(BRIM_TEST_OUTPUT_DIR, "screens", "shop_charts_ja");
    int locked = 0;
    // The list may hold empty slots, hence the test of the pointer before its label is read.
    for (const auto& card : shop->PageIAP_Charts->ElementIAP_Charts) {
        if (card && card->TextLocked->GetGameObject().ActiveInHierarchy())
            ++locked;
    }
    // The exact count is tied to the sample content: adding or releasing a locked chart there
    // changes it.
    EXPECT_EQ(locked, 2);
    const engine::Rect area{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                            static_cast<float>(engine::Platform::ScreenHeight())};
    // The layout check covers the whole screen, but only faults that mention the locked label fail
    // this test.
    for (const std::string& fault : ShownLayoutCheck::FaultsUnder(shop->GetGameObject(), "MainUI_IAP", area))
        EXPECT_EQ(fault.find("TextLocked"), std::string::npos) << fault;
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

// A hard chart's pill is as tall as its name, and the name stands clear of the pill's sparkles.
TEST_F(ShopScreenshotTest, AHardChartsPillHoldsItsNameClearOfItsSparkles) {
    MainUI_IAP* shop = OpenOn(MainUI_IAP::TabCharts);
    StepSeconds(1.5);
    const engine::Image pixels = screen.Capture(BRIM_TEST_OUTPUT_DIR, "screens", "shop_chart_pills");
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    int hard = 0;
    for (const auto& card : shop->PageIAP_Charts->ElementIAP_Charts) {
        // Only charts with a Diff of 4 or more count as hard here; the others are skipped.
        if (!card || card->Row.Diff < 4)
            continue;
        ++hard;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre and their y
        // difference is the height.
        const auto pill = card->ImageDiff->GetGameObject().GetRectTransform()->WorldCorners();
        const auto name = card->TextDiffName->GetGameObject().GetRectTransform()->WorldCorners();
        const float x = (name[0].x + name[2].x) / 2.0f;
        const float y = (pill[0].y + pill[2].y) / 2.0f;
        // Slightly less than half the height, so both samples stay inside the pill: for one 50
        // high the reach is 18 of the 25 units from centre to edge.
        const float reach = 0.36f * (pill[2].y - pill[0].y);
        // Above and below the letters lies the pill, not the card's plate.
        for (const float dy : {-reach, reach}) {
            const engine::Color32 c = At(pixels, x, y + dy);
            // The reverse of the check in Page(): here the colour must differ from the card's
            // plate by more than 60 in total, which shows that the pill covers the point.
            EXPECT_GT(std::abs(c.r - byte(ShopLook::ChartCard.r)) +
                          std::abs(c.g - byte(ShopLook::ChartCard.g)) +
                          std::abs(c.b - byte(ShopLook::ChartCard.b)),
                      60)
                << card->ProductID() << " at " << dy << ": " << Rgb(c);
        }
    }
    // Without a minimum, a page with no hard charts would pass the loop above without checking
    // anything.
    EXPECT_GE(hard, 2);
    for (int language = 0; language < 4; ++language) {
        LocalizationManager::ChangeLanguage(language);
        StepFrame();
        const engine::Rect area{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                                static_cast<float>(engine::Platform::ScreenHeight())};
        for (const std::string& fault :
             ShownLayoutCheck::FaultsUnder(shop->GetGameObject(), "MainUI_IAP", area))
            EXPECT_EQ(fault.find("TextDiffName"), std::string::npos)
                << "language " << language << ": " << fault;
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

// A song pack short of music coins: the item-shortage popup alone, with no message over it.
TEST_F(ShopScreenshotTest, ShortOfMusicCoins) {
    // Replaces the 430 from SetUp before the shop opens, leaving too few for the purchase below.
    SaveDataSystem::Instance().Get_ItemValueStateData(100004).Cnt = 10;
    MainUI_IAP* shop = OpenOn(MainUI_IAP::TabSongPack);
    shop->PageIAP_Song->Toggle_SingleSong->SetIsOn(true);
    StepSeconds(1.0);
    // The card is found by product id rather than position, so reordering the page does not
    // matter.
    for (ElementIAP* card : shop->GetGameObject().GetComponentsInChildren<ElementIAP>()) {
        if (card->ProductID() == "SongPack3")
            card->ClickBuy();
    }
    // Gives the popup time to appear before the picture is taken.
    StepSeconds(1.0);
    screen.Capture(BRIM_TEST_OUTPUT_DIR, "screens", "shop_short_of_music_coins");
}

}  // namespace
}  // namespace shop_test

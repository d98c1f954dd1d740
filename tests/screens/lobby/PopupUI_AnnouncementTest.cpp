/*
 * Drives the announcement popup through the screens fixture. Each test seeds the list with
 * Announce, opens the popup, calls its click methods directly and reads back its widgets, the seen
 * list or the opened links. Pages are zero-based and follow the order of the seeded list. Time
 * moves on only where a test steps it, so a test that wants to close the popup has to step past
 * the opening first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/render/Sprite.h"
#include "screens/lobby/PopupUI_Announcement.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

class PopupUI_AnnouncementTest : public ScreensFixture {
protected:
    // Steps 0.3 seconds after Show so that the opening is over on return; a close click made
    // earlier would be ignored.
    PopupUI_Announcement* Opened(int page) {
        PopupUI_Announcement* popup = Popup<PopupUI_Announcement>();
        popup->Show(page);
        StepSeconds(0.3);
        return popup;
    }
    static const std::vector<int>& Seen() { return LocalSaveDataSystem::AnnouncementIDSeen(); }
};

TEST_F(PopupUI_AnnouncementTest, PagingWrapsAndEachPageIsMarkedSeenWhenFirstDrawn) {
    Announce({9, 7, 5});
    PopupUI_Announcement* popup = Opened(0);
    EXPECT_EQ(popup->TextTitle->GetText(), "Title 9");
    EXPECT_EQ(popup->TextPage->GetText(), "◆◇◇");
    EXPECT_TRUE(popup->ObjectNew->ActiveSelf());
    EXPECT_EQ(Seen(), (std::vector<int>{9}));

    // Left from page 0 of three wraps to page 2, which draws id 5 and marks it seen. Page 1 is
    // never drawn, so id 7 stays out of the list.
    popup->ClickL();
    EXPECT_EQ(popup->NowPage, 2) << "left of the first is the last";
    EXPECT_EQ(popup->TextTitle->GetText(), "Title 5");
    EXPECT_EQ(popup->TextPage->GetText(), "◇◇◆");
    popup->ClickR();
    EXPECT_EQ(popup->NowPage, 0) << "right of the last is the first";
    EXPECT_FALSE(popup->ObjectNew->ActiveSelf()) << "paging back to a seen page shows no badge";
    EXPECT_EQ(Seen(), (std::vector<int>{9, 5}));

    // The seen list is kept in the stored device profile.
    const std::string stored = PreferenceSystem::SaveLocalGameFile();
    // The match includes the line breaks and indentation of the stored JSON, so a change of its
    // formatting fails here even when the ids are right.
    EXPECT_NE(stored.find("\"AnnouncementIDSeen\": [\n      9,\n      5\n    ]"), std::string::npos)
        << stored;
}

TEST_F(PopupUI_AnnouncementTest, ASingleAnnouncementPagesOntoItselfAndTheNoArgumentShowKeepsThePage) {
    Announce({4});
    PopupUI_Announcement* popup = Opened(0);
    popup->ClickR();
    EXPECT_EQ(popup->NowPage, 0);
    popup->ClickL();
    EXPECT_EQ(popup->NowPage, 0);
    EXPECT_EQ(popup->TextTitle->GetText(), "Title 4");

    // The list grows from one entry to two under the open popup, so the next step right goes from
    // page 0 to page 1 instead of wrapping.
    Announce({4, 3});
    popup->ClickR();
    popup->ClickX();
    StepSeconds(0.3);
    popup->Show();
    StepSeconds(0.3);
    EXPECT_EQ(popup->NowPage, 1);
    EXPECT_EQ(popup->TextTitle->GetText(), "Title 3");
}

TEST_F(PopupUI_AnnouncementTest, APageShowsThePictureOfItsLanguageOrElseItsText) {
    Announce({2});
    auto picture = std::make_shared<const engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    AnnouncementManager::AnnouncementUIDatas[0].SpritesImg[AnnouncementUIData::Index_ja] = picture;
    PopupUI_Announcement* popup = Opened(0);
    EXPECT_TRUE(popup->ObjectText->ActiveSelf()) << "a picture in another language only: the text";
    EXPECT_FALSE(popup->ObjectImage->ActiveSelf());

    LocalizationManager::ChangeLanguage(3);
    // Redraws the page that is already open, now under the language whose picture was set above.
    popup->OnPageChange();
    EXPECT_FALSE(popup->ObjectText->ActiveSelf());
    EXPECT_TRUE(popup->ObjectImage->ActiveSelf());
    EXPECT_EQ(popup->ImageBg->GetSprite(), picture);
}

TEST_F(PopupUI_AnnouncementTest, OnlyHttpsLinksGetTheLinkButtonAndOpen) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://brim.example/news/12", true},
        {"HTTPS://brim.example/", true},
        {"", false},
        {"http://brim.example/news", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"https://brim.example/a b", false},
    };
    // The opened links pile up over the whole loop, so each case compares with a running count: 2
    // after the two https rows, and still 2 at the end.
    size_t opened = 0;
    for (const Case& c : cases) {
        Announce({1}, c.url);
        PopupUI_Announcement* popup = Opened(0);
        EXPECT_EQ(popup->ButtonUrl->GetGameObject().ActiveSelf(), c.opens) << c.url;
        // Called even when the button is hidden, so the click itself has to refuse the link too.
        popup->ClickUrl();
        if (c.opens)
            ++opened;
        ASSERT_EQ(OpenedUrls().size(), opened) << c.url;
        if (c.opens)
            EXPECT_EQ(OpenedUrls().back(), c.url);
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "is not https; not opened"));
}

TEST_F(PopupUI_AnnouncementTest, TheCloseButtonWaitsForTheOpeningToEnd) {
    Announce({1});
    PopupUI_Announcement* popup = Popup<PopupUI_Announcement>();
    popup->Show(0);
    // One frame is enough to start the opening but not to finish it.
    StepFrame();
    popup->ClickX();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsShow()) << "ignored while opening";
    popup->ClickX();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
}

}  // namespace
}  // namespace screens_test

/*
 * Checks the account bar at the top of the screen: the rating figure with its smaller decimals,
 * the coin counts and their count-up, the sliding panel with its lock, and the breakdown behind
 * the "?" button. The rating and the breakdown come from two small services that the fixture
 * installs, the name and the coin counts from the live save. A test sets these values, calls one
 * of the Show or Set methods, steps time for the animation and reads the texts. The values have to
 * be in place before the call that reads them. The coin count-up redraws the texts only, so the
 * bar's fields still hold the loaded numbers afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/flow/FlowLayout.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/GroupCollectionDetails.h"
#include "widgets/screen/RatingText.h"
#include "widgets/screen/WidgetTemplates.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {
namespace {

// A rating that a test can change between calls. The fixture hands the same object to
// ScreenWidgetServices, so a new value is there at the bar's next read.
class SetRating : public ISongRecords {
public:
    float rating = 0.0f;
    float NowRating() override { return rating; }
};

// Gives a fixed breakdown and a skill condition that the test can set. With condition empty the
// skill part of the breakdown stays hidden; with a text it shows, and met tells whether it is
// marked as achieved.
class FixedCoins : public IMusicCoinScore {
public:
    // The last figure is the total of the four before it: 40 + 5 + 2 + 0 = 47, the number the
    // breakdown shows.
    std::array<int, 5> CalMusicCoinDetails() override { return {40, 5, 2, 0, 47}; }
    std::optional<std::string> MusicSkillCondition() override { return condition; }
    bool CheckMusicSkill() override { return met; }
    std::optional<std::string> condition;
    bool met = false;
};

// Ratings chosen so that single precision holds them exactly.
TEST(RatingTextTest, TheFigureShowsTheTruncatedHundredthsInASmallerSize) {
    struct Case {
        float rating;
        std::string topBar;
        std::string card;
        int badge;
    };
    // 12.375 must give .37, where rounding would give .38, and 6.9921875 must stay at 6.99 and not
    // become 7.00. The rows also stand close to some badge steps: 3.98 gives badge 0 and 4 gives
    // 1, 6.99 still gives 1 and 7.5 gives 2, and 10 gives 3.
    const Case cases[] = {
        {12.375f, "12<size=25>.37</size>", "12<size=40>.37</size>", 3},
        {3.984375f, "3<size=25>.98</size>", "3<size=40>.98</size>", 0},
        {4.0f, "4<size=25>.00</size>", "4<size=40>.00</size>", 1},
        {6.9921875f, "6<size=25>.99</size>", "6<size=40>.99</size>", 1},
        {7.5f, "7<size=25>.50</size>", "7<size=40>.50</size>", 2},
        {10.0f, "10<size=25>.00</size>", "10<size=40>.00</size>", 3},
        {0.0f, "0<size=25>.00</size>", "0<size=40>.00</size>", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatingText::Format(c.rating, RatingText::TopBarSize), c.topBar) << c.rating;
        EXPECT_EQ(RatingText::Format(c.rating, RatingText::CardSize), c.card) << c.rating;
        EXPECT_EQ(RatingText::BadgeIndex(c.rating), c.badge) << c.rating;
    }
}

class GroupAccountTopTest : public ScreensFixture {
protected:
    // The base set-up runs first, so the two services installed after it are the ones in place
    // when the bar is built. The frame at the end lets the new bar start up before a test uses it.
    void SetUp() override {
        ScreensFixture::SetUp();
        ScreenWidgetServices::SetSongRecords(records);
        ScreenWidgetServices::SetMusicCoinScore(coins);
        engine::GameObject& canvas = FlowLayout::Canvas("TopBarCanvas");
        top = &WidgetTemplates::AccountTop(canvas);
        StepFrame();
    }
    static PlayerInfoData& Profile() { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    // Item 100004 holds the coins that the bar shows in TextMusicPoint. The change is written to
    // the save record, and the bar picks it up at its next ShowTotal or SetMusicPointData.
    static void SetMusicCoins(int count) {
        SaveDataSystem::Instance().Get_ItemValueStateData(100004).Cnt = count;
    }
    // The panel slides along y between PanelOnY and PanelOffY, so this one coordinate tells where
    // it stands.
    float PanelY() const { return top->GetGameObject().GetTransform().LocalPosition().y; }

    std::shared_ptr<SetRating> records = std::make_shared<SetRating>();
    std::shared_ptr<FixedCoins> coins = std::make_shared<FixedCoins>();
    // Points at the bar that SetUp creates under its canvas. The fixture does not delete it.
    GroupAccountTop* top = nullptr;
};

TEST_F(GroupAccountTopTest, TheLobbyVariantShowsNameAndRatingWithoutTheCoinAreas) {
    records->rating = 7.5f;
    top->Show();
    EXPECT_EQ(top->TextName->GetText(), LocalizationManager::GetTranslation("GameSettings", "DefaultName"))
        << "an empty nickname";
    EXPECT_EQ(top->TextRating->GetText(), "7<size=25>.50</size>");
    EXPECT_FLOAT_EQ(top->RatingValue, 7.5f);
    EXPECT_FALSE(top->MusicCoinArea->ActiveSelf());
    EXPECT_FALSE(top->CollectionResetArea->ActiveSelf());
    // ActiveSelf reports only an object's own flag, so the test asks the parent, which is the
    // object that gets switched. The button's own flag could stay true inside a hidden parent.
    EXPECT_FALSE(top->ButtonCharacter->GetGameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(top->TextAddRating->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "SetRating7.5"));

    // The name is read again by each Show variant, so a new nickname appears without rebuilding
    // the bar.
    Profile().NickName = "Mika";
    top->ShowChooseMusic();
    EXPECT_EQ(top->TextName->GetText(), "Mika");
    EXPECT_TRUE(top->ButtonCharacter->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(GroupAccountTopTest, TheResultVariantLocksThePanelAndShowsTheCollection) {
    top->Show();
    // The panel is pushed off first so that ShowTotal has to bring it back. A version that only
    // locked the panel where it stood would fail the position check in the loop.
    top->ButtonPanel->Press();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PanelY(), GroupAccountTop::PanelOffY);
    EXPECT_FALSE(top->IsPanelOn);

    struct Case {
        int daily;
        bool resetShown;
    };
    // One coin collected today is the smallest count that brings up the reset area, and zero hides
    // it.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        Profile().DailyMusicCoin = c.daily;
        top->ShowTotal();
        StepSeconds(0.3);
        EXPECT_TRUE(top->LockPanel);
        EXPECT_FLOAT_EQ(PanelY(), GroupAccountTop::PanelOnY) << "slid on";
        EXPECT_TRUE(top->MusicCoinArea->ActiveSelf());
        EXPECT_EQ(top->CollectionResetArea->ActiveSelf(), c.resetShown) << c.daily;
        // The coin area's own image is enabled exactly when the reset area is hidden.
        EXPECT_EQ(top->MusicCoinArea->GetComponent<engine::ui::Image>()->Enabled(), !c.resetShown);
        top->ButtonPanel->Press();
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(PanelY(), GroupAccountTop::PanelOnY) << "locked: the panel button does nothing";
    }
    // Show releases the lock, so the press that did nothing a moment ago slides the panel off
    // again.
    top->Show();
    EXPECT_FALSE(top->LockPanel);
    top->ButtonPanel->Press();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(PanelY(), GroupAccountTop::PanelOffY);
}

TEST_F(GroupAccountTopTest, TheCountUpRedrawsTheTextsWithinTheirLimitsAndKeepsTheFields) {
    // Both start values are close enough to their limits for a gain of 30 to pass them: 480 + 30
    // is 510 against a daily maximum of 500, and 9990 + 30 is 10020 against 9999.
    Profile().DailyMusicCoin = 480;
    SetMusicCoins(9990);
    top->ShowTotal();
    top->SetMusicPointData(30);
    EXPECT_EQ(top->TextDailyPoint->GetText(), "480/500");
    EXPECT_EQ(top->TextMusicPoint->GetText(), "9990");
    EXPECT_EQ(top->TextAddPoint->GetText(), "");
    EXPECT_EQ(top->groupCollectionDetails->TextTotal->GetText(), "47");
    EXPECT_FALSE(top->groupCollectionDetails->SkillDetails->ActiveSelf());

    top->ShowMusicPointAction();
    // The count is still running here, so no exact figure is expected, only a plus sign and
    // something other than the end value. The further 0.35 s carry it past its end.
    StepSeconds(0.25);
    const std::string halfway = top->TextAddPoint->GetText();
    EXPECT_NE(halfway, "+30");
    EXPECT_EQ(halfway.front(), '+');
    StepSeconds(0.35);
    EXPECT_EQ(top->TextAddPoint->GetText(), "+30");
    EXPECT_EQ(top->TextDailyPoint->GetText(), "500/500") << "never past the daily maximum";
    EXPECT_EQ(top->TextMusicPoint->GetText(), "9999") << "never past 9999";
    // The gain is drawn on top of the loaded figures but not added to them, so both fields keep
    // what SetMusicPointData read.
    EXPECT_EQ(top->MusicPoint, 9990);
    EXPECT_EQ(top->DailyPoint, 480);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "DailyPoint480"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "AddPoint30"));

    // The limit of 9999 also holds for a count loaded straight from the save, without a count-up.
    SetMusicCoins(12000);
    top->SetMusicPointData();
    EXPECT_EQ(top->TextMusicPoint->GetText(), "9999");
}

TEST_F(GroupAccountTopTest, TheRatingChangeShowsItsSignAndCountsTheFigureUp) {
    records->rating = 7.5f;
    top->Show();
    top->SetRatingAdd(0.0f);
    top->ShowRatingAddAction();
    EXPECT_FALSE(top->TextAddRating->GetGameObject().ActiveSelf()) << "no change, nothing shown";

    records->rating = 7.4375f;
    // The figure is cut to hundredths, so 7.4375 shows as 7.43 and the change from 7.50 reads
    // -0.07. Rounding the raw change of -0.0625 would give -0.06, which does not match the two
    // figures shown.
    top->SetRatingAdd(-0.0625f);
    top->ShowRatingAddAction();
    EXPECT_TRUE(top->TextAddRating->GetGameObject().ActiveSelf());
    EXPECT_EQ(top->TextAddRating->GetText(), "-0.07") << "the figure goes from 7.50 to 7.43";
    EXPECT_FLOAT_EQ(top->TextAddRating->GetColor().g, 0.5f);
    StepSeconds(1.1);
    EXPECT_EQ(top->TextRating->GetText(), "7<size=25>.43</size>");
    EXPECT_FLOAT_EQ(top->RatingValue, 7.4375f);

    top->SetAddRatingText(0.5f);
    EXPECT_EQ(top->TextAddRating->GetText(), "+0.50");
}

// The change beside the figure is the change of the figure shown (both truncated to hundredths), never
// a rounded one that disagrees with it.
TEST_F(GroupAccountTopTest, TheRatingChangeAgreesWithTheFigureItCountsTo) {
    struct Case {
        float before;
        float after;
        const char* change;
        const char* shown;
    };
    // The rows separate the change of the shown figures from simpler sums. 0.3175 would round to
    // 0.32. From 1.005 to 1.323 the raw change of 0.318 would be cut to 0.31, but 1.32 - 1.00 is
    // 0.32. From 9.999 to 10 the raw change is 0.001, yet the figure moves from 9.99 to 10.00.
    const Case cases[] = {
        {0.0f, 0.3175f, "+0.31", "0<size=25>.31</size>"},
        {1.005f, 1.323f, "+0.32", "1<size=25>.32</size>"},
        {7.5f, 7.4375f, "-0.07", "7<size=25>.43</size>"},
        {9.999f, 10.0f, "+0.01", "10<size=25>.00</size>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        records->rating = c.before;
        top->Show();
        // The new rating is set only after Show has drawn the old one, so the action has a figure
        // to count from and another to count to.
        records->rating = c.after;
        top->SetRatingAdd(c.after - c.before);
        top->ShowRatingAddAction();
        EXPECT_EQ(top->TextAddRating->GetText(), c.change);
        StepSeconds(1.1);
        EXPECT_EQ(top->TextRating->GetText(), c.shown);
    }
}

TEST_F(GroupAccountTopTest, TheTipButtonRunsItsActionAndTogglesTheBreakdownOnlyWhenSettled) {
    int tips = 0;
    top->onMusicPointTipEvent = [&tips] { ++tips; };
    coins->condition = "Clear with 90% accuracy";
    coins->met = true;
    top->ShowTotal();
    top->SetMusicPointData(10);
    top->MusicPointTipSet(true);
    EXPECT_TRUE(top->ObjectMusicPointTip->ActiveSelf());
    GroupCollectionDetails& details = *top->groupCollectionDetails;
    EXPECT_TRUE(details.SkillDetails->ActiveSelf());
    EXPECT_TRUE(details.SkillAchieved->ActiveSelf());
    EXPECT_EQ(details.SkillInfo->GetText(), "Clear with 90% accuracy");

    // The breakdown goes from Hide through Wait to Show. A press changes its status only from a
    // settled state, while the owner's action runs at both of these presses, so tips reaches 2
    // although the second press changes nothing else.
    top->ButtonMusicPointTip->Press();
    EXPECT_EQ(details.Status, eUIStatus::Wait);
    top->ButtonMusicPointTip->Press();
    EXPECT_EQ(tips, 2);
    EXPECT_EQ(details.Status, eUIStatus::Wait) << "while it opens only the owner's action runs";
    StepSeconds(0.6);
    EXPECT_EQ(details.Status, eUIStatus::Show);
    // From Show the same button closes the breakdown. Once it has settled in Hide its object is
    // switched off as well.
    top->ButtonMusicPointTip->Press();
    StepSeconds(0.6);
    EXPECT_EQ(details.Status, eUIStatus::Hide);
    EXPECT_FALSE(details.GetGameObject().ActiveSelf());
}

// The reset button beside the coin area stands clear of the area's "?" and of its mark.
TEST_F(GroupAccountTopTest, TheResetButtonStandsBesideTheCoinAreasQuestionMark) {
    top->ShowTotal();
    // A daily count above zero is what brings up the reset area, so it has to be in the save
    // before SetMusicPointData reads it.
    SaveDataSystem::Instance().Get_PlayerInfoData().DailyMusicCoin = 20;
    top->SetMusicPointData(true);
    top->MusicPointTipSet(true);
    // The positions below mean something only if the player can see both buttons, so a hidden one
    // ends the test here.
    ASSERT_TRUE(top->CollectionResetArea->ActiveInHierarchy());
    ASSERT_TRUE(top->ButtonMusicPointTip->GetGameObject().ActiveInHierarchy());
    auto edges = [](const engine::RectTransform& rect) {
        // The limits start far outside the screen on the opposite sides, so the first corner
        // replaces both. Taking the smallest and largest x gives the right edges whatever order
        // the corners come in.
        float left = 1e9f, right = -1e9f;
        for (const engine::Vector3& corner : rect.WorldCorners()) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
        return std::pair{left, right};
    };
    const auto tip = edges(*top->ButtonMusicPointTip->GetGameObject().GetRectTransform());
    const auto reset = edges(*top->ButtonCollectionReset->GetGameObject().GetRectTransform());
    EXPECT_GE(reset.first, tip.second) << "the reset starts right of the \"?\"";
    // The "?"'s coin mark too lies inside the coin area, never over the reset.
    const auto mark = edges(*top->ObjectMusicPointTip->GetRectTransform());
    const auto area = edges(*top->MusicCoinArea->GetRectTransform());
    EXPECT_GE(reset.first, mark.second) << "the reset starts right of the \"?\"'s mark";
    EXPECT_LE(mark.second, area.second) << "the mark stays on the coin area";
}

// The coin area's "?" with its mark, shown after a play that collected coins: nothing covers it.
TEST_F(GroupAccountTopTest, TheQuestionMarksOwnMarkDoesNotCoverIt) {
    top->ShowTotal();
    top->SetMusicPointData(10);
    top->MusicPointTipSet(true);
    // Lets the opening slide come to rest, so the layout is checked in its final position.
    StepSeconds(0.6);
    ASSERT_TRUE(top->ObjectMusicPointTip->ActiveInHierarchy());
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    // The check covers the whole bar, but only a fault whose text names MusicPointTip counts here.
    for (const std::string& fault :
         ShownLayoutCheck::FaultsUnder(top->GetGameObject(), "MainUI_Total", screen))
        EXPECT_EQ(fault.find("MusicPointTip"), std::string::npos) << fault;
}

// The coin area's "?" shows only while there is a breakdown to open; shown, a click opens it.
TEST_F(GroupAccountTopTest, TheTipQuestionMarkShowsOnlyWhileItOpensSomething) {
    top->ShowTotal();
    top->SetMusicPointData(true);
    ASSERT_TRUE(top->MusicCoinArea->ActiveSelf());
    // ActiveInHierarchy also depends on the parents. The coin area was asserted active just
    // before, so a false here is not owed to that area being off.
    EXPECT_FALSE(top->ButtonMusicPointTip->GetGameObject().ActiveInHierarchy()) << "no coins to explain";
    top->SetMusicPointData(10);
    top->MusicPointTipSet(true);
    ASSERT_TRUE(top->ButtonMusicPointTip->GetGameObject().ActiveInHierarchy());
    top->ButtonMusicPointTip->Press();
    StepSeconds(0.6);
    EXPECT_EQ(top->groupCollectionDetails->Status, eUIStatus::Show);
    top->MusicPointTipSet(false);
    EXPECT_FALSE(top->ButtonMusicPointTip->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace screens_test

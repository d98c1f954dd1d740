/*
 * Opens the exploration sheet of a map area and checks its title, its materials row, its refusals
 * and the start of an exploration. The fixture puts a recording manager in place of the area
 * manager, and the sheet's requests pass through it to the local rules unless a test has queued an
 * answer. A start runs from the sheet through the choice of a character to DoAreaExplore, and the
 * sheet's closing is counted by the fixture. Tests change copies of one area's settings, so the
 * map data stays as it was.
 */
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "island/base/api/IslandGameAPI.h"
#include "screens/character/IExploreArea.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"

namespace character_test {
namespace {

// The area manager's exploration recorded and answered from a list (the local rules otherwise).
class RecordingAreaManager : public IAreaManager {
public:
    struct Start {
        int areaID, charID, propsID;
        bool repeat;
    };
    std::vector<Start> starts;
    // Answers are used up from the front, one for each start. An empty list means the local rules
    // decide, so one queued time-out fails the first start and lets the second go through.
    std::vector<ServerAPIResult> answers;
    std::shared_ptr<IAreaManager> local = IslandGameAPI::MakeLocalAreaManager();
    IAreaManager_Getter& AreaManager_Getter() override { return local->AreaManager_Getter(); }
    engine::Task<ServerAPIResult> DoAreaExplore(int mapID, int areaID, int charID, int propsID,
                                                bool repeat) override {
        // Recorded before an answer is chosen, so failed starts are counted as well.
        starts.push_back({areaID, charID, propsID, repeat});
        if (!answers.empty()) {
            // Copied out before the erase, which destroys the element in the list.
            ServerAPIResult answer = answers.front();
            answers.erase(answers.begin());
            co_return answer;
        }
        co_return co_await local->DoAreaExplore(mapID, areaID, charID, propsID, repeat);
    }
    engine::Task<ServerAPIResult> CheckExploreFinish(int m, int a, bool r) override {
        co_return co_await local->CheckExploreFinish(m, a, r);
    }
    engine::Task<ServerAPIResult> FinishExplore(int m, int a, RewardCallBack c, bool r) override {
        co_return co_await local->FinishExplore(m, a, std::move(c), r);
    }
    engine::Task<ServerAPIResult> SkipExplore(int c, int s, bool r) override {
        co_return co_await local->SkipExplore(c, s, r);
    }
    engine::Task<ServerAPIResult> FinishExplore_Song(int c, RewardCallBack b, bool r) override {
        co_return co_await local->FinishExplore_Song(c, std::move(b), r);
    }
};

class AreaExploreInfoTest : public CharacterScreensFixture {
protected:
    static constexpr int ReadyArea = 2;

    void SetUp() override {
        CharacterScreensFixture::SetUp();
        // Every call hands out the same manager, so the starts a test reads are those the sheet
        // made.
        APIManager::Factories().AreaManager.local = [this] {
            return std::static_pointer_cast<IAreaManager>(areas);
        };
        APIManager::ChooseAPI(false);
    }
    void TearDown() override { CharacterScreensFixture::TearDown(); }
    PopupUI_AreaExploreInfo* Open(AreaSetting setting) {
        auto* popup = Popup<PopupUI_AreaExploreInfo>();
        popup->Show(std::make_shared<SavedExploreArea>(0, std::move(setting)), [this] { ++closes; });
        // Being shown is not enough: the materials row is ready separately, and tests count its
        // entries straight after this returns.
        EXPECT_TRUE(Until([popup] { return popup->IsShow() && popup->MaterialsReady(); }));
        return popup;
    }
    // Returned by value, so a test can change the id, name or materials without touching the map
    // data.
    AreaSetting Ready() const {
        return *MapDataSystem::Instance().GetMapData(0)->AreaSettings.Find(ReadyArea);
    }

    std::shared_ptr<RecordingAreaManager> areas = std::make_shared<RecordingAreaManager>();
    // Raised by the callback given to Show, so it tells a sheet that has closed from one that is
    // merely hidden for a while.
    int closes = 0;
};

TEST_F(AreaExploreInfoTest, TheSheetIsTitledWithTheAreasNameInThePlayersLanguage) {
    EXPECT_EQ(Open(Ready())->TextAreaName->GetText(), "Explore Palm grove");
    LocalizationManager::ChangeLanguage(3);
    EXPECT_EQ(PopupUI_AreaExploreInfo::AreaName(0, Ready()), "ヤシの林");
    // The language is set for the whole program, so it is put back before the next name is read.
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
    // An area the texts do not know goes by its layout's name.
    AreaSetting drawn = Ready();
    drawn.ID = 77;
    drawn.Name = "Tide pools";
    EXPECT_EQ(PopupUI_AreaExploreInfo::AreaName(0, drawn), "Tide pools");
}

// An area that needs nothing shows no materials heading over an empty row.
TEST_F(AreaExploreInfoTest, NoMaterialsHeadingOverNoMaterials) {
    AreaSetting free = Ready();
    free.NeedItems.clear();
    PopupUI_AreaExploreInfo* popup = Open(free);
    EXPECT_TRUE(popup->ElementNeedMaterialss.empty());
    ASSERT_TRUE(popup->TextNeedTitle);
    EXPECT_FALSE(popup->TextNeedTitle->GetGameObject().ActiveSelf());
}

TEST_F(AreaExploreInfoTest, TheSheetRefusesWithoutAFreeCharacterOrItsMaterials) {
    AreaSetting needy = Ready();
    needy.NeedItems = {{200001, 2}};
    PopupUI_AreaExploreInfo* popup = Open(needy);
    EXPECT_EQ(popup->ElementNeedMaterialss.size(), 1u);
    EXPECT_TRUE(popup->TextNeedTitle->GetGameObject().ActiveSelf());
    popup->ClickStart();
    ASSERT_TRUE(Until([this] { return Station().IsPopupShow<PopupUI_Message>(); }));
    EXPECT_TRUE(popup->IsShow()) << "missing materials keep the sheet";
    // The first message is closed so that the second wait cannot be met by it.
    Station().FindPopup<PopupUI_Message>()->Hide();
    // The two pieces asked for are now held, so the next refusal has to come from the characters,
    // both of whom are put to work below.
    Hold(0, 200001, 2);
    Work(0, eWorkType::BuildingUpgrade);
    Work(1, eWorkType::BuildingUpgrade);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    popup->ClickStart();
    ASSERT_TRUE(Until([this] { return Station().IsPopupShow<PopupUI_Message>(); }));
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_AssignCharacter>());
}

TEST_F(AreaExploreInfoTest, ACancelledAssignmentBringsTheSheetBackAndAStartExploresWithTheChosenCharacter) {
    PopupUI_AreaExploreInfo* popup = Open(Ready());
    EXPECT_EQ(popup->ButtonStartWork->TextCostStamina->GetText(),
              "Stamina -" + std::to_string(Ready().CostStamina));
    popup->ClickStart();
    auto* assign = Popup<PopupUI_AssignCharacter>();
    ASSERT_TRUE(Until([assign] { return assign->IsShow() && assign->RosterReady(); }));
    // The sheet steps aside for the roster without closing, which is what lets a cancelled choice
    // bring it back.
    EXPECT_TRUE(popup->IsTempHide());
    assign->ClickClose();
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    // Cancelling sends no request at all.
    EXPECT_TRUE(areas->starts.empty());

    // A time-out is repeated with the same character and the flag.
    popups->repeat = true;
    // Trace: the first start takes this answer and fails with 408, the list is then empty, and the
    // repeat reaches the local rules and succeeds. That gives two recorded starts, one error and
    // one closing.
    areas->answers = {ServerAPIResult::Fail(408, "Server Timeout")};
    popup->ClickStart();
    ASSERT_TRUE(Until([assign] { return assign->IsShow() && assign->RosterReady(); }));
    assign->ClickDoSelect();
    ASSERT_TRUE(Until([this] { return closes == 1; }));
    ASSERT_EQ(areas->starts.size(), 2u);
    EXPECT_EQ(areas->starts[0].charID, 0);
    EXPECT_FALSE(areas->starts[0].repeat);
    EXPECT_EQ(areas->starts[1].charID, 0);
    EXPECT_TRUE(areas->starts[1].repeat);
    // The work record is written by the local rules, so it shows that the repeated start really
    // took effect.
    EXPECT_EQ(Save().Get_WorkValueStateData(0).WorkType, eWorkType::AreaExplore);
    EXPECT_EQ(popups->errors, std::vector<int>{408});
}

}  // namespace
}  // namespace character_test

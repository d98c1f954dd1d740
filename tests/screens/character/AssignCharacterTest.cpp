/*
 * Drives the popup that picks a character for a job, through its four entry points and its
 * confirm, cancel and equipment paths. Open shows the popup with two actions that write into the
 * fixture's hand record, so a test calls the popup's handlers directly and then reads how often
 * and with what values it answered. Popups and lists become ready over several frames, so a step
 * that depends on them first waits with Until. Calls that would change equipment end in the
 * recording character manager of the base fixture, which shows whether anything was sent.
 */
#include <gtest/gtest.h>

#include "player/character/CharacterStaminaSystem.h"
#include "player/equipment/EquipageManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"

namespace character_test {
namespace {

// The start values differ from what the confirm test expects: -1 is not character 0 or prop 0, and
// repeat starts true because false is expected. A check on them can therefore pass only when the
// popup's action really ran.
struct HandBack {
    int calls = 0;
    int charID = -1;
    int propsID = -1;
    bool repeat = true;
    int cancels = 0;
};

class AssignCharacterTest : public CharacterScreensFixture {
protected:
    // Shows the popup through the entry point the word names; a word other than explore, upgrade
    // or festival goes to the mission point. The same two actions are passed each time, so the
    // tests read one record whichever way was taken. Both actions capture the fixture, so it must
    // outlive the popup's use of them.
    PopupUI_AssignCharacter* Open(int cost, const std::string& entry = "explore", int addExp = 999) {
        auto* popup = Popup<PopupUI_AssignCharacter>();
        auto back = [this](int id, int props, bool repeat) {
            ++hand.calls;
            hand.charID = id;
            hand.propsID = props;
            hand.repeat = repeat;
        };
        auto cancel = [this] { ++hand.cancels; };
        if (entry == "explore")
            popup->Show_AreaExplore(back, cost, addExp, engine::TimeSpan::FromMinutes(5), 0, 2, cancel);
        else if (entry == "upgrade")
            popup->Show_BuildingUpgrade(back, cost, addExp, engine::TimeSpan::FromMinutes(10),
                                        eWorkDialogueType::House, {}, {}, cancel);
        else if (entry == "festival")
            popup->Show_Festival(back, cost, addExp, 400000, cancel);
        else
            popup->Show_MissionPoint(back, cost, addExp, engine::TimeSpan::FromMinutes(-1), {}, false,
                                     eCharacterAttributeType::Collect, cancel);
        // This check does not stop the test, so the popup is returned even after a time-out. Both
        // conditions are needed because the tests read the roster rows as well as the popup's
        // visibility.
        EXPECT_TRUE(Until([popup] { return popup->RosterReady() && popup->IsShow(); }));
        return popup;
    }
    HandBack hand;
};

TEST_F(AssignCharacterTest, TheRosterListsTheFreeCharactersOfTheIslandInSaveOrderAndSelectsTheFirst) {
    Own(3);  // every island
    Own(5);  // island 1 only
    Own(2);
    // Character 1 belongs to the new save, so giving it work is what takes it off the roster. Of
    // 0, 1, 3, 5 and 2, in the order they joined the save, 1 is busy and 5 is on another island,
    // which leaves 0, 3, 2.
    Work(1, eWorkType::AreaExplore);
    PopupUI_AssignCharacter* popup = Open(10);
    EXPECT_EQ(popup->CharIDList, (std::vector<int>{0, 3, 2})) << "the save's order of characters";
    EXPECT_EQ(popup->CharIDSelect(), 0);
    EXPECT_EQ(popup->selectIndex, 0);
    ASSERT_EQ(popup->ElementAssignCharacterNews.size(), 3u);
    // The first of three rows is selected, so there is nothing before it and the previous button
    // is hidden.
    EXPECT_FALSE(popup->ButtonPrev->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->ButtonNext->GetGameObject().ActiveSelf());
    // Only the selected row draws the cost on its stamina bar.
    const auto& rows = popup->ElementAssignCharacterNews;
    // The bar takes off the plain cost of 10, before effects. With a stamina of 100, row 0 would
    // stand at 90, while row 1 would keep its full value.
    EXPECT_FLOAT_EQ(rows[0]->StaminaBar->SliderValue(),
                    static_cast<float>(CharacterStaminaSystem::GetRealStamina(0) - 10));
    EXPECT_FLOAT_EQ(rows[1]->StaminaBar->SliderValue(),
                    static_cast<float>(CharacterStaminaSystem::GetRealStamina(3)));
    for (const auto& row : rows) {
        EXPECT_FALSE(row->TextName->GetText().empty()) << "every row names its character";
        EXPECT_EQ(row->TextName->GetText(), CharacterLook::Name(row->CharID()));
    }

    // Index 2 holds character 2 in the list 0, 3, 2, so here the index and the character ID happen
    // to agree. It is also the last row, which is why the next button disappears.
    popup->OnRowSelect(2, 2);
    EXPECT_EQ(popup->CharIDSelect(), 2);
    EXPECT_EQ(popup->State(), eAssignCharacterState::Choose) << "another row only moves the selection";
    EXPECT_FALSE(popup->ButtonNext->GetGameObject().ActiveSelf());
    popup->OnRowSelect(2, 2);
    EXPECT_EQ(popup->State(), eAssignCharacterState::Info) << "a second tap opens the character page";
}

TEST_F(AssignCharacterTest, EveryEntryPointShowsTheWorkAfterItsEffectsWithTwiceTheCostAsExperience) {
    struct Case {
        const char* entry;
        eWorkType work;
        eCharacterAttributeType advantage;
        bool dashes;
    };
    // Each case ties an entry point to its work type, to the attribute that helps it and to
    // whether its time is printed as dashes. The advantage must match the one the popup uses, as
    // it also goes into the expected preview below.
    for (const Case& c :
         {Case{"explore", eWorkType::AreaExplore, eCharacterAttributeType::Agile, false},
          Case{"upgrade", eWorkType::BuildingUpgrade, eCharacterAttributeType::Strength, false},
          Case{"festival", eWorkType::Festival, eCharacterAttributeType::Spirituality, true},
          Case{"mission", eWorkType::MissionPoint, eCharacterAttributeType::Collect, true}}) {
        PopupUI_AssignCharacter* popup = Open(12, c.entry, 3);
        EXPECT_EQ(popup->WorkType, c.work) << c.entry;
        EXPECT_EQ(popup->AdvantageAttribute, c.advantage) << c.entry;
        // The experience comes from the cost: 12 * 2 = 24, although Open passed 3.
        EXPECT_EQ(popup->AddExp(), 24) << c.entry << ": the passed experience is ignored";
        // The expected numbers come from the popup's own preview function, fed with the cost of
        // 12, the experience of 24 and the popup's time in seconds. The checks below thus prove
        // that the labels show the preview, not that its formula is right.
        const EffectMathData expected = PopupUI_AssignCharacter::MathPreview(
            0, 0, 0, c.work, 12, 24, static_cast<int>(popup->TimeSpanCD.TotalSeconds()), c.advantage);
        EXPECT_EQ(popup->CostStaminaEffectAfter(), expected.CostStamina) << c.entry;
        EXPECT_EQ(popup->TextStaminaSub->GetText(), "-" + std::to_string(expected.CostStamina)) << c.entry;
        EXPECT_EQ(popup->TextAddExp->GetText(), "Exp +" + std::to_string(expected.AddExp)) << c.entry;
        EXPECT_EQ(popup->ElementAttribute_Agile->TextAttribute->GetText(),
                  std::to_string(expected.Attribute_Agile));
        // Festival and mission point print dashes for the time. For the other two, the effects may
        // shorten the time or leave it, but not lengthen it: an exploration of 5 minutes must stay
        // at 300 seconds or less.
        if (c.dashes)
            EXPECT_EQ(popup->ElementTime->TextTime->GetText(), "------") << c.entry;
        else
            EXPECT_LE(expected.TotalSecond, static_cast<int>(popup->TimeSpanCD.TotalSeconds())) << c.entry;
        // Closes without the hide callback, and the wait below makes sure the popup is gone before
        // the next case opens it again.
        popup->Hide_NoCallBack();
        ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    }
}

TEST_F(AssignCharacterTest, ConfirmingNeedsTheStaminaAfterEffectsAndHandsTheChoiceBackOnce) {
    const int stamina = CharacterStaminaSystem::GetRealStamina(0);
    PopupUI_AssignCharacter* popup = Open(stamina);
    // The limit for confirming is the cost after effects, which may differ from the cost passed to
    // Open, so it is read from the popup.
    const int cost = popup->CostStaminaEffectAfter();
    ASSERT_LE(cost, stamina);
    // Leaves the character one point under the cost. With a stamina of 100 and a cost of 90, 11
    // points are taken and 89 remain. The check above that the cost is not above the stamina keeps
    // this amount at 1 or more.
    CharacterStaminaSystem::ReduceStamina(0, stamina - cost + 1);
    popup->ClickDoSelect();
    EXPECT_EQ(hand.calls, 0) << "one point short is refused";
    EXPECT_TRUE(popup->IsShow());
    // The refusal opens a message over the popup. It has to be hidden before the second attempt,
    // or the popup would not be the one in front.
    ASSERT_TRUE(Until([this] { return Station().IsPopupShow<PopupUI_Message>(); }));
    Station().FindPopup<PopupUI_Message>()->Hide();
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));

    // One point back brings the stamina to the cost itself, which separates a "less than" test
    // from a "less or equal" one.
    CharacterStaminaSystem::RecoverStamina(0, 1, false);
    ASSERT_EQ(CharacterStaminaSystem::GetRealStamina(0), cost);
    popup->ClickDoSelect();
    EXPECT_EQ(hand.calls, 1) << "exactly the cost is enough";
    EXPECT_EQ(hand.charID, 0);
    // No prop was chosen, and that is handed back as 0, not as the -1 the record started with.
    EXPECT_EQ(hand.propsID, 0);
    EXPECT_FALSE(hand.repeat);
    EXPECT_EQ(hand.cancels, 0);
}

TEST_F(AssignCharacterTest, ClosingRunsTheCancelActionOnceAndTheBackKeyClosesTheCharacterPageToo) {
    PopupUI_AssignCharacter* popup = Open(5);
    // Starts from the character page, so the back key is tried in the deeper of the two states.
    // Two presses must add up to one cancel, and the choice must not be handed back.
    popup->SetState(eAssignCharacterState::Info);
    popup->EscapeDo();
    popup->EscapeDo();
    EXPECT_EQ(hand.cancels, 1);
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(hand.calls, 0);
}

TEST_F(AssignCharacterTest, CancellingTheEquipmentChoiceSendsNothingAndAChoiceIsStored) {
    // Puts a piece in the equipment store of island 0 and keeps its ID, a string, so the second
    // half can choose exactly this piece.
    const std::string piece =
        EquipageManager::AddEquipage(0, EquipageManager::CreateNewEquipage_SpecifyQuality(400001, 1));
    PopupUI_AssignCharacter* popup = Open(5);
    popup->ClickEquipage();
    auto* select = Popup<PopupUI_SelectItemNew>();
    ASSERT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
    // Cancelling gives back the piece worn before, and the popup has to recognise that as no
    // change. A call recorded here would mean a needless request.
    select->ClickCancel();
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    EXPECT_TRUE(characters->calls.empty()) << "the worn piece given back is not sent";

    popup->ClickEquipage();
    ASSERT_TRUE(Until([select] { return select->IsShow() && select->ListReady(); }));
    select->DoSelectEquipage(piece);
    select->ClickDoSelect();
    // The choice is sent through an asynchronous call, so the record is awaited instead of read at
    // once. The first entry must be a first attempt, with the repeat flag off.
    ASSERT_TRUE(Until([this] { return !characters->calls.empty(); }));
    EXPECT_EQ(characters->calls.front().what, "SetupEquipage");
    EXPECT_EQ(characters->calls.front().equipageID, piece);
    EXPECT_FALSE(characters->calls.front().isRepeatApi);
}

TEST_F(AssignCharacterTest, ARememberedPropThatIsNoLongerHeldOpensEmptyAndTheStoreKeepsIt) {
    // The remembered prop is stored under a key that ends in the character ID, here 0. It is
    // written before the item is held, so the first look-up must fall back to 0.
    PreferenceSystem::Store().SetInt("DefPropsID0", 300001);
    EXPECT_EQ(PopupUI_AssignCharacter::DefaultProp(0), 0);
    Hold(0, 300001, 1);
    EXPECT_EQ(PopupUI_AssignCharacter::DefaultProp(0), 300001);
    PopupUI_AssignCharacter* popup = Open(5);
    EXPECT_EQ(popup->PropsIDSelect(), 300001);
    // With the count back at 0 the default is empty again, yet the stored ID stays. The remembered
    // prop can therefore return as soon as the item is held once more.
    Hold(0, 300001, 0);
    EXPECT_EQ(PopupUI_AssignCharacter::DefaultProp(0), 0);
    EXPECT_EQ(PreferenceSystem::Store().GetInt("DefPropsID0", 0), 300001);
}

}  // namespace
}  // namespace character_test

// The option-event popups and their option rows: the offered pair (filtered on the island map, picked
// with the day's seed), the character and situation flows with their outcomes and result callback,
// the award panel, and the requirement rows' checks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "story/events/ChooseEventOptions.h"
#include "story/events/ChooseEventPopups.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "story/events/PopupUI_ChooseEvent_Situation.h"
#include "tests/story/dialogue/RunnerFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace story_test {
namespace {

// Opens option-event popups on rows of the event table, steps them through their states with
// clicks and taps, and compares what they show and report. OpenEvent starts a popup and collects
// its callback in results, which the flow tests read once the popup has hidden. The choice of the
// offered pair is tested apart from the popups, on rows built by Event. SetUp fixes the seed at 0
// and the hero's stamina at 12, and the expected option indices and the stamina limits below
// depend on these two values.
constexpr int Wood = 200001;
constexpr int Hero = 1;

// An event of the given option kinds: {require, requirevalue, award, awardvalue} per option.
OptionEventData Event(const std::string& id, int type, int count, std::vector<int> presets,
                      std::array<std::array<int, 4>, 4> options) {
    OptionEventData row;
    row.Id = id;
    row.Textid = id + "_";
    row.Type = type;
    // The count is how many options to offer, not how many the row holds: all four are filled in
    // below whatever it is.
    row.Optioncount = count;
    row.Optionsid = std::move(presets);
    row.Picture = type == 0 ? "2" : "Event_Storm";
    row.Name = "2";
    row.Require1 = options[0][0], row.Requirevalue1 = options[0][1], row.Award1 = options[0][2],
    row.Awardvalue1 = options[0][3];
    row.Require2 = options[1][0], row.Requirevalue2 = options[1][1], row.Award2 = options[1][2],
    row.Awardvalue2 = options[1][3];
    row.Require3 = options[2][0], row.Requirevalue3 = options[2][1], row.Award3 = options[2][2],
    row.Awardvalue3 = options[2][3];
    row.Require4 = options[3][0], row.Requirevalue4 = options[3][1], row.Award4 = options[3][2],
    row.Awardvalue4 = options[3][3];
    return row;
}

// Adds to the dialogue fixture a fixed seed, a hero with known stamina and a record of what the
// popups report.
class ChooseEventTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        PopupUI_ChooseEventBase::SetSeedForTests(0);
        CharacterValueStateData& hero = Own(Hero);
        // The requirement rows are tested on both sides of this value: 12 passes and 13 is
        // refused.
        hero.Stamina = 12;
        hero.RecoverTimeS = Now();
        hero.RecoverTimeE = Now().AddMinutes(60);
    }
    void TearDown() override {
        // The seed override is static, so it is cleared here or it would carry over into tests of
        // other fixtures.
        PopupUI_ChooseEventBase::SetSeedForTests(std::nullopt);
        RunnerFixture::TearDown();
    }
    // Opens the event through the same entry point for both popup types and steps until the popup
    // of type T is fully shown. Earlier results are dropped first, so the size of results counts
    // the reports of this opening alone. When the wait runs out the test is marked failed but goes
    // on, and the returned pointer may then be null.
    template <typename T>
    T* OpenEvent(const std::string& id, int charID, bool bigMap) {
        results.clear();
        const OptionEventData* row = TableManager::OptionEventTable.GetData(id);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(ChooseEventPopups::Open(
            *row, Map, charID, bigMap,
            [this](bool chosen, const std::string& event, const ChooseEventRequireData& record) {
                results.push_back({chosen, event, record});
            }));
        T* popup = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            popup = station->FindPopup<T>();
            return popup != nullptr && popup->IsShow();
        }));
        return popup;
    }
    // One call of the popup's callback; chosen is false when the popup was closed without picking
    // an option.
    struct Result {
        bool chosen;
        std::string event;
        ChooseEventRequireData record;
    };
    std::vector<Result> results;
};

TEST_F(ChooseEventTest, TheOfferedPairLeavesOutStaminaOnTheMapAndIsPickedWithTheSeed) {
    // Option 2 asks for stamina (kind 2) and option 3 awards it, so on the island map only options
    // 0 and 1 remain.
    const std::array<std::array<int, 4>, 4> kinds = {
        {{0, 0, 1, 10}, {Wood, 2, 100000, 50}, {2, 5, Wood, 1}, {Wood, 1, 2, 5}}};
    struct Case {
        std::string what;
        int count;
        std::vector<int> presets;
        bool bigMap;
        bool character;
        int seed;
        // Option indices in the order of the two rows, with -1 for a row that has no option.
        std::pair<int, int> pair;
    };
    // The first pick is taken out of the list before the second is made. Seed 5 takes entry 5 mod
    // 4 = 1 of 0, 1, 2, 3, which is option 1, then entry 5 mod 3 = 2 of 0, 2, 3, which is option
    // 3. On the map with one option to offer, seed 1 takes entry 1 mod 2 = 1 of 0, 1, again option
    // 1. When no more are allowed than asked for, the seed plays no part.
    const std::vector<Case> cases = {
        {"no options", 0, {}, false, true, 0, {-1, -1}},
        {"one option", 1, {}, false, false, 0, {0, -1}},
        {"as many as allowed: the first two", 2, {}, true, false, 0, {0, 1}},
        {"more allowed: the seed picks (5 mod 4, then 5 mod 3)", 2, {}, false, false, 5, {1, 3}},
        {"the character follows its presets", 2, {3, 2}, false, true, 5, {3, 2}},
        {"on the map only two are allowed: both, in order", 2, {3, 1}, true, true, 1, {0, 1}},
        {"the situation ignores presets (6 mod 4, then 6 mod 3)", 2, {3, 2}, false, false, 6, {2, 0}},
        {"a preset not allowed on the map is not followed", 1, {3}, true, true, 1, {1, -1}},
        {"a negative seed counts as 0", 2, {}, false, false, -7, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OptionEventData row = Event("OE_pair", 0, c.count, c.presets, kinds);
        EXPECT_EQ(ChooseEventOptions::OptionIDSet(row, c.bigMap, c.character, c.seed), c.pair);
    }
    // The day's seed changes within the day only with the hour.
    const OptionEventData row = Event("OE_pair", 0, 2, {}, kinds);
    const int seed = ChooseEventOptions::DaySeed(row);
    // This is 3539 seconds, so the fixture's clock has to start close to the full hour for both
    // readings to fall in the same one.
    Advance(59 * 60 - 1);
    EXPECT_EQ(ChooseEventOptions::DaySeed(row), seed);
}

TEST_F(ChooseEventTest, ACharacterEventSpeaksOffersChoosesTellsTheOutcomeAwardsAndReportsOnce) {
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Character>("OE_0_1", Hero, false);
    ASSERT_NE(popup, nullptr);
    // The popup counts as shown while its opening line is still running; the options are offered
    // only in ShowContent.
    EXPECT_EQ(popup->State(), eChooseEvent_Character_State::RunDialogue);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eChooseEvent_Character_State::ShowContent; }));
    EXPECT_EQ(popup->ElementDialogueCharacter->CharID, "0");
    EXPECT_EQ(popup->ElementDialogue->TextName->GetText(), "Juno");
    EXPECT_EQ(popup->TextChooseDialogue->GetText(), "Juno struggles with a heavy crate between the palms.");
    ElementChooseEventRequire* first = popup->ElementChooseEventRequires[0].Get();
    ElementChooseEventRequire* second = popup->ElementChooseEventRequires[1].Get();
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->ChooseEventRequireData.ChooseIndex, 0) << "the presets 0 and 1";
    EXPECT_EQ(second->TextRequireDialogue->GetText(), "Give her some Wood for a sledge");
    // The second option asks for Wood, and a row passes its click on only when the requirement is
    // held.
    Hold(Map, Wood, 3);
    second->ClickChooseRequire();
    // With the close button gone, a choice once made can't be reported as no choice.
    EXPECT_FALSE(popup->ButtonX->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->State(), eChooseEvent_Character_State::AfterChoose);
    StepSeconds(1.2);
    EXPECT_EQ(popup->TextChooseDialogueEnd->GetText(), "Juno pays you in Money.");
    // The text is compared as well as the reveal, because Revealed alone could still be true for
    // the line spoken before the choice.
    ASSERT_TRUE(StepUntil([&] {
        return popup->ElementDialogue->Revealed() &&
               popup->ElementDialogue->TextDialogue->GetText() ==
                   "A sledge of Wood! Here, take Money for your trouble.";
    }));
    TapScreen();
    EXPECT_EQ(popup->State(), eChooseEvent_Character_State::ShowAward);
    // The award panel needs this time to come up before its contents are checked and the next tap
    // closes the popup.
    StepSeconds(0.3);
    EXPECT_TRUE(popup->ElementItemFrame1->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->TextItemCount->GetText(), "300");
    TapScreen();
    ASSERT_TRUE(StepUntil([&] { return popup->IsHide(); }));
    // Checked after the popup has hidden, so a second report on the way out would be counted too.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].chosen);
    EXPECT_EQ(results[0].event, "OE_0_1");
    EXPECT_EQ(results[0].record.ChooseIndex, 1);
    EXPECT_EQ(results[0].record.NowUseCharacter, Hero);
    // All 3 Wood are still there: taking the payment and giving the award are left to whoever
    // receives the callback.
    EXPECT_EQ(ItemManager::GetItemCount(Map, Wood), 3) << "the popup applies nothing";
}

TEST_F(ChooseEventTest, TheCloseButtonReportsNoChoiceAndAnEmptyOutcomeLineAwardsWithoutATap) {
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Character>("OE_0_3", Hero, true);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eChooseEvent_Character_State::ShowContent; }));
    // On the island map the stamina options 0 and 3 are left out.
    EXPECT_EQ(popup->ElementChooseEventRequires[0]->ChooseEventRequireData.ChooseIndex, 1);
    EXPECT_EQ(popup->ElementChooseEventRequires[1]->ChooseEventRequireData.ChooseIndex, 2);
    // Closing still calls back, with chosen false, so the opener learns that the event has ended.
    popup->ClickX();
    ASSERT_TRUE(StepUntil([&] { return popup->IsHide(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].chosen);

    // The keys count outcomes from 1, so E3 belongs to option index 2, which the second row
    // offers. WriteLines also clears the table cache, so the next opening reads the blank line.
    WriteLines({{"OE_0_3_E3", ""}}, "LocalEventDialogue");
    popup = OpenEvent<PopupUI_ChooseEvent_Character>("OE_0_3", Hero, true);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eChooseEvent_Character_State::ShowContent; }));
    popup->ElementChooseEventRequires[1]->ClickChooseRequire();
    // With no line to tap away, the popup moves on by itself, between 1.4 and 1.6 seconds after
    // the click.
    StepSeconds(1.4);
    EXPECT_EQ(popup->State(), eChooseEvent_Character_State::AfterChoose);
    StepSeconds(0.2);
    EXPECT_EQ(popup->State(), eChooseEvent_Character_State::ShowAward);
}

TEST_F(ChooseEventTest, ASituationEventShowsItsPictureThenTheOutcomeAndTheAward) {
    // A situation event has no character of its own, so 0 is passed for it.
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Situation>("OE_0_2", 0, true);
    ASSERT_TRUE(StepUntil([&] { return popup->GroupSituation->ActiveSelf(); }));
    EXPECT_NE(popup->ImageSituation->GetSprite(), nullptr);
    EXPECT_EQ(popup->State(), eChooseEvent_Situation_State::ShowContent);
    // optioncount 2 of the three allowed on the map (the stamina one left out), picked with seed 0.
    EXPECT_EQ(popup->ElementChooseEventRequires[0]->ChooseEventRequireData.ChooseIndex, 0);
    // Seed 0 takes the first allowed option and then the first of those left, so a 2 here means
    // option 1 is the one left out.
    EXPECT_EQ(popup->ElementChooseEventRequires[1]->ChooseEventRequireData.ChooseIndex, 2);
    popup->ElementChooseEventRequires[0]->ClickChooseRequire();
    TapScreen();
    EXPECT_EQ(popup->State(), eChooseEvent_Situation_State::AfterChoose)
        << "a tap before the outcome stands does nothing";
    // The outcome text has to stand before a tap counts; the same tap that was ignored above then
    // moves on to the award.
    StepSeconds(1.1);
    EXPECT_EQ(popup->TextChooseDialogueEnd->GetText(),
              "The storm passes, and the tide leaves Shell on the sand.");
    TapScreen();
    EXPECT_EQ(popup->State(), eChooseEvent_Situation_State::ShowAward);
    StepSeconds(0.3);
    TapScreen();
    ASSERT_TRUE(StepUntil([&] { return popup->IsHide(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].chosen);
    EXPECT_EQ(results[0].record.ChooseIndex, 0);
}

TEST_F(ChooseEventTest, TheAwardPanelShowsNoneTheStaminaOrTheItemAndItsCount) {
    // Here the popup only lends its award panel: ShowAwardPanel is called directly with made-up
    // records, and no option is chosen.
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Situation>("OE_0_2", 0, false);
    struct Case {
        int award;
        int count;
        bool frame;
        std::string text;
    };
    // Award 1 goes through the item frame like a real item, though as a requirement the same id
    // counts as nothing.
    for (const Case& c : {Case{0, 0, false, "None"}, Case{2, 15, false, "Stamina +15"}, Case{1, 40, true, ""},
                          Case{200006, 2, true, ""}}) {
        SCOPED_TRACE(c.award);
        ChooseEventRequireData record;
        record.AwardID = c.award;
        record.AwardCount = c.count;
        // The callback holds a reference to this local, so it has to run within the 0.3 seconds
        // stepped below, before the loop body ends.
        bool shown = false;
        popup->ShowAwardPanel(record, [&] { shown = true; });
        StepSeconds(0.3);
        EXPECT_TRUE(shown);
        EXPECT_EQ(popup->ElementItemFrame1->GetGameObject().ActiveSelf(), c.frame);
        // Frame and text exclude each other. The same panel serves all four cases, so each call
        // must also switch off what the previous award had shown.
        EXPECT_EQ(popup->TextAward->GetGameObject().ActiveSelf(), !c.frame);
        if (!c.frame)
            EXPECT_EQ(popup->TextAward->GetText(), c.text);
        else
            EXPECT_EQ(popup->TextItemCount->GetText(), std::to_string(c.count));
    }
}

TEST_F(ChooseEventTest, AnOptionRowPassesItsChoiceOnOnlyWithItsRequirementHeld) {
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Character>("OE_0_1", Hero, false);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eChooseEvent_Character_State::ShowContent; }));
    ElementChooseEventRequire* row = popup->ElementChooseEventRequires[0].Get();
    int chosen = 0;
    // Sets the same row up anew, replacing its record and callback. The map says whose stock of
    // Wood is counted, the character whose stamina is compared.
    auto use = [&](int require, int count, const std::string& text) {
        ChooseEventRequireData record;
        record.RequireID = require;
        record.RequireCount = count;
        record.RequireDialogue = text;
        record.NowMapID = Map;
        record.NowUseCharacter = Hero;
        row->SetData(record, [&](const ChooseEventRequireData&) { ++chosen; });
    };
    struct Case {
        std::string what;
        int require;
        int count;
        bool passes;
        std::string label;
        std::string text;
    };
    // Two Wood put the limit between the last two cases: asking for 2 passes, asking for 3 does
    // not.
    Hold(Map, Wood, 2);
    // An empty label means that the requirement is an item, shown by its icon instead of a word.
    // Only then is @item in the text replaced by the item's name; for nothing, experience and
    // stamina the text stays as written.
    const std::vector<Case> cases = {
        {"nothing", 0, 0, true, "None", "Pay @item"},
        {"island experience counts as nothing", 1, 50, true, "None", "Pay @item"},
        {"stamina equal to the character's", 2, 12, true, "Stamina", "Pay @item"},
        {"more stamina than the character's", 2, 13, false, "Stamina", "Pay @item"},
        {"wood held", Wood, 2, true, "", "Pay Wood"},
        {"more wood than held", Wood, 3, false, "", "Pay Wood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is shared by the callbacks of all cases, so it starts from 0 for each.
        chosen = 0;
        use(c.require, c.count, "Pay @item");
        EXPECT_EQ(row->TextRequireDialogue->GetText(), c.text);
        EXPECT_EQ(row->TextRequire->GetGameObject().ActiveSelf(), !c.label.empty());
        if (!c.label.empty())
            EXPECT_EQ(row->TextRequire->GetText(), c.label);
        // The ids 0, 1 and 2 stand for nothing, island experience and stamina; an icon belongs
        // only to ids above them.
        EXPECT_EQ(row->ImageNeedIcon->GetGameObject().ActiveSelf(), c.require > 2);
        row->ClickChooseRequire();
        EXPECT_EQ(chosen, c.passes ? 1 : 0);
        // A refused click must tell the player why: missing stamina brings up a message, a missing
        // item the shortage popup. Both are looked for while shown or still waiting to show.
        if (!c.passes) {
            const bool stamina = c.require == 2;
            EXPECT_TRUE(StepUntil([&] {
                if (stamina) {
                    auto* message = station->FindPopup<PopupUI_Message>();
                    return message != nullptr && message->IsShowOrWait();
                }
                auto* shortage = station->FindPopup<PopupUI_ItemNotEnough>();
                return shortage != nullptr && shortage->IsShowOrWait();
            }));
            // The notice is taken down without running its callbacks and given time to go, so the
            // next case doesn't start with it on screen.
            station->HideAllPopup_NoCallBack();
            StepSeconds(0.4);
        }
    }
    // An award of nothing makes no award strategy; the row still chooses.
    ChooseEventRequireData record;
    row->SetData(record, [&](const ChooseEventRequireData&) { ++chosen; });
    EXPECT_EQ(row->ChooseEventAwardStrategy, nullptr);
    // The same record with an item as its award: SetData decides anew on each call whether the row
    // gets an award strategy.
    record.AwardID = Wood;
    row->SetData(record, [&](const ChooseEventRequireData&) { ++chosen; });
    EXPECT_NE(row->ChooseEventAwardStrategy, nullptr);
}

}  // namespace
}  // namespace story_test

/*
 * Checks the small display parts that the character screens are made of: the experience bar, the
 * stamina bar, the work countdown and the attribute line. Each is built alone under a host object
 * and fed by hand, so its texts and sizes can be compared with worked numbers. The fixture is
 * still needed, as the attribute line reads characters from the save.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "player/character/CharacterManager.h"
#include "player/effects/EffectMathData.h"
#include "screens/character/ElementAttribute.h"
#include "screens/character/ElementExpBar2.h"
#include "screens/character/ElementStaminaBar.h"
#include "screens/character/ElementTime4.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

class CharacterRowsTest : public CharacterScreensFixture {
protected:
    // Makes a new host object on each call, so parts built in one test do not share a parent.
    engine::GameObject& Host() { return engine::GameObject::CreateUI("Host"); }
};

TEST_F(CharacterRowsTest, TheExperienceLabelCutsTheFractionAndAFullBarStillPrintsItsValue) {
    ElementExpBar2& bar = ElementExpBar2::Build(Host(), "Bar", {0.0f, 0.0f}, 300.0f);
    struct Case {
        float now;
        const char* text;
        float width;
    };
    // The fill is 300 wide: 149.9 / 150 * 300 = 299.8, while the label cuts the value to 149.
    // Above the maximum and below zero the fill stops at 300 and 0, but the label still prints 180
    // and -5.
    for (const Case& c :
         {Case{149.9f, "149/150", 299.8f}, Case{180.0f, "180/150", 300.0f}, Case{-5.0f, "-5/150", 0.0f}}) {
        bar.maxExpValue = 150;
        bar.SetNowExpValue(c.now);
        EXPECT_EQ(bar.TextExp->GetText(), c.text);
        EXPECT_NEAR(bar.RectTransformFront->SizeDelta().x, c.width, 0.5f) << c.text;
    }
    // At the top level the text replaces the numbers, the front fill is full and the back fill is
    // empty, whatever value was set before.
    bar.SetMaxLv();
    EXPECT_EQ(bar.TextExp->GetText(), "Max");
    EXPECT_FLOAT_EQ(bar.RectTransformFront->SizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(bar.RectTransformBack->SizeDelta().x, 0.0f);
}

TEST_F(CharacterRowsTest, TheStaminaBarShowsTheCostBetweenItsTwoFillsAndIsEmptyWithoutAMaximum) {
    ElementStaminaBar& bar = ElementStaminaBar::Build(Host(), "Bar", {0.0f, 0.0f}, 200.0f, 20.0f);
    // The arguments are maximum, current value and cost. The slider stands at 60 - 20 = 40, which
    // is 80 of the bar's 200 width, and the back fill keeps 60 / 100 = 0.6, so the strip between
    // them is the cost.
    bar.SetData(100.0f, 60.0f, 20.0f);
    EXPECT_FLOAT_EQ(bar.SliderValue(), 40.0f);
    EXPECT_FLOAT_EQ(bar.SliderMax(), 100.0f);
    EXPECT_FLOAT_EQ(bar.BackShare(), 0.6f);
    EXPECT_FLOAT_EQ(bar.SliderFill->SizeDelta().x, 80.0f);
    // A maximum of 0 must give empty fills, not a division by zero.
    bar.SetData(0.0f, 60.0f, 0.0f);
    EXPECT_FLOAT_EQ(bar.BackShare(), 0.0f);
    EXPECT_FLOAT_EQ(bar.SliderFill->SizeDelta().x, 0.0f);
    // 140 of 100 would be a share of 1.4, which is cut to 1 so the fill stays inside the bar.
    bar.SetData(100.0f, 140.0f, 0.0f);
    EXPECT_FLOAT_EQ(bar.BackShare(), 1.0f);
}

TEST_F(CharacterRowsTest, TheWorkCountdownShowsDashesAndTheWaitingLook) {
    ElementTime4& time = ElementTime4::Build(Host(), "Time", {0.0f, 0.0f});
    // A negative time stands for work without a countdown; the icon stays on.
    time.SetData(-1);
    EXPECT_EQ(time.TextTime->GetText(), "-----");
    EXPECT_TRUE(time.ObjectTimeIcon->ActiveSelf());
    time.SetWaitChallenge(0);
    EXPECT_EQ(time.TextTime->GetText(), "Awaiting challenge");
    EXPECT_FALSE(time.ObjectTimeIcon->ActiveSelf());
    time.SetWaitChallenge(2);
    EXPECT_EQ(time.TextTime->GetText(), "Awaiting challenge") << "another value only changes the look";
    // The text field is widened for the longer waiting text.
    EXPECT_EQ(time.TextTime->GetGameObject().GetRectTransform()->SizeDelta().x, 300.0f);
    // The slider shows the time already passed: 600 in total less 150 left is 450.
    time.SetSlider(600, 150);
    EXPECT_FLOAT_EQ(time.SliderValue(), 450.0f);
}

// Covers a line's three sources in turn: the character's own values, the preview of effects and
// the gain of a level-up. SetData picks the attribute, and the later calls take their number for
// that attribute.
TEST_F(CharacterRowsTest, AnAttributeLineShowsItsGainFromOneOnAndTheEffectValuesOfItsOwnAttribute) {
    EXPECT_EQ(ElementAttribute::GainText(0), "");
    EXPECT_EQ(ElementAttribute::GainText(-2), "");
    EXPECT_EQ(ElementAttribute::GainText(3), "+3");
    ElementAttribute& line = ElementAttribute::Build(Host(), "Line", {0.0f, 0.0f});
    line.SetData(0, eCharacterAttributeType::Strength, 0, eWorkType::None);
    EXPECT_EQ(line.TextAttributeTitle->GetText(), "Strength");
    EXPECT_EQ(line.TextAttribute->GetText(), std::to_string(CharacterManager::GetAttribute_WithEquipage(
                                                 0, 0, eCharacterAttributeType::Strength)));
    EffectMathData data;
    // 77 is set for strength alone, so the line showing it proves that it picked its own field.
    data.Attribute_Strength = 77;
    line.AfterEffect(data);
    EXPECT_EQ(line.TextAttribute->GetText(), "77");
    CharacterAddExpResult up;
    up.Old_Strength = 20;
    up.New_Strength = 23;
    // The gain is new minus old, 23 - 20 = 3. An equal pair gives 0, and the text must be cleared,
    // or the earlier "+3" would stay.
    line.SetAdd(up);
    EXPECT_EQ(line.TextAttributeAdd->GetText(), "+3");
    up.New_Strength = 20;
    line.SetAdd(up);
    EXPECT_EQ(line.TextAttributeAdd->GetText(), "");

    line.SetData(0, eCharacterAttributeType::Stamina, 0, eWorkType::None);
    line.AfterEffect(data);
    EXPECT_EQ(line.TextAttribute->GetText(), "0") << "the effect numbers carry no stamina";
    // All has no title of its own, so the line keeps the one from the call before. The order of
    // these two SetData calls is thus part of the check.
    line.SetData(0, eCharacterAttributeType::All, 0, eWorkType::None);
    EXPECT_EQ(line.TextAttributeTitle->GetText(), "Stamina") << "All keeps the previous title";
    EXPECT_EQ(line.TextAttribute->GetText(), "0");
}

}  // namespace
}  // namespace character_test

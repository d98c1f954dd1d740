// The judgement-window panel: apply takes all eight windows or none, stores them under their keys and
// puts them on the play's judgement; restore brings the defaults back.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"
#include "rhythm/PlaySession.h"
#include "tests/tools/dev/PatternTestFixture.h"

namespace {

using YuxMusicGameEditor::UIAccuracySet;

// Gives the tests short access to the accuracy panel of the built tool. Each test that uses the
// panel calls Open() first.
class AccuracySetTest : public devtools_test::PatternTestFixture {
protected:
    UIAccuracySet& Panel() { return *built.accuracy; }
    // Only fills the input fields, the word windows and the fall windows in step by index. Nothing
    // is applied until SetAccuracy is called.
    void Type(const std::array<const char*, 4>& word, const std::array<const char*, 4>& fall) {
        for (size_t i = 0; i < 4; ++i) {
            Panel().AccuracyInputFields[i]->SetText(word[i]);
            Panel().FallAccuracyInputFields[i]->SetText(fall[i]);
        }
    }
    std::string Tip() { return Shown(Panel().TextTip); }
};

// The flag selects the Fall prefix and the index is appended, so (true, 3) gives
// FallAccuracyValue3. Stored settings are found by these names, so renaming them would orphan the
// saved values.
TEST_F(AccuracySetTest, TheKeysOfTheWindows) {
    EXPECT_EQ(UIAccuracySet::KeyOf(false, 0), "AccuracyValue0");
    EXPECT_EQ(UIAccuracySet::KeyOf(true, 3), "FallAccuracyValue3");
}

TEST_F(AccuracySetTest, ApplyStoresAllEightAndPutsThemOnTheJudgement) {
    Open();
    // The first default window, 0.06, stands in the field before anything is typed.
    EXPECT_EQ(Panel().AccuracyInputFields[0]->GetText(), "0.06");
    Type({"0.05", "0.09", "0.14", "0.19"}, {"0.03", "0.05", "0.09", "0.14"});
    // Typing by itself changes the tip to say that the apply button must still be pressed.
    EXPECT_EQ(Tip(), "需要按壓[修改設定] 才會正式修改");
    Panel().SetAccuracy();
    EXPECT_EQ(Tip(), "修改成功");
    engine::Preferences& store = PreferenceSystem::Store();
    // The fallback of 0 differs from the expected values, so a key that was never written fails
    // the check.
    EXPECT_FLOAT_EQ(store.GetFloat("AccuracyValue0", 0.0f), 0.05f);
    EXPECT_FLOAT_EQ(store.GetFloat("AccuracyValue3", 0.0f), 0.19f);
    EXPECT_FLOAT_EQ(store.GetFloat("FallAccuracyValue1", 0.0f), 0.05f);
    EXPECT_FLOAT_EQ(PlaySession::Current().Windows.Late(false)[0], 0.05f);
    EXPECT_FLOAT_EQ(PlaySession::Current().Windows.Early(true)[3], 0.14f);
}

TEST_F(AccuracySetTest, OneInputThatIsNoNumberChangesNothing) {
    Open();
    // Spoils one field a round: 0 to 3 are word fields, 4 to 7 fall fields. Even rounds use
    // letters and odd ones an empty text, so round 5 empties fall[1].
    for (size_t bad = 0; bad < 8; ++bad) {
        std::array<const char*, 4> word{"0.05", "0.09", "0.14", "0.19"};
        std::array<const char*, 4> fall{"0.03", "0.05", "0.09", "0.14"};
        (bad < 4 ? word[bad] : fall[bad - 4]) = bad % 2 == 0 ? "abc" : "";
        Type(word, fall);
        Panel().SetAccuracy();
        EXPECT_EQ(Tip(), "數值轉換錯誤") << bad;
        // Holds even when the last field is the bad one, so all eight texts must be converted
        // before the first value is stored.
        EXPECT_FALSE(PreferenceSystem::Store().HasKey("AccuracyValue0")) << bad;
        EXPECT_FLOAT_EQ(PlaySession::Current().Windows.Late(false)[0], 0.06f) << bad;
    }
}

TEST_F(AccuracySetTest, StoredWindowsComeBackAndRestoreGivesTheDefaults) {
    // Stored before Open(), because the panel takes up saved windows and puts them on the
    // judgement as it opens.
    PreferenceSystem::Store().SetFloat("AccuracyValue1", 0.12f);
    PreferenceSystem::Store().SetFloat("FallAccuracyValue2", 0.11f);
    Open();
    EXPECT_FLOAT_EQ(Panel().AccuracyValue[1], 0.12f);
    EXPECT_FLOAT_EQ(Panel().FallAccuracyValue[2], 0.11f);
    EXPECT_FLOAT_EQ(PlaySession::Current().Windows.Late(false)[1], 0.12f);
    Panel().RecoverAccuracy();
    EXPECT_EQ(Tip(), "恢復成功");
    EXPECT_EQ(Panel().AccuracyInputFields[1]->GetText(), "0.1");
    // Restoring writes the default into the store; were the key just removed, the fallback 0 would
    // come back here.
    EXPECT_FLOAT_EQ(PreferenceSystem::Store().GetFloat("AccuracyValue1", 0.0f), 0.10f);
    EXPECT_FLOAT_EQ(PlaySession::Current().Windows.Late(true)[2], 0.10f);
}

}  // namespace

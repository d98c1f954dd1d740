/*
 * Builds a big word object from its template and checks which texts become a picture, how other
 * texts are sized, and when a word fades. A note row enters through ShowSet, which sets the end
 * time, while Show takes a bare text. BgType carries the state between calls: -2 for nothing
 * shown, -1 for text, otherwise the index of a picture. What is not shown is parked at OutPos, so
 * the tests judge visibility by position.
 */
#include <gtest/gtest.h>

#include "core/tween/Tool_Tween.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "rhythm/GameBigWord.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/NoteArt.h"
#include "rhythm/NoteTemplates.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {
namespace {

class GameBigWordTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        // The templates have to be registered before the instantiation below can find the big
        // word.
        NoteTemplates::Register();
        bigWord =
            engine::Templates::InstantiateAs<GameBigWord>(NoteTemplates::Group, NoteTemplates::BigWordObj);
        ASSERT_NE(bigWord, nullptr);
        // The tests index the pictures directly, so a wrong count stops the setup before any of
        // them reads past the end.
        ASSERT_EQ(bigWord->BgTypeObj.size(), 3u);
        StepFrame();
    }
    static GameNoteData Row(int type, float time, float value, std::string word) {
        GameNoteData row;
        row.Type = type;
        row.time = time;
        row.NoteValue = value;
        row.word = std::move(word);
        return row;
    }
    // An exact comparison is enough here because parking puts the object at OutPos itself.
    bool Parked(Tool_Tween* object) const {
        return object->GetTransform().LocalPosition() == bigWord->OutPos;
    }
    std::string Text() const { return bigWord->BigWordText()->Text(); }

    GameBigWord* bigWord = nullptr;
};

TEST_F(GameBigWordTest, ItStartsParked) {
    EXPECT_EQ(bigWord->BgType, -2);
    EXPECT_TRUE(Parked(bigWord->BigWordObj));
}

TEST_F(GameBigWordTest, OnlyRowsOfTheHoldKindAreShown) {
    EXPECT_FALSE(bigWord->ShowSet(Row(1, 1.0f, 2.0f, "hey")));
    EXPECT_FALSE(bigWord->isShowBgWord);
    // The end time is the row's time plus its value: 1 + 2 = 3 seconds.
    EXPECT_TRUE(bigWord->ShowSet(Row(4, 1.0f, 2.0f, "hey")));
    EXPECT_FLOAT_EQ(bigWord->BgTextTime_End, 3.0f);
}

TEST_F(GameBigWordTest, APictureCodeShowsItsPictureAndOtherTextsShowAsBigText) {
    // Codes count from 1 and the pictures from 0, so "a2" selects picture 1.
    bigWord->Show("a2");
    EXPECT_EQ(bigWord->BgType, 1);
    EXPECT_FALSE(Parked(bigWord->BgTypeObj[1]));
    EXPECT_TRUE(Parked(bigWord->BgTypeObj[0]));
    EXPECT_TRUE(Parked(bigWord->BigWordObj));
    struct Case {
        const char* text;
        const char* shown;
    };
    // A whole number after the "a" that names no picture is shown without the letter, even 0 or a
    // negative one. If the rest is not entirely a number, as in "a1x", or is missing, the text
    // stays as written.
    const Case texts[] = {{"a0", "0"},    {"a7", "7"},    {"a", "a"},
                          {"abc", "abc"}, {"a1x", "a1x"}, {"a-1", "-1"}};
    for (const Case& c : texts) {
        bigWord->Show(c.text);
        EXPECT_EQ(bigWord->BgType, -1) << c.text;
        EXPECT_EQ(Text(), c.shown) << c.text;
        EXPECT_FALSE(Parked(bigWord->BigWordObj));
        // The first pass also proves that showing a text sends the earlier picture of "a2" away.
        EXPECT_TRUE(Parked(bigWord->BgTypeObj[1]));
    }
}

TEST_F(GameBigWordTest, TheBigTextIsSizedByItsLength) {
    // One and two characters share size 270; a third brings it to 200 and a fourth to 150.
    const std::pair<const char*, int> cases[] = {{"x", 270}, {"xy", 270}, {"xyz", 200}, {"wxyz", 150}};
    for (const auto& [text, size] : cases) {
        bigWord->Show(text);
        EXPECT_EQ(bigWord->BigWordText()->Settings().fontSize, size) << text;
    }
}

TEST_F(GameBigWordTest, AWordFadesAtTheFirstUpdatePastItsEndAndOutAfterCloseDoesNothing) {
    bigWord->ShowSet(Row(4, 1.0f, 2.0f, "hey"));
    // The end is 3.0, and an update at exactly that time keeps the word; the time must be greater
    // to start the fade.
    bigWord->BigWordUpdate(3.0f);
    EXPECT_TRUE(bigWord->isShowBgWord) << "not before its end";
    bigWord->BigWordUpdate(3.01f);
    EXPECT_FALSE(bigWord->isShowBgWord);
    EXPECT_FALSE(Parked(bigWord->BigWordObj)) << "a faded word stays where it is";
    StepSeconds(0.3);
    // The fade changes the alpha and not the position, so a faded word is invisible without being
    // parked.
    EXPECT_NEAR(bigWord->BigWordObj->GetColorValue().a, 0.0f, 1e-3f);
    // Close brings BgType back to -2, and an Out that follows must still leave the text parked.
    bigWord->Close();
    EXPECT_EQ(bigWord->BgType, -2);
    bigWord->Out();
    EXPECT_TRUE(Parked(bigWord->BigWordObj));
}

}  // namespace
}  // namespace rhythm_test

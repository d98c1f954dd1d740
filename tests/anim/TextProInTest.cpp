/*
 * Runs UIAnimation::TextProIn on a label in a headless canvas with a fixed-width font, stepping
 * frames by hand and reading the scale of single characters. The fixture builds a fresh label for
 * each test, and the completion callback raises its counter, so a test can tell when, and whether,
 * the run ended. The timings rest on 60 frames a second, and timed checks sit a frame or more to
 * either side of the moment at which something starts or ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "anim/UIAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

class TextProInTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        StepFrame();
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        GameObject& label = GameObject::CreateUI("Label", &canvas);
        label.GetRectTransform()->SetSizeDelta({400, 60});
        text = &label.AddComponent<engine::ui::Text>();
        text->SetFontSize(20);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::FontLibrary::Reset();
    }
    float Scale(int k) { return text->GetCharacterTransform(k).scale; }

    engine::ui::Text* text = nullptr;
    int calls = 0;
};

struct OrderCase {
    int direction;
    int firstToGrow;
};

TEST_F(TextProInTest, CharactersStartHalfAnIntervalApartInTheirOrder) {
    // I = 0.2: starts at 0.1, 0.2, 0.3 (direction 0) or 0.3, 0.2, 0.1 (direction 1); the end at 0.5.
    const OrderCase cases[] = {{0, 0}, {1, 2}, {3, 0}};
    for (const OrderCase& c : cases) {
        calls = 0;
        text->SetText("abc");
        engine::Sequence sequence = UIAnimation::TextProIn(*text, 0.2f, c.direction, [this] { ++calls; });
        EXPECT_TRUE(sequence.IsActive());
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(Scale(k), 0.0f);
        StepFrames(9);  // 0.15 s
        for (int k = 0; k < 3; ++k) {
            if (k == c.firstToGrow)
                EXPECT_GT(Scale(k), 0.0f) << "direction " << c.direction;
            else
                EXPECT_FLOAT_EQ(Scale(k), 0.0f) << "direction " << c.direction << " character " << k;
        }
        // Frames 28 and 31 lie on either side of the end at 0.5 s, which is frame 30: the last
        // start at 0.3 s plus a growth of 0.2 s.
        StepFrames(19);  // 0.467 s
        EXPECT_EQ(calls, 0);
        StepFrames(3);
        EXPECT_EQ(calls, 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(Scale(k), 1.0f);
    }
}

TEST_F(TextProInTest, OneCharacterStartsAtHalfAnIntervalWhateverTheDirection) {
    for (int direction : {0, 1}) {
        text->SetText("a");
        UIAnimation::TextProIn(*text, 0.2f, direction);
        StepFrames(5);
        EXPECT_FLOAT_EQ(Scale(0), 0.0f);
        StepFrames(2);
        EXPECT_GT(Scale(0), 0.0f);
        // A single character grows from 0.1 s to 0.3 s, so this lets the run finish before the
        // next pass sets the text again.
        StepSeconds(0.3);
    }
}

TEST_F(TextProInTest, EmptyTextCallsBackAtOnce) {
    for (const std::string empty : {"", "<b></b>"}) {
        calls = 0;
        text->SetRichText(true);
        text->SetText(empty);
        engine::Sequence sequence = UIAnimation::TextProIn(*text, 0.1f, 0, [this] { ++calls; });
        EXPECT_EQ(calls, 1) << empty;
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TextProInTest, KillingTheSequenceStopsWithoutTheCallback) {
    text->SetText("hello");
    engine::Sequence sequence = UIAnimation::TextProIn(*text, 0.1f, 0, [this] { ++calls; });
    StepFrames(10);
    sequence.Kill();
    const float first = Scale(0);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(Scale(0), first);
    // Character 4 would start at 0.05 + 4 * 0.05 = 0.25 s, after the kill at 0.167 s, so it keeps
    // the zero scale it was given at the start.
    EXPECT_FLOAT_EQ(Scale(4), 0.0f);
}

TEST_F(TextProInTest, SpacesCount) {
    text->SetText("a b");
    UIAnimation::TextProIn(*text, 0.2f, 1, [this] { ++calls; });
    // Three characters end at 0.5 s. If the space were skipped, two would end at 0.4 s and the
    // callback would already have run here.
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.08);
    EXPECT_EQ(calls, 1);
}

}  // namespace

/*
 * Builds each panel of the stage on its own, without a song, and checks its timing, labels and
 * callbacks. Most tests call a panel's show method, step the time to just before and just after an
 * expected change, and read flags, texts, alpha and scale. The combo tests also depend on the
 * shared counter in MGSysteam, which has to be advanced before the label is told the grade.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tween/Tool_Tween.h"
#include "engine/ui/Button.h"
#include "rhythm/FullComboObjA.h"
#include "rhythm/FullComboObjB.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/UICombo.h"
#include "rhythm/UIPauseOptionObj.h"
#include "rhythm/UIReadyObj.h"
#include "tests/rhythm/RhythmFixture.h"
#include "ui/flow/FlowLayout.h"

namespace rhythm_test {
namespace {

class StagePanelsTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        // Made after the base SetUp has run. The pointer does not own the canvas; the panels in
        // most tests are built onto it.
        canvas = &FlowLayout::Canvas("Panels", 0);
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(StagePanelsTest, TheReadyCountShowsGoAfterHalfASecondAndEndsOnceAtItsLength) {
    UIReadyObj& ready = UIReadyObj::Build(*canvas);
    ready.Init();
    EXPECT_FALSE(ready.GetGameObject().ActiveSelf());
    int closed = 0;
    ready.Show([&closed] { ++closed; });
    EXPECT_TRUE(ready.GetGameObject().ActiveSelf());
    EXPECT_FALSE(ready.TextProReady->GetGameObject().ActiveSelf());
    StepSeconds(0.45);
    EXPECT_FALSE(ready.TextProReady->GetGameObject().ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(ready.TextProReady->GetGameObject().ActiveSelf());
    EXPECT_EQ(ready.TextProReady->GetText(), "Go");
    // "Go": 0.5 s wait, 0.5 s + 0.05 s for its second character, 0.5 s out.
    EXPECT_FLOAT_EQ(UIReadyObj::CountSeconds(2), 1.55f);
    // The clock stands at 0.55 s, so this step of 0.9 s leads to 1.45 s, 0.1 s before the count
    // ends at 1.55 s. The following 0.2 s pass that point and the callback must have run.
    StepSeconds(1.55 - 0.55 - 0.1);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ready.GetGameObject().ActiveSelf());
    StepSeconds(1.0);
    EXPECT_EQ(closed, 1) << "exactly once";
    // The label went through its out phase, yet it has to be back at full alpha and scale, or the
    // next count would start from a faded or resized text.
    EXPECT_FLOAT_EQ(ready.TextProReady->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ready.TextProReady->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    // A second count (a resume) starts from the authored backing.
    ready.Show(nullptr);
    // Read right after Show with no frame in between, so Show itself must restore the backing. The
    // null callback is a valid argument here.
    EXPECT_GT(ready.UIBgTweenGroup[0]->Alpha(), 0.0f);
}

TEST_F(StagePanelsTest, TheLockedRetryButtonIsDimmedAndIgnoresTaps) {
    UIPauseOptionObj& pause = UIPauseOptionObj::Build(*canvas);
    int retries = 0, resumes = 0, quits = 0;
    pause.RetryBtnEvent = [&retries] { ++retries; };
    pause.ResumeBtnEvent = [&resumes] { ++resumes; };
    pause.QuitBtnEvent = [&quits] { ++quits; };
    pause.Init(0);
    EXPECT_FALSE(pause.Shown());
    pause.Play();
    EXPECT_TRUE(pause.Shown());
    pause.LockRetrySet(true);
    EXPECT_FLOAT_EQ(pause.RetryText->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(pause.RetryBg->GetColor().r, 0.5f);
    // Pressed while locked. The retry total of 1 checked further down, after one more press, shows
    // that this press was dropped and not merely delayed.
    pause.RetryButton->Press();
    EXPECT_EQ(retries, 0);
    pause.LockRetrySet(false);
    EXPECT_FLOAT_EQ(pause.RetryText->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(pause.RetryBg->GetColor().r, 1.0f);
    pause.RetryButton->Press();
    pause.ResumeButton->Press();
    pause.QuitButton->Press();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(quits, 1);
    // Out twice runs the closing twice; the panel ends hidden after its 0.7 s.
    pause.Out();
    pause.Out();
    // At 0.6 s the panel is still closing, and at 0.8 s it is past the 0.7 s and hidden. The
    // second Out must not add its own 0.7 s on top.
    StepSeconds(0.6);
    EXPECT_TRUE(pause.Shown());
    StepSeconds(0.2);
    EXPECT_FALSE(pause.Shown());
    // Closing a panel that is already hidden must not bring it back into view.
    pause.Out();
    EXPECT_FALSE(pause.Shown());
}

TEST_F(StagePanelsTest, TheComboLabelFollowsTheWorstGradeSoFar) {
    UICombo& combo = UICombo::Build(*canvas);
    StepFrame();  // its Start builds the grade texts
    struct Hit {
        int grade;
        std::string label;
        engine::Color color;
    };
    const engine::Color perfect = combo.AllPerfectColor;
    // The rows build on each other, so their order matters. Filled arrows last while every hit is
    // a 4; the first 3 turns them hollow, and the 4 after it stays hollow. The first 2 switches
    // the colour to AllGreatColor, which the next 4 keeps although its own word is Perfect+ again.
    const Hit hits[] = {
        {4, "◀Perfect+▶", perfect},          {4, "◀Perfect+▶", perfect},
        {3, "◁Perfect▷", perfect},           {4, "◁Perfect+▷", perfect},
        {2, "◁Great▷", combo.AllGreatColor}, {4, "◁Perfect+▷", combo.AllGreatColor},
    };
    for (const Hit& hit : hits) {
        // ComboStep advances the shared count and ComboSet then draws it, so swapping them would
        // show a stale number. Six steps give the "6" checked after the loop.
        MGSysteam::ComboStep(static_cast<HitGrade>(hit.grade));
        combo.ComboSet(hit.grade);
        EXPECT_EQ(combo.UI_GradeText->GetText(), hit.label);
        EXPECT_EQ(combo.UI_GradeText->GetColor().g, hit.color.g);
        EXPECT_EQ(combo.UI_GradeText->GetColor().b, hit.color.b);
    }
    EXPECT_EQ(combo.ComboText->GetText(), "6");
    EXPECT_TRUE(combo.Showing());
    // A miss: the counter breaks with its burst; the next hit is plain and white with combo 1.
    MGSysteam::ComboStep(HitGrade::Miss);
    combo.ComboSet(0);
    EXPECT_FALSE(combo.Showing());
    EXPECT_TRUE(combo.BreakPlaying());
    EXPECT_EQ(combo.AllGrade, 0);
    MGSysteam::ComboStep(HitGrade::PerfectPlus);
    combo.ComboSet(4);
    EXPECT_EQ(combo.UI_GradeText->GetText(), "Perfect+");
    EXPECT_FLOAT_EQ(combo.UI_GradeText->GetColor().b, 1.0f);
    EXPECT_EQ(combo.ComboText->GetText(), "1");
    // ComboEnd with combo 0 changes nothing; AllPerfectReset brings the filled arrows back.
    MGSysteam::SetCombo(0);
    combo.ComboColse();
    combo.ComboEnd();
    EXPECT_FALSE(combo.Showing());
    combo.AllPerfectReset();
    // After the miss a 4 gave a plain label. With the run reset, the same grade has to be marked
    // as part of a flawless run again.
    MGSysteam::ComboStep(HitGrade::PerfectPlus);
    combo.ComboSet(4);
    EXPECT_EQ(combo.UI_GradeText->GetText(), "◀Perfect+▶");
}

TEST_F(StagePanelsTest, TheComboCounterPopsAndSettles) {
    UICombo& combo = UICombo::Build(*canvas);
    StepFrame();
    MGSysteam::ComboStep(HitGrade::PerfectPlus);
    combo.ComboSet(4);
    // At 0.1 s the counter is in the middle of its pop and larger than 1.1; at 0.6 s it must have
    // settled at exactly 1, so that repeated hits do not let it grow.
    StepSeconds(0.1);
    EXPECT_GT(combo.ComboObj->GetTransform().LocalScale().x, 1.1f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(combo.ComboObj->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(StagePanelsTest, TheFullComboBannerBringsItsWordsInOneAfterAnotherAndTakesThemOut) {
    FullComboObjA& banner =
        FullComboObjA::Build(*canvas, "FC", {"FULL", "COM", "BO", "!"}, engine::Color{0, 0, 1, 0.5f});
    banner.ShowFX();
    EXPECT_TRUE(banner.MainFXObj->GetGameObject().ActiveSelf());
    // Counts the words in view, which tells how far the banner has come without depending on which
    // word is moving.
    auto shownWords = [&banner] {
        int shown = 0;
        for (const auto& word : banner.WordObj)
            shown += word->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    };
    // No word is out at 0.45 s, one at 0.55 s and all four at 0.85 s, so the remaining three
    // follow within 0.3 s. At 1.15 s the entrance is over and Running is false.
    StepSeconds(0.45);
    EXPECT_EQ(shownWords(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(shownWords(), 1);
    StepSeconds(0.3);
    EXPECT_EQ(shownWords(), 4);
    StepSeconds(0.3);
    EXPECT_FALSE(banner.Running());
    banner.OutFX();
    // Leaving takes time as well: after 0.25 s the four words are still active, and after 1.75 s
    // they and the main object are switched off.
    StepSeconds(0.25);
    EXPECT_EQ(shownWords(), 4) << "still leaving";
    StepSeconds(1.5);
    EXPECT_EQ(shownWords(), 0);
    EXPECT_FALSE(banner.MainFXObj->GetGameObject().ActiveSelf());
    EXPECT_FALSE(banner.Running());
}

TEST_F(StagePanelsTest, TheAllPerfectBannerDropsItsWordsAlongThePath) {
    engine::GameObject& field = engine::GameObject::Create("Field");
    FullComboObjB& banner =
        FullComboObjB::Build(field, "AP", {"ALL", "PER", "FECT", "!"}, engine::Color::White());
    banner.ShowFX();
    EXPECT_TRUE(banner.MovePoint->ActiveSelf());
    ASSERT_EQ(banner.Path().size(), 7u);
    EXPECT_FLOAT_EQ(banner.Path()[1].x, -70.0f);
    // The x of this path point is exact, while its z is held to the range from 10 to 14. The words
    // are therefore compared with the banner's own path and not with fixed positions.
    EXPECT_GE(banner.Path()[1].z, 10.0f);
    EXPECT_LE(banner.Path()[1].z, 14.0f);
    StepSeconds(0.8);
    // Word i comes to rest at path point i + 1, so the first word takes point 1 and the fourth
    // takes point 4. Points 0, 5 and 6 are no word's resting place.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(banner.WordObj[i]->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(banner.WordObj[i]->GetTransform().LocalPosition().x, banner.Path()[i + 1].x);
    }
    // At 1.8 s in total the entrance is finished and its moving point must be hidden, before OutFX
    // starts the way out.
    StepSeconds(1.0);
    EXPECT_FALSE(banner.MovePoint->ActiveSelf());
    banner.OutFX();
    StepSeconds(1.5);
    EXPECT_FALSE(banner.WordObj[3]->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace rhythm_test

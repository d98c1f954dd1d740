/*
 * Exercises the offset correction page, where notes fall to a line in time with a looping track
 * while the player adjusts BgDelay. The offset is written straight to the preference store to set
 * up a case, then read back through MGSetting or the page. Time moves only through StepSeconds,
 * StepFrames or a note's own Step, so the waits are placed just before and just after the moments
 * under test. Those moments are counted from the end of the 0.8 s entrance, when the first note
 * and the track are scheduled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/storage/Preferences.h"
#include "screens/settings/CorrectionNote.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/buttons/ButtonYux.h"

namespace screens_test {
namespace {

class MainUI_CorrectionPageTest : public ScreensFixture {
protected:
    // The 0.85 s wait leaves the page 0.05 s past its entrance, which later timings in a test have
    // to include.
    MainUI_CorrectionPage* Opened() {
        MainUI_CorrectionPage* page = Screen<MainUI_CorrectionPage>();
        page->Show([this] { ++closing; });
        StepSeconds(0.85);
        EXPECT_TRUE(page->IsShow());
        return page;
    }
    static int Falling(const MainUI_CorrectionPage& page) {
        int count = 0;
        // A pool slot may be empty, so it is tested before its status is read.
        for (const auto& note : page.NotePool)
            count += note && note->MyStatus == CorrectionNote::Status::Normal ? 1 : 0;
        return count;
    }

    int closing = 0;
};

TEST_F(MainUI_CorrectionPageTest, EachStepMovesTheOffsetByAHundredthWithinOneSecond) {
    struct Case {
        float from;
        bool add;
        float to;
        std::string text;
    };
    // Covers a step in both directions, both limits (1.0 and -1.0 stay put) and the return to
    // zero, whose text must carry no minus sign.
    const Case cases[] = {
        {0.0f, true, 0.01f, "0.01 sec"},     {0.04f, true, 0.05f, "0.05 sec"},
        {-0.29f, false, -0.3f, "-0.30 sec"}, {0.99f, true, 1.0f, "1.00 sec"},
        {1.0f, true, 1.0f, "1.00 sec"},      {-1.0f, false, -1.0f, "-1.00 sec"},
        {0.01f, false, 0.0f, "0.00 sec"},
    };
    MainUI_CorrectionPage* page = Opened();
    for (const Case& c : cases) {
        PreferenceSystem::Store().SetFloat("BgDelay", c.from);
        page->SetBgDelay(c.add);
        EXPECT_FLOAT_EQ(MGSetting::BgDelay(), c.to) << c.from;
        // A second Preferences object reads the file itself, so a value held only in memory fails.
        // The fallback 9.0 lies outside the allowed range and cannot pass for a stored offset.
        EXPECT_FLOAT_EQ(engine::Preferences(PreferenceSystem::Store().FilePath()).GetFloat("BgDelay", 9.0f),
                        c.to)
            << "stored at each step";
        EXPECT_EQ(page->TextBgDelay->GetText(), c.text);
        // The delay is the offset plus the one-second fall: an offset of 0.05 gives 1.05. The fall
        // time itself must not change with the offset.
        EXPECT_FLOAT_EQ(page->NoteDelayTime, c.to + 1.0f);
        EXPECT_FLOAT_EQ(page->NoteMoveTime, 1.0f);
    }
    // Steps keep whole hundredths however many are made.
    PreferenceSystem::Store().SetFloat("BgDelay", 0.0f);
    // Adding 0.01 as a float over and over can gather rounding error; 37 steps must still give
    // 0.37.
    for (int i = 0; i < 37; ++i)
        page->SetBgDelay(true);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), 0.37f);
}

TEST_F(MainUI_CorrectionPageTest, AHeldStepRepeatsOnlyHalfASecondAfterThePress) {
    MainUI_CorrectionPage* page = Opened();
    // SetBgDelay is the press: it steps once and restarts the half-second wait, during which hold
    // calls do nothing.
    page->SetBgDelay(true);
    page->SetBgDelayHold(true);
    page->SetBgDelayHold(true);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), 0.01f) << "a press steps once";
    StepSeconds(0.6);
    page->SetBgDelayHold(true);
    page->SetBgDelayHold(true);
    page->SetBgDelayHold(true);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), 0.04f) << "one step per hold call after 0.5 s";
    // 0.04 - 0.01 = 0.03: the press steps at once, and the hold call right after it falls into the
    // new wait.
    page->SetBgDelay(false);
    page->SetBgDelayHold(false);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), 0.03f) << "a new press waits again";

    // The minus button held down for a second and a half.
    PreferenceSystem::Store().SetFloat("BgDelay", 0.0f);
    // The button's offset from the screen centre plus half of 1920 by 1080, giving the pointer
    // position (1210, 520).
    const engine::Vector2 minus{250.0f + 960.0f, -20.0f + 540.0f};
    engine::Input::Inject(engine::InputEvent::MouseMove(minus));
    engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, minus));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), -0.01f);
    StepSeconds(1.1);
    engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, minus));
    StepFrames(2);
    const float held = MGSetting::BgDelay();
    // A range, because the repeat rate is not pinned exactly: the press gives -0.01 and about one
    // second of repeating adds 7 to 12 steps.
    EXPECT_LE(held, -0.08f) << held;
    EXPECT_GE(held, -0.13f) << held;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), held) << "the release ends the repeat";
}

TEST_F(MainUI_CorrectionPageTest, ANoteStartsHigherForAFasterFallAndReachesTheLineAfterOneSecond) {
    // The heights follow 300 + 200 * speed, so speed 3 starts at 900 and speed 4.5 at 1200.
    EXPECT_FLOAT_EQ(CorrectionNote::StartHeight(1.0f), 500.0f);
    EXPECT_FLOAT_EQ(CorrectionNote::StartHeight(3.0f), 900.0f);
    EXPECT_FLOAT_EQ(CorrectionNote::StartHeight(4.5f), 1200.0f);
    EXPECT_FLOAT_EQ(CorrectionNote::StartHeight(7.0f), 1700.0f);

    MainUI_CorrectionPage* page = Screen<MainUI_CorrectionPage>();
    // The page is never shown here, so the note moves only by the Step calls below.
    CorrectionNote& note = *page->NotePool[3];
    int hits = 0;
    engine::ScopedConnection hit = MainUI_CorrectionPage::HitEvent().Connect([&hits] { ++hits; });
    // Set before ResetNote, which places the note at the height for the current speed.
    PreferenceSystem::SetFallSpeedLv(3.0f);
    note.ResetNote();
    EXPECT_EQ(note.MyStatus, CorrectionNote::Status::Normal);
    EXPECT_FLOAT_EQ(note.GetGameObject().GetTransform().LocalPosition().y, 900.0f);
    EXPECT_FLOAT_EQ(note.NoteSprite->GetColor().a, 0.0f) << "it fades in";
    note.Step(0.25f);
    // A quarter second covers 275 units, from 900 to 625.
    EXPECT_FLOAT_EQ(note.GetGameObject().GetTransform().LocalPosition().y, 625.0f);
    note.Step(0.5f);
    EXPECT_EQ(hits, 0);
    // 0.25 + 0.5 + 0.25 is exact in floats, so the fall ends precisely at one second and the hit
    // fires in this step, not before.
    note.Step(0.25f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(note.MyStatus, CorrectionNote::Status::Ready);
    EXPECT_FALSE(note.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(note.GetGameObject().GetTransform().LocalPosition().y, CorrectionNote::HitLineY);
}

TEST_F(MainUI_CorrectionPageTest, TheFirstNoteAndTheTrackStartByTheOffset) {
    struct Case {
        float offset;
        double trackAfter;
    };
    // The track starts 1.5 s plus the offset after the entrance: half a second until the first
    // note, then its one-second fall. An offset of 0.2 gives 1.7 and -0.5 gives 1.0, while the
    // first note stays at 0.5 s.
    for (const Case c : {Case{0.0f, 1.5}, Case{0.2f, 1.7}, Case{-0.5f, 1.0}}) {
        PreferenceSystem::Store().SetFloat("BgDelay", c.offset);
        MainUI_CorrectionPage* page = Screen<MainUI_CorrectionPage>();
        page->Show({});
        StepSeconds(0.8);
        ASSERT_TRUE(page->IsShow());
        // "CorrectionIn" started with the status: the first note 0.5 s later, the track after the lead.
        StepSeconds(0.45);
        EXPECT_EQ(page->PlayCount, 0) << c.offset;
        StepSeconds(0.1);
        EXPECT_EQ(page->PlayCount, 1) << c.offset;
        EXPECT_EQ(Falling(*page), 1);
        EXPECT_TRUE(page->TrackPending());
        // Brings the clock to 0.05 s before the expected start: for 1.5 this steps 0.9 s, reaching
        // 1.45. The next 0.1 s crosses it.
        StepSeconds(c.trackAfter - 0.55 - 0.05);
        EXPECT_FALSE(page->CorrectionBGMPlayer->IsPlaying()) << c.offset;
        StepSeconds(0.1);
        EXPECT_TRUE(page->CorrectionBGMPlayer->IsPlaying()) << c.offset;
        // Closes the page so the next case goes through a full opening with its own offset.
        page->HideAction();
        StepSeconds(0.6);
        EXPECT_TRUE(page->IsHide());
    }
}

TEST_F(MainUI_CorrectionPageTest, TheClockFollowsTheLoopingTrackAndNotesMeetTheLineOnTheBeats) {
    PreferenceSystem::SetFallSpeedLv(3.0f);
    MainUI_CorrectionPage* page = Opened();
    std::vector<float> hitTimes;
    engine::ScopedConnection hit = MainUI_CorrectionPage::HitEvent().Connect(
        [&] { hitTimes.push_back(page->CorrectionBGMPlayer->IsPlaying() ? page->PlayTime : -99.0f); });
    StepSeconds(1.6);
    ASSERT_TRUE(page->CorrectionBGMPlayer->IsPlaying());
    // About 9.15 s of track have played by now, which is one full loop of 8 s and a little more.
    StepSeconds(9.0);
    EXPECT_EQ(page->RCount, 1) << "one loop of the 8-second track";
    const float track = page->CorrectionBGMPlayer->Time();
    // Time restarts with each loop, so the clock adds 8 s per counted loop: about 1.15 + 8 = 9.15.
    EXPECT_NEAR(page->PlayTime, track + 8.0f, 0.001f);
    EXPECT_GT(page->PlayTime, 8.0f);
    // Beats at 0, 2, 4, 6, 8 of the clock; each note lands on its own.
    ASSERT_GE(hitTimes.size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(hitTimes[k], 2.0f * static_cast<float>(k), 0.1f) << k;
    // Each note is launched one second before its beat, and the beats are 2 s apart. At 9.15 that
    // is floor(10.15 / 2) + 1 = 6, the sixth note being on its way to the beat at 10.
    EXPECT_EQ(page->PlayCount, static_cast<int>(std::floor((page->PlayTime + 1.0f) / 2.0f)) + 1);
}

TEST_F(MainUI_CorrectionPageTest, BackWaitsForTheEntranceAndTheNextOpeningStartsAfresh) {
    MainUI_CorrectionPage* page = Screen<MainUI_CorrectionPage>();
    page->Show([this] { ++closing; });
    StepSeconds(0.4);
    // Both ways of closing are tried during the entrance, the direct call and the Escape key.
    page->HideAction();
    PressKey(engine::KeyCode::Escape);
    StepSeconds(0.3);
    EXPECT_EQ(closing, 0) << "nothing during the 800 ms entrance";
    StepSeconds(1.0);
    ASSERT_TRUE(page->IsShow());
    // About 0.9 s after the entrance the first note, launched at 0.5 s, is still falling, so the
    // closing has a live note to clear.
    EXPECT_GE(Falling(*page), 1);
    PressKey(engine::KeyCode::Escape);
    StepSeconds(0.1);
    EXPECT_TRUE(page->IsWait());
    EXPECT_EQ(closing, 1) << "the close-before action as the exit starts";
    StepSeconds(0.5);
    EXPECT_TRUE(page->IsHide());
    EXPECT_FALSE(page->CorrectionBGMPlayer->IsPlaying());
    EXPECT_EQ(Falling(*page), 0);

    page->Show({});
    // Checked straight after Show, before any frame, so a note left over from the last opening
    // would be seen.
    EXPECT_EQ(Falling(*page), 0);
    StepSeconds(0.85);
    EXPECT_EQ(page->RCount, 0);
    EXPECT_EQ(page->NotePoolID, 0);
    // The clock is below zero until the track starts, so a value kept from the last opening would
    // show here.
    EXPECT_LT(page->PlayTime, 0.0f) << "a fresh clock";
}

}  // namespace
}  // namespace screens_test

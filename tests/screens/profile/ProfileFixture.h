/*
 * Gives the profile tests a registered profile screen whose song records and dialogue popup are
 * fakes they can steer and inspect. SetUp hands both fakes to the service holders, and the fixture
 * keeps its own pointers to them, so a test can change the figures after registration and the
 * screen reads the new ones. OpenProfile then drives the real opener and returns once the entrance
 * is over.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/profile/services/ProfileServices.h"
#include "screens/profile/MainUI_PlayerData.h"
#include "screens/profile/ProfileSetup.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/screen/FullScreenOpeners.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {

// Song records with statistics the test sets.
class FixedRecords : public ISongRecords {
public:
    SongRecordStats stats;
    // Counts RecomputeStats only; LastStats and NowRating read the same figures without raising
    // it, so a test can tell a recomputation from a plain read.
    int recomputed = 0;
    float NowRating() override { return stats.NowRating; }
    SongRecordStats RecomputeStats() override {
        ++recomputed;
        return stats;
    }
    SongRecordStats LastStats() override { return stats; }
};

// The dialogue popup: each replay recorded, closed at once.
class RecordingDialoguePopup : public IDialoguePopup {
public:
    struct Call {
        std::string id;
        bool isTest;
        bool isReview;
    };
    std::vector<Call> calls;
    void Show(const std::string& dialogueID, bool isTest, bool isReview,
              std::function<void()> onHide) override {
        // Recorded before onHide runs, so the call is already in the list if the callback asks for
        // another dialogue.
        calls.push_back({dialogueID, isTest, isReview});
        if (onHide)
            onHide();
    }
};

// The screens fixture with the profile registered and the song records the test's.
class ProfileFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        ProfileSetup::Register();
        ScreenWidgetServices::SetSongRecords(records);
        ProfileServices::SetDialoguePopup(dialogues);
    }

    // The profile opened through its typed opener, through its entrance.
    MainUI_PlayerData* OpenProfile(int page, std::function<void()> after = nullptr,
                                   std::function<void()> before = nullptr) {
        auto opened = FullScreenOpeners::OpenProfile("test", page, std::move(after), std::move(before));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The returned pointer can therefore be null, and a test that must not go
        // on checks it.
        EXPECT_TRUE(Await(opened));
        MainUI_PlayerData* screen = Station().FindMainUI<MainUI_PlayerData>();
        StepSeconds(0.6);
        EXPECT_TRUE(screen != nullptr && screen->IsShow());
        return screen;
    }

    std::shared_ptr<FixedRecords> records = std::make_shared<FixedRecords>();
    std::shared_ptr<RecordingDialoguePopup> dialogues = std::make_shared<RecordingDialoguePopup>();
};

}  // namespace screens_test

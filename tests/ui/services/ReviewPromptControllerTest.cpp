/*
 * Checks how ReviewPromptController::RequestReview behaves on desktop, Android and iPhone. A
 * recorder takes the place of the native dialogs and keeps each dialog together with its button
 * actions, so a test presses a button by calling the stored action. The rate button opens the link
 * by a different route on each phone: on Android it appears in the fixture's OpenedUrls, on iPhone
 * in the recorder's openedByPlugin.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Platform.h"
#include "engine/testing/HeadlessFixture.h"
#include "ui/review/INativeDialogs.h"
#include "ui/review/ReviewPromptController.h"

namespace {

// Keeps the dialogs so the test can press their buttons.
class RecordingNativeDialogs : public INativeDialogs {
public:
    std::vector<AndroidAlertDialog> androidDialogs;
    std::vector<IosAlertController> iosControllers;
    std::vector<std::string> openedByPlugin;

    void ShowAndroidAlert(AndroidAlertDialog dialog) override { androidDialogs.push_back(std::move(dialog)); }
    void PresentIosAlert(IosAlertController controller) override {
        iosControllers.push_back(std::move(controller));
    }
    void OpenApplicationURL(const std::string& url) override { openedByPlugin.push_back(url); }
};

constexpr const char* Url = "https://store.example.com/app/review";

class ReviewPromptControllerTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        dialogs = std::make_shared<RecordingNativeDialogs>();
        ReviewPromptController::SetNativeDialogs(dialogs);
    }
    void TearDown() override {
        // The controller holds the dialogs statically, so they are taken out again to keep this
        // test's recorder from receiving later requests.
        ReviewPromptController::SetNativeDialogs(nullptr);
        HeadlessFixture::TearDown();
    }
    static void Request() {
        ReviewPromptController::RequestReview("Enjoying it?", "Rate us", "Rate", "Later", Url);
    }

    std::shared_ptr<RecordingNativeDialogs> dialogs;
};

TEST_F(ReviewPromptControllerTest, DesktopOnlyWritesTheLogLine) {
    engine::Platform::SetKind(engine::PlatformKind::Desktop);
    Request();
    EXPECT_TRUE(Log().Contains(std::string("RequestReview:") + Url));
    // Exactly one entry means that the request logged nothing else, such as a warning about the
    // platform.
    EXPECT_EQ(Log().Entries().size(), 1u);
    EXPECT_TRUE(dialogs->androidDialogs.empty());
    EXPECT_TRUE(dialogs->iosControllers.empty());
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(ReviewPromptControllerTest, AndroidRateOpensTheLinkAndNoDoesNothing) {
    engine::Platform::SetKind(engine::PlatformKind::Android);
    Request();
    EXPECT_TRUE(Log().Contains(std::string("RequestReview:") + Url));
    // A fatal check, because the next line takes a reference to the first element and an empty
    // vector has none.
    ASSERT_EQ(dialogs->androidDialogs.size(), 1u);
    const AndroidAlertDialog& dialog = dialogs->androidDialogs[0];
    EXPECT_EQ(dialog.Title, "Enjoying it?");
    EXPECT_EQ(dialog.Message, "Rate us");
    EXPECT_EQ(dialog.PositiveLabel, "Rate");
    EXPECT_EQ(dialog.NegativeLabel, "Later");
    ASSERT_TRUE(dialog.NegativeAction);
    // The negative button is pressed first, while no link has been opened; after the positive one
    // the list could no longer show that this button does nothing.
    dialog.NegativeAction();
    EXPECT_TRUE(OpenedUrls().empty());
    ASSERT_TRUE(dialog.PositiveAction);
    dialog.PositiveAction();
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{Url});
}

TEST_F(ReviewPromptControllerTest, IPhoneListsThePreferredRateActionFirst) {
    engine::Platform::SetKind(engine::PlatformKind::IPhone);
    Request();
    ASSERT_EQ(dialogs->iosControllers.size(), 1u);
    const IosAlertController& controller = dialogs->iosControllers[0];
    EXPECT_EQ(controller.Style, IosAlertStyle::Alert);
    EXPECT_EQ(controller.Title, "Enjoying it?");
    ASSERT_EQ(controller.Actions.size(), 2u);
    EXPECT_EQ(controller.Actions[0].Title, "Rate");
    EXPECT_EQ(controller.Actions[1].Title, "Later");
    EXPECT_EQ(controller.Actions[0].Style, IosAlertActionStyle::Default);
    EXPECT_EQ(controller.Actions[1].Style, IosAlertActionStyle::Default);
    // PreferredAction is an index into Actions, so 0 refers to the "Rate" entry checked above.
    // Reordering the actions would require changing the index with them.
    EXPECT_EQ(controller.PreferredAction, 0);
    controller.Actions[1].Handler();
    EXPECT_TRUE(dialogs->openedByPlugin.empty());
    controller.Actions[0].Handler();
    EXPECT_EQ(dialogs->openedByPlugin, std::vector<std::string>{Url});
}

}  // namespace

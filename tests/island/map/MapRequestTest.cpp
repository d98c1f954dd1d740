// A map object's guarded request: one at a time (but for a repeat), a success's continuation, the
// time-out's repeat on the object, and nothing once the object's session has ended.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "island/map/MapObject.h"
#include "island/map/MapRequest.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/popups/PopupUI_OptionsWindow.h"

namespace {

// Drives MapRequest::Run with a bare map object and answers the test gives by hand. Start records
// each send's repeat flag and keeps the source of its answer at the same index, so Answer(1, ...)
// completes the second send. The flag busy_ is shared by all requests of a test, and here only the
// success continuation clears it.
class Probe final : public MapObject {};

class MapRequestTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        probe_ = &engine::GameObject::Create("Probe").AddComponent<Probe>();
        probe_->BeginSession();
    }

    // Starts a request whose answer the test gives; every send is counted by its repeat flag.
    engine::Task<void> Start(bool isRepeatApi) {
        return MapRequest::Run<Probe>(
            *probe_, busy_, isRepeatApi,
            [this, isRepeatApi] {
                // Runs only when a request really goes out, so the size of sends_ tells a refused
                // start from a sent one.
                sends_.push_back(isRepeatApi);
                engine::TaskCompletionSource<ServerAPIResult> answer;
                answers_.push_back(answer);
                return answer.Task();
            },
            [this] {
                ++done_;
                busy_ = false;
            },
            [this](Probe& probe) {
                EXPECT_EQ(&probe, probe_);
                // The repeat must pass true: busy_ is still set after a time-out, and a plain
                // start would send nothing.
                return Start(true);
            });
    }
    void Answer(size_t index, ServerAPIResult result) {
        answers_[index].SetResult(std::move(result));
        StepFrames(2);
    }
    PopupUI_OptionsWindow* Choice() {
        // Gives the window time to come up before it is looked for; null means no choice is on
        // show.
        StepSeconds(0.3);
        auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
        return window != nullptr && window->IsShowOrWait() ? window : nullptr;
    }

    Probe* probe_ = nullptr;
    bool busy_ = false;
    std::vector<bool> sends_;
    std::vector<engine::TaskCompletionSource<ServerAPIResult>> answers_;
    int done_ = 0;
};

TEST_F(MapRequestTest, ASecondStartWhileOneRunsSendsNothingButARepeatGoesOut) {
    Start(false).Forget();
    Start(false).Forget();
    EXPECT_EQ(sends_, std::vector<bool>{false});
    EXPECT_TRUE(busy_);
    Start(true).Forget();
    EXPECT_EQ(sends_, (std::vector<bool>{false, true}));
    // Answers the first send only. Its success clears busy_ although the repeat is still pending,
    // so the next plain start becomes the third send.
    Answer(0, ServerAPIResult::Success());
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(busy_);
    Start(false).Forget();
    EXPECT_EQ(sends_, (std::vector<bool>{false, true, false}));
}

TEST_F(MapRequestTest, ATimeOutOffersTheRepeatWhichGoesOutOnTheObject) {
    Start(false).Forget();
    Answer(0, ServerAPIResult::Fail(408, "Server Timeout"));
    EXPECT_EQ(done_, 0);
    EXPECT_TRUE(busy_) << "the failed request still holds the object";
    Start(false).Forget();
    EXPECT_EQ(sends_.size(), 1u);
    PopupUI_OptionsWindow* choice = Choice();
    ASSERT_NE(choice, nullptr);
    choice->ButtonConfirm->Press();
    StepSeconds(0.3);
    EXPECT_EQ(sends_, (std::vector<bool>{false, true}));
    Answer(1, ServerAPIResult::Success());
    EXPECT_EQ(done_, 1);
}

TEST_F(MapRequestTest, NothingRunsOnceTheSessionHasEnded) {
    Start(false).Forget();
    // Sent as a repeat to get past busy_, which leaves two answers pending: one to succeed and one
    // to time out after the session's end.
    Start(true).Forget();
    probe_->EndSession();
    Answer(0, ServerAPIResult::Success());
    Answer(1, ServerAPIResult::Fail(408, "Server Timeout"));
    EXPECT_EQ(done_, 0);
    EXPECT_EQ(Choice(), nullptr);
}

}  // namespace

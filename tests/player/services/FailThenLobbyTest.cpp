// A failure that gives up leaves for the lobby after the caller's own give-up; a repeat stays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/services/FailThenLobby.h"
#include "player/services/PlayerServices.h"

namespace {

// Stands in for the popup service: calls are logged into the caller's list, and both actions are
// kept unrun so that the test can play the player's choice. The list is held by reference and must
// outlive this object.
class FailThenLobbyPopups final : public IPlayerPopups {
public:
    explicit FailThenLobbyPopups(std::vector<std::string>& ran) : ran_(ran) {}

    engine::Task<void> ShowMapLevelUp(int, Action) override { co_return; }
    void DoError(int failCode, const std::string& failMessage, Action repeat, Action continuation) override {
        ran_.push_back("error " + std::to_string(failCode) + " " + failMessage);
        repeat_ = std::move(repeat);
        continuation_ = std::move(continuation);
    }
    void ForceBackToLobby() override { ran_.push_back("lobby"); }

    Action repeat_;
    Action continuation_;

private:
    std::vector<std::string>& ran_;
};

TEST(FailThenLobbyTest, GivingUpRunsTheCallersGiveUpThenLeavesAndARepeatStays) {
    struct Case {
        bool withGiveUp;
        bool repeat;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {true, false, {"error 500 why", "give up", "lobby"}},
        {false, false, {"error 500 why", "lobby"}},
        {true, true, {"error 500 why", "repeat"}},
    };
    // Popups, repeat and give-up write to one list, so comparing it checks the order as well as
    // what ran.
    for (const Case& example : cases) {
        SCOPED_TRACE(std::string(example.withGiveUp ? "give-up" : "no give-up") +
                     (example.repeat ? ", repeat" : ", gives up"));
        std::vector<std::string> ran;
        auto popups = std::make_shared<FailThenLobbyPopups>(ran);
        PlayerServices::EmptySlots();
        PlayerServices::SetPopups(popups);
        // Stays empty in the second case, where the list must go from the error straight to the
        // lobby.
        std::function<void()> giveUp;
        if (example.withGiveUp)
            giveUp = [&ran] { ran.push_back("give up"); };
        FailThenLobby(
            ServerAPIResult::Fail(500, "why"), [&ran] { ran.push_back("repeat"); }, giveUp);
        // Both actions must be set in each case, whichever one is run below; an empty one ends the
        // test before it is called.
        ASSERT_TRUE(popups->repeat_);
        ASSERT_TRUE(popups->continuation_);
        if (example.repeat)
            popups->repeat_();
        else
            popups->continuation_();
        EXPECT_EQ(ran, example.ran);
        // The popups refer to this round's list, so they leave the slot before the list goes out
        // of scope.
        PlayerServices::EmptySlots();
    }
}

}  // namespace

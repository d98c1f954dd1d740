/*
 * Checks the phases and events of a single countdown and of a queue of end times. Listeners turn
 * each event into a short string, and Take hands over the strings gathered since the last call, so
 * each check covers one step. The clock and the frames are separate: Advance moves the time but
 * fires nothing, and StepFrame lets a running countdown notice it. A single countdown ends within
 * one frame. A queue drops its entry in one frame and reports the finish in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/Timers.h"
#include "player/countdown/CDListSystem.h"
#include "player/countdown/CDSystem.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// Gives the phase a readable word for the event strings. None and values outside the enum share
// the default.
const char* Name(eCDState state) {
    switch (state) {
        case eCDState::Idle:
            return "Idle";
        case eCDState::CoolDown:
            return "CoolDown";
        case eCDState::Finish:
            return "Finish";
        default:
            return "None";
    }
}

class CDSystemTest : public PlayerFixture {
protected:
    // Reads the phase inside the callback, which shows that it has already changed when listeners
    // hear of it. The connections are stored because a scoped connection ends when it is
    // destroyed.
    void Listen(CDSystem& cd) {
        connections.emplace_back(cd.OnCDStateChange.Connect(
            [this](CDSystem& c) { events.push_back(std::string("state ") + Name(c.State())); }));
        connections.emplace_back(cd.OnCDTimeChange.Connect([this](CDSystem&) { events.push_back("time"); }));
        connections.emplace_back(cd.OnCDFinish.Connect([this](CDSystem&) { events.push_back("finish"); }));
    }
    void Listen(CDListSystem& queue) {
        connections.emplace_back(queue.OnCDListStateChange.Connect(
            [this](CDListSystem& q) { events.push_back(std::string("state ") + Name(q.State())); }));
        connections.emplace_back(
            queue.OnCDListTimeChange.Connect([this](CDListSystem&) { events.push_back("time"); }));
        connections.emplace_back(
            queue.OnCDListFinish.Connect([this](CDListSystem&) { events.push_back("finish"); }));
    }
    // Returns the gathered events and leaves the list empty. It is also called with its result
    // ignored, to drop events a test does not care about.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<engine::ScopedConnection> connections;
};

TEST_F(CDSystemTest, TheStartingPhaseFollowsTheEndTime) {
    struct Case {
        double secondsLeft;
        eCDState state;
        std::vector<std::string> events;
    };
    // The end must lie after the present time to start a countdown; exactly now is already over.
    // The events come from SetCD itself, with no frame stepped.
    const Case cases[] = {
        {0.0, eCDState::Idle, {"state Idle"}},
        {-30.0, eCDState::Idle, {"state Idle"}},
        {10.0, eCDState::CoolDown, {"state CoolDown", "time"}},
    };
    for (const Case& c : cases) {
        CDSystem cd;
        EXPECT_EQ(cd.State(), eCDState::None);
        Listen(cd);
        cd.SetCD(Now().AddSeconds(c.secondsLeft));
        EXPECT_EQ(cd.State(), c.state) << c.secondsLeft;
        EXPECT_EQ(Take(), c.events) << c.secondsLeft;
        // Drops this case's listeners while its countdown still exists, so the next case starts
        // with none.
        connections.clear();
    }
}

TEST_F(CDSystemTest, ARunningCountdownTicksEachFrameAndFinishesWithinOneStep) {
    CDSystem cd;
    Listen(cd);
    cd.SetCD(Now().AddSeconds(2));
    Take();
    // The clock does not move here, yet each frame reports the time once.
    StepFrame();
    StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"time", "time"}));
    Advance(2);
    StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state Finish", "finish", "state Idle"}));
    EXPECT_EQ(cd.State(), eCDState::Idle);
    StepFrames(3);
    EXPECT_TRUE(Take().empty()) << "nothing runs for an idle countdown";
    // The timer is gone and not merely silent, so idle countdowns cost nothing per frame.
    EXPECT_EQ(engine::Timers::ActiveCount(), 0u);
}

TEST_F(CDSystemTest, SkipsAndUpdatesMoveTheEndOnly) {
    CDSystem cd;
    Listen(cd);
    cd.SetCD(Now().AddSeconds(100));
    // Without an amount the whole remaining time is skipped. The countdown still finishes in the
    // next frame, not inside this call.
    cd.SkipCD();
    Take();
    StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state Finish", "finish", "state Idle"}));

    cd.SetCD(Now().AddSeconds(100));
    // Takes ticks, not seconds: 100 - 40 leaves 60 seconds.
    cd.SkipCD(engine::TimeSpan::FromSeconds(40).Ticks());
    EXPECT_EQ(cd.RemainSecond(), 60);
    cd.UpdateCD(Now().AddSeconds(500));
    // 100 seconds pass both the skipped end at 60 and the first one at 100, so a tick here shows
    // that the end at 500 is the one in force.
    Advance(100);
    Take();
    StepFrame();
    EXPECT_EQ(Take(), std::vector<std::string>{"time"}) << "the new end holds";

    CDSystem idle;
    idle.SetCD(Now());
    idle.UpdateCD(Now().AddSeconds(30));
    StepFrame();
    EXPECT_EQ(idle.State(), eCDState::Idle) << "an update does not start it";
}

TEST_F(CDSystemTest, ASecondStartKeepsOneRoutine) {
    CDSystem cd;
    Listen(cd);
    cd.SetCD(Now().AddSeconds(100));
    cd.SetCD(Now().AddSeconds(100));
    // The second start repeats the starting events, but one timer remains. With two, the frame
    // below would report the time twice.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state CoolDown", "time", "state CoolDown", "time"}));
    EXPECT_EQ(engine::Timers::ActiveCount(), 1u);
    StepFrame();
    EXPECT_EQ(Take(), std::vector<std::string>{"time"});
    // A number outside the enum must leave the running phase alone.
    cd.SetState(static_cast<eCDState>(7));
    EXPECT_EQ(cd.State(), eCDState::CoolDown) << "an unknown phase is ignored";
}

TEST_F(CDSystemTest, RemainingWholeSecondsAreCutTowardZero) {
    CDSystem cd;
    struct Case {
        double left;
        int remain;
    };
    // Cutting toward zero makes -1.5 into -1, where rounding down would give -2. An end half a
    // second ago therefore reads as 0.
    const Case cases[] = {{90.9, 90}, {-0.5, 0}, {-1.5, -1}, {0.0, 0}};
    for (const Case& c : cases) {
        // The countdown is never started, so the remaining time can be read in phase None too.
        cd.UpdateCD(Now().AddSeconds(c.left));
        EXPECT_EQ(cd.RemainSecond(), c.remain) << c.left;
    }
}

TEST_F(CDSystemTest, AListenerMayRestartTheCountdownWhenItFinishes) {
    CDSystem cd;
    int finishes = 0;
    engine::ScopedConnection again = cd.OnCDFinish.Connect([&](CDSystem& c) {
        // Restarts on the first finish only, so the handler cannot keep the countdown going for
        // ever.
        if (++finishes == 1)
            c.SetCD(Now().AddSeconds(5));
    });
    cd.SetCD(Now().AddSeconds(1));
    Advance(1);
    StepFrame();
    EXPECT_EQ(finishes, 1);
    StepFrames(2);
    // The handler's SetCD runs inside the Finish phase. The countdown's own move to Idle comes
    // after it, so Idle is the phase that remains.
    EXPECT_EQ(cd.State(), eCDState::Idle) << "the Finish phase goes Idle after its listeners";
}

TEST_F(CDSystemTest, AQueueFinishesEachEntryInTurn) {
    CDListSystem queue;
    Listen(queue);
    queue.Init();
    EXPECT_EQ(Take(), std::vector<std::string>{"state Idle"});
    // Entries are end times, not lengths, and the first one starts the queue.
    queue.AddCDList({Now().AddSeconds(10), Now().AddSeconds(20)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"state CoolDown", "time"}));
    queue.AddCD(Now().AddSeconds(30));
    EXPECT_TRUE(Take().empty()) << "adding to a running queue restarts nothing";
    EXPECT_EQ(queue.FirstRemainSecond(), 10);
    // The total is the time until the last end, 30 seconds, not the sum of 10, 20 and 30.
    EXPECT_EQ(queue.TotalRemainSecond(), 30);
    Advance(10);
    StepFrame();
    EXPECT_TRUE(Take().empty()) << "the entry is removed; the finish comes a frame later";
    EXPECT_EQ(queue.CDEndTimes.size(), 2u);
    StepFrame();
    // With entries left, the queue goes from Finish straight to CoolDown for the next one, without
    // passing through Idle.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state Finish", "finish", "state CoolDown", "time"}));
    // Takes off the end at 30, which leaves the one at 20. Skipping then brings that one to the
    // present.
    queue.RemoveLastCD();
    queue.SkipFirstCD();
    EXPECT_EQ(queue.FirstRemainTick(), 0);
    // Two frames are needed, one to remove the entry and one to report the finish. Nothing is left
    // after that, so the queue goes Idle.
    StepFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state Finish", "finish", "state Idle"}));
    EXPECT_EQ(queue.State(), eCDState::Idle);
    EXPECT_EQ(queue.FirstRemainSecond(), 0);
}

TEST_F(CDSystemTest, AQueueSkipKeepsTheDistancesAndClearingFinishesAtOnce) {
    CDListSystem queue;
    queue.Init();
    queue.AddCDList({Now().AddSeconds(10), Now().AddSeconds(25)});
    // The first entry had 10 seconds left, so both ends move back by 10: 10 becomes 0 and 25
    // becomes 15.
    queue.SkipFirstCD();
    EXPECT_EQ(queue.CDEndTimes[0], Now());
    EXPECT_EQ(queue.CDEndTimes[1], Now().AddSeconds(15));
    // Listening starts only now, so the events from filling and skipping are not recorded.
    Listen(queue);
    // Clearing reports its finish inside the call, unlike an entry that runs out.
    queue.ClearAllCD();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state Finish", "finish", "state Idle"}));
    queue.AddCDList({});
    EXPECT_TRUE(Take().empty()) << "an empty list on an empty queue starts nothing";
    queue.AddCD(Now().AddSeconds(5));
    // Removing the last remaining entry goes to Idle with no Finish phase and no finish event, so
    // a cancelled entry does not count as done.
    queue.RemoveLastCD();
    EXPECT_EQ(Take(), (std::vector<std::string>{"state CoolDown", "time", "state Idle"}));
}

}  // namespace
}  // namespace player_test

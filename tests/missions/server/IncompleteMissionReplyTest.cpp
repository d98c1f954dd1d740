// A mission's reply that lacks a record its call needs fails the call and merges nothing, not even the
// records it carried before the missing one; the same call with the whole reply goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/tables/manager/TableManager.h"
#include "missions/MissionsSetup.h"
#include "missions/points/MissionPointSystem.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/missions/ClosingRewardPresenter.h"
#include "tests/net/wire/merge/ReplyWithout.h"

namespace island_test {
namespace incomplete_mission_reply {

// Runs each start of a mission twice against the development server: once with one record cut out
// of the encoded reply, once with the reply whole. A case supplies the setup, the call and the
// path of the record, and Start rebuilds the device's and the server's save before each run.
// Snapshots of the device's save then tell whether anything was merged.
struct Case {
    const char* what;
    // Runs on the device's save before that save is copied to the server, so both sides know of
    // the change.
    std::function<void()> arrange;
    std::function<engine::Task<ServerAPIResult>(const GameAPI&)> operation;
    // The record taken out of the server's reply, from the reply's top.
    std::function<std::vector<std::string>()> left;
};

class IncompleteMissionReplyTest : public IslandServerFixture {
protected:
    std::shared_ptr<missions_test::ClosingRewardPresenter> presenter =
        std::make_shared<missions_test::ClosingRewardPresenter>();

    // ChooseAPI(true) makes GameAPI() hand out the managers that ask the server; with the local
    // ones no reply would exist to cut.
    void SetUp() override {
        IslandServerFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        APIManager::ChooseAPI(true);
        MissionRewardPopup::SetPresenter(presenter);
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    }

    // The sample island's one mission point after the first refresh.
    static std::string PointID() {
        // An empty id stands for no saved point, so a refresh that made none shows as a failed
        // check instead of front() on an empty list.
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Map);
        return points.empty() ? std::string() : points.front()->ID;
    }

    // The clock and the seed are set before the refresh, so that both runs of a case start from
    // the same mission point. The arrangement has to come before the copy to the server, and the
    // server is told of the finished play only once it holds that save.
    void Start(const Case& c) {
        Reset();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Random::InitState(11);
        MissionPointSystem::RefreshMissionPoint(Map);
        c.arrange();
        ServerSave() = ServerForm();
        FinishPlay();
        TellServerOfPlay();
    }

    static std::vector<Case> Cases() {
        const auto nothing = [] {};
        // Prepares what the festival needs, because its call must succeed when the reply is whole:
        // the area open, the building at level 1 and the items held.
        const auto meetingPlace = [] {
            Open(Map, 2);
            Save().Get_BuildingValueStateData(Map, 3).Level = 1;
            Hold(Map, 200012, 2);
            Hold(Map, 200006, 3);
        };
        // Takes out the whole character collection, not one character's record.
        const auto noCharacters = [] {
            return std::vector<std::string>{"ResultData", "CharacterValueStateDatas"};
        };
        return {
            // The work and the character come before the mission.
            Case{"a mission point's start whose reply lacks the mission", nothing,
                 [](const GameAPI& api) {
                     return api.MissionPointManager->DoMissionPoint(Map, PointID(), Hero, -1, 3, false);
                 },
                 [] {
                     return std::vector<std::string>{"ResultData", "MapValueStateDatas", std::to_string(Map),
                                                     "MissionStateDatas", PointID()};
                 }},
            // In each start below the work comes before the character.
            Case{"a hunt's start whose reply lacks the hunter", nothing,
                 [](const GameAPI& api) {
                     return api.HuntAreaManager->DoHuntArea(Map, 1, Hero, -1, 0, false);
                 },
                 noCharacters},
            Case{"a game task's start whose reply lacks the character", nothing,
                 [](const GameAPI& api) {
                     return api.GameTaskManager->DoGameTask(Map, "GT_0_1", Hero, -1, {4, 5}, false);
                 },
                 noCharacters},
            Case{"an activity task's start whose reply lacks the character", nothing,
                 [](const GameAPI& api) {
                     return api.ActivityTaskManager->DoActivityTask(Map, "AT_0_1", Hero, -1, {4}, false);
                 },
                 noCharacters},
            // The meeting place comes first too.
            Case{"a festival's preparation whose reply lacks the character", meetingPlace,
                 [](const GameAPI& api) {
                     return api.FestivalManager->DoFestival(Map, 3, 400000, Hero, -1, 3, false);
                 },
                 noCharacters},
        };
    }
};

TEST_F(IncompleteMissionReplyTest, AReplyLackingARecordItsCallNeedsFailsAndMergesNothing) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Start(c);
        const std::string before = Snapshot();
        bool cut = false;
        // The path is worked out here, after Start, because it may contain the id of the point
        // that the refresh made. The lambda is a coroutine and reads its captures through the
        // stored function, so answer has to keep it until Finish returns and is cleared only
        // afterwards.
        answer = [this, &cut,
                  left = c.left()](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
            // The server carries out the call in full before the record is removed, so the failure
            // can only come from reading the reply.
            const DevAnswer served = Handled(call);
            EXPECT_EQ(served.status, DevAnswer::Ok) << served.message;
            std::vector<std::byte> body = reply_without::BytesWithout(served.body, left);
            // Shows that the failure below follows a cut reply and not a call that never reached
            // the server.
            cut = true;
            co_return body;
        };
        const ServerAPIResult lacking = Finish(c.operation(APIManager::GameAPI()));
        answer = nullptr;
        ASSERT_TRUE(cut) << "the server answered, and the record was taken out of its reply";
        EXPECT_FALSE(lacking.IsSuccess);
        EXPECT_EQ(lacking.FailCode, ServerAPIResult::UnreadableReplyCode)
            << "shown as a reply that does not merge";
        EXPECT_EQ(Snapshot(), before) << "nothing of the reply is merged";

        // The whole reply merges.
        Start(c);
        const std::string start = Snapshot();
        const ServerAPIResult whole = Finish(c.operation(APIManager::GameAPI()));
        EXPECT_TRUE(whole.IsSuccess) << whole.FailMessage;
        // The whole reply must change the save; otherwise the unchanged snapshot of the cut reply
        // would prove nothing.
        EXPECT_NE(Snapshot(), start);
    }
}

}  // namespace incomplete_mission_reply
}  // namespace island_test

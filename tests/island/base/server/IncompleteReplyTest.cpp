// A reply that lacks a record its call needs fails the call, shown as any failure is, and merges
// nothing, not even the records it did carry before the missing one; the same call with the whole
// reply goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "player/items/ItemManager.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/net/wire/merge/ReplyWithout.h"

namespace island_test {
namespace incomplete_reply {

struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<engine::Task<ServerAPIResult>(const GameAPI&)> operation;
    // The record taken out of the server's reply, from the reply's top.
    std::vector<std::string> left;
    // What the player queues on the device before the call (none when empty).
    std::function<void(const GameAPI&)> queue;
};

class IncompleteReplyTest : public IslandServerFixture {
protected:
    static void Workshops() {
        for (int area : {ReadyArea, LockedArea, 4})
            Open(Map, area);
        for (int building : {WorkPlace, Kitchen, Farm})
            Save().Get_BuildingValueStateData(Map, building).Level = 1;
        Hold(Map, 200001, 3);
        Hold(Map, 200007, 3);
        Hold(Map, 200008, 1);
        Hold(Map, ItemManager::FreeGem, 100);
    }

    // The case's start, on both sides.
    void Start(const Case& c) {
        Reset();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        c.arrange();
        ServerSave() = ServerForm();
        FinishPlay();
        TellServerOfPlay();
        if (c.queue)
            c.queue(APIManager::GameAPI());
    }

    std::vector<Case> Cases() {
        using Without = std::vector<std::string>;
        const Without noCharacters = {"ResultData", "CharacterValueStateDatas"};
        const Without noProfile = {"ResultData", "PlayerInfoData"};
        const auto lastRefreshedTwoDaysAgo = [] {
            Save().Set_LoginTime(
                *engine::DateTime::FromParts(2026, 2, 27, 12, 0, 0, 0, engine::DateTimeKind::Utc));
            Save().Set_RefreshPointTime(Save().Get_LoginTime());
        };
        return {
            // The stamp a refresh stores would read as year 1, and every refresh be due again.
            Case{"a daily refresh whose reply lacks the login time",
                 lastRefreshedTwoDaysAgo,
                 [](const GameAPI& api) { return api.BaseManager->DailyRefresh(false, false); },
                 {"ResultData", "LoginTime"},
                 nullptr},
            Case{"a point refresh whose reply lacks the refresh time",
                 lastRefreshedTwoDaysAgo,
                 [](const GameAPI& api) { return api.BaseManager->PointRefresh(false, false); },
                 {"ResultData", "RefreshPointTime"},
                 nullptr},
            // The area and the work come before the explorer.
            Case{"an exploration whose reply lacks the explorer", [] {},
                 [](const GameAPI& api) {
                     return api.AreaManager->DoAreaExplore(Map, ReadyArea, Hero, -1, false);
                 },
                 noCharacters, nullptr},
            // The building and the work come before the builder.
            Case{"an upgrade whose reply lacks the builder", [] { Hold(Map, 200001, 3); },
                 [](const GameAPI& api) {
                     return api.BuildingManager->DoBuildingUpgrade(Map, House, Hero, -1, false);
                 },
                 noCharacters, nullptr},
            // The building and the items come before the profile.
            Case{"a dish collected whose reply lacks the profile",
                 [this] {
                     Advance(-3600);
                     Workshops();
                     WorkPlaceRules::MakeItem(Map, Kitchen, 30901);
                     Advance(3600);
                 },
                 [](const GameAPI& api) {
                     return api.BuildingWorkPlaceManager->RewardMakeItem(Map, Kitchen, false);
                 },
                 noProfile, nullptr},
            // The items come before the profile.
            Case{"an exchange whose reply lacks the profile",
                 [] {
                     Hold(Map, ItemManager::FreeGem, 10);
                     Hold(Map, 200001, 1);
                 },
                 [](const GameAPI& api) {
                     return api.BaseManager->ExchangeNotEnoughItem(Map, {{200001, 5}, {-1, 2}}, 4, false);
                 },
                 noProfile, nullptr},
            // The islands come before the profile.
            Case{"a campfire batch whose reply lacks the profile",
                 [] {
                     Save()
                         .Get_BuildingValueStateData(Map, Campfire)
                         .BuildingCampfireStateData.CampfireQuestDatas = {
                         CampfireQuestData(1), CampfireQuestData(2), CampfireQuestData(3),
                         CampfireQuestData(4)};
                     Hold(Map, 200007, 3);
                     Hold(Map, ItemManager::FreeGem, 40);
                 },
                 [](const GameAPI& api) {
                     return api.CampfireQuestCreator->DoAllEventList(Map, Campfire, false);
                 },
                 noProfile,
                 [](const GameAPI& api) { api.CampfireQuestCreator->RefreshQuest(Map, Campfire, 1, 8); }},
        };
    }
};

TEST_F(IncompleteReplyTest, AReplyLackingARecordItsCallNeedsFailsAndMergesNothing) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Start(c);
        const std::string before = Snapshot();
        bool cut = false;
        answer = [this, &cut,
                  left = c.left](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
            const DevAnswer served = Handled(call);
            EXPECT_EQ(served.status, DevAnswer::Ok) << served.message;
            std::vector<std::byte> body = reply_without::BytesWithout(served.body, left);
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
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();

        // The whole reply merges.
        Start(c);
        const std::string start = Snapshot();
        const ServerAPIResult whole = Finish(c.operation(APIManager::GameAPI()));
        EXPECT_TRUE(whole.IsSuccess) << whole.FailMessage;
        EXPECT_NE(Snapshot(), start);
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
    }
}

}  // namespace incomplete_reply
}  // namespace island_test

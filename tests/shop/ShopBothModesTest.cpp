// Every product kind bought once on the device and once through the development server, from the same
// save: the saves they leave agree field by field, and so do the outcomes (purchases and refusals).
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "tests/shop/ShopFixture.h"

namespace shop_test {
namespace {

class ShopBothModesTest : public ShopFixture {
protected:
    void ExpectBothModesAgree();

    static constexpr uint32_t Seed = 7;

    // The save both runs start from, in the server's form.
    wire::ApiSaveData Start() const {
        wire::ApiSaveData state;
        state.SID = User;
        wire::PlayerInfoData profile;
        profile.NickName = "Ada";
        profile.PlayerHeadList = std::vector<int32_t>{0, 1, 2};
        profile.PurchasedIDList = std::vector<wire::NullableString>{wire::NullableString("gem_300")};
        state.PlayerInfoData = profile;
        for (const auto& [id, count] : std::vector<std::pair<int32_t, int32_t>>{
                 {100000, 50000}, {100001, 400}, {100002, 300}, {100004, 2000}, {100009, 8}})
            state.ItemValueStateDatas->Set(std::to_string(id), wire::ItemValueStateData{id, count});
        wire::MapValueStateData island;
        island.ID = Map;
        island.ItemStateDatas->Set("200011", wire::ItemValueStateData{200011, 2});
        state.MapValueStateDatas->Set(std::to_string(Map), island);
        for (int32_t id : {0, 1}) {
            wire::CharacterValueStateData character;
            character.ID = id;
            character.IsHave = true;
            character.Stamina = 100;
            state.CharacterValueStateDatas->Set(std::to_string(id), character);
        }
        return state;
    }

    // Buys from the starting save with the same seed; the save it leaves.
    SaveData RunIn(IIAPManager& manager, ShopProductKind kind, const std::string& product,
                   ServerAPIResult& result, int times) {
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
        StartOnServer(Start());
        engine::Random::InitState(Seed);
        for (int i = 0; i < times; ++i)
            result = BuyNow(manager, kind, product);
        station->HideAllPopup_NoCallBack();
        StepSeconds(0.3);
        // The version is stamped when the save file is written, which the device's purchase does.
        SaveData left = Save().SaveData;
        left.AppVer.clear();
        return left;
    }
};

struct Case {
    std::string what;
    ShopProductKind kind;
    std::string product;
    int code;  // 0 for success
    int times = 1;
    // What the purchase grants is drawn at random (compared in this process only, where the device and
    // the handler draw from one seeded generator).
    bool drawn = false;
};

std::vector<Case> Cases() {
    return {
        {"a song pack", ShopProductKind::SongPack, "SongPack1", 0},
        {"a single song", ShopProductKind::SongPack, "SongPack3", 0},
        {"a gift pack with equipment", ShopProductKind::GiftPack, "gift_explorer", 0, 1, true},
        {"a gift pack", ShopProductKind::GiftPack, "gift_starter", 0},
        {"gems with the first bonus", ShopProductKind::Gem, "gem_50", 0},
        {"gems twice", ShopProductKind::Gem, "gem_50", 0, 2},
        {"gems bought before", ShopProductKind::Gem, "gem_300", 0},
        {"money", ShopProductKind::Gem, "money_5000", 0},
        {"moonstones", ShopProductKind::Gem, "moonstone_5", 0},
        {"a treasure with equipment", ShopProductKind::Treasure, "treasure_1", 0, 1, true},
        {"a treasure of items", ShopProductKind::Treasure, "treasure_2", 0, 1, true},
        {"an avatar", ShopProductKind::PlayerHead, "head_3", 0},
        {"an avatar for moonstones", ShopProductKind::PlayerHead, "head_4", 0},
        {"a character", ShopProductKind::Character, "char_3", 0},
        {"a character for money", ShopProductKind::Character, "char_2", 0},
        {"a chart", ShopProductKind::Chart, "chart_1_4", 0},
        {"an island", ShopProductKind::Map, "map_1", 0},
        {"gems short", ShopProductKind::Map, "map_1", 101, 2},
        {"music coins short", ShopProductKind::Gem, "gem_300", 102, 2},
        {"a real-money product", ShopProductKind::Gem, "gem_1200_store", 100},
        {"no such product", ShopProductKind::SongPack, "SongPack9", 100},
    };
}

void ShopBothModesTest::ExpectBothModesAgree() {
    for (const Case& c : Cases()) {
        if (OnServerProcess() && c.drawn)
            continue;
        SCOPED_TRACE(c.what);
        ServerAPIResult onDevice;
        ServerAPIResult withServer;
        const SaveData device = RunIn(*local, c.kind, c.product, onDevice, c.times);
        const SaveData server = RunIn(*Server(), c.kind, c.product, withServer, c.times);
        EXPECT_EQ(onDevice.FailCode, c.code) << onDevice.FailMessage;
        EXPECT_EQ(withServer.FailCode, onDevice.FailCode) << withServer.FailMessage;
        EXPECT_EQ(withServer.IsSuccess, onDevice.IsSuccess);
        if (OnServerProcess())
            EXPECT_EQ(SaveDifferences(device, server), "");
        else
            EXPECT_TRUE(device == server) << "device:\n"
                                          << SaveDocument::Write(device) << "\nserver:\n"
                                          << SaveDocument::Write(server);
        EXPECT_TRUE(Pending().empty());
    }
}

TEST_F(ShopBothModesTest, EveryProductKindLeavesTheSameSaveInBothModes) {
    ExpectBothModesAgree();
}

TEST_F(ShopBothModesTest, EveryProductKindLeavesTheSameSaveAgainstTheServerProgram) {
    UseServerProcess();
    ExpectBothModesAgree();
}

}  // namespace
}  // namespace shop_test

// The development server's purchases: prices and grants from the game's tables, each transaction id
// applied once (also across a restart), the re-send of pending purchases, and the requests it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/Gzip.h"
#include "net/rpc/RequestBody.h"
#include "net/wire/WireCodec.h"
#include "songs/SongLib.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/PlayerFamilyRules.h"
#include "tools/devserver/ShopRules.h"

namespace {

constexpr const char* kBuyer = "dev-buyer";
constexpr const char* kShopKey = "development-signing-key-0123456789abcdef";

std::string Token() {
    IdentityToken::Claims claims;
    claims.userId = kBuyer;
    claims.provider = "password";
    claims.issuedAt = IdentityToken::Now();
    claims.expiresAt = claims.issuedAt + 3600;
    return IdentityToken::Issue(claims, kShopKey);
}

wire::Bytes Zipped(const std::string& text) {
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(text);
    wire::Bytes bytes(zipped.size());
    std::memcpy(bytes.data(), zipped.data(), zipped.size());
    return bytes;
}

class ShopRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "devserver-shop");
        settings_.dataFolder = folder_ / "data";
        settings_.identityKey = kShopKey;
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(DevGameTables::Load(&error)) << error;
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
        Restart();
        wire::ApiSaveData state;
        state.SID = kBuyer;
        state.ItemValueStateDatas->Set("100001", wire::ItemValueStateData{100001, 300});
        store_->State(kBuyer).Save = state;
        ASSERT_TRUE(store_->Store(kBuyer));
    }
    void TearDown() override {
        handler_.reset();
        store_.reset();
        SongLib::Reset();
        TableManager::Reset();
        std::filesystem::remove_all(folder_);
    }
    void Restart() {
        handler_.reset();
        store_ = std::make_unique<UserStore>(settings_.dataFolder);
        handler_ = std::make_unique<DevRequestHandler>(settings_, *store_);
    }

    template <class Request>
    wire::ResponseResult Call(const std::string& method, const Request& request) {
        const DevAnswer answer = handler_->Handle(
            DevCall{"IIAPServiceApi_v2_0/" + method,
                    {{"user-id", kBuyer}, {"authorization", "Bearer " + Token()}, {"request-token", ""}},
                    net::EncodeRequest(request)});
        EXPECT_EQ(answer.status, DevAnswer::Ok) << answer.message;
        return wire::Decode<wire::ResponseResult>(answer.body).value.value_or(wire::ResponseResult{});
    }
    static wire::IAP_TraData Record(const std::string& product, const std::string& transaction,
                                    int32_t map = 0) {
        wire::IAP_TraData record;
        record.ProductID = product;
        record.TransactionID = transaction;
        record.MapID = map;
        return record;
    }
    int Gems() { return PlayerFamilyRules::ItemCount(*store_->State(kBuyer).Save, 0, 100001); }
    bool Unlocked(int song) {
        const auto& list = store_->State(kBuyer).Save->PlayerInfoData->SongUnlockList;
        return std::find(list->begin(), list->end(), song) != list->end();
    }

    DevServerSettings settings_;
    std::unique_ptr<UserStore> store_;
    std::unique_ptr<DevRequestHandler> handler_;

private:
    std::filesystem::path folder_;
};

TEST_F(ShopRulesTest, APurchaseIsChargedFromTheTablesAndATransactionIdIsAppliedOnce) {
    wire::ResponseResult reply = Call("BuySongPack", Record("SongPack1", "SongPack1_1_a"));
    ASSERT_TRUE(reply.IsSuccess) << reply.FailMessage.value_or("");
    EXPECT_EQ(Gems(), 180);
    EXPECT_TRUE(Unlocked(4) && Unlocked(5));
    ASSERT_TRUE(reply.ResultData.has_value()) << "the reply carries the state";
    // The same transaction again, also after a restart: answered, not charged again.
    Restart();
    reply = Call("BuySongPack", Record("SongPack1", "SongPack1_1_a"));
    EXPECT_TRUE(reply.IsSuccess);
    EXPECT_EQ(Gems(), 180);
    // Another transaction is another purchase.
    reply = Call("BuySongPack", Record("SongPack1", "SongPack1_1_b"));
    EXPECT_TRUE(reply.IsSuccess);
    EXPECT_EQ(Gems(), 60);
}

TEST_F(ShopRulesTest, RequestsThatDoNotNameTheirProductAndTransactionAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string method;
        wire::IAP_TraData record;
        int code;
    };
    const Case cases[] = {
        {"no transaction id", "BuySongPack", Record("SongPack1", ""), 100},
        {"another product's transaction", "BuySongPack", Record("SongPack1", "gem_50_1_a"), 100},
        {"a product of another kind", "BuyGemMoney", Record("SongPack1", "SongPack1_1_a"), 100},
        {"an unknown product", "BuySongPack", Record("SongPack9", "SongPack9_1_a"), 100},
        {"an island that does not exist", "BuySongPack", Record("SongPack1", "SongPack1_1_a", 900), 100},
        {"a real-money product", "BuyGemMoney", Record("gem_1200_store", "gem_1200_store_1_a"), 100},
        {"more than the balance", "BuyMap", Record("map_1", "map_1_1_a"), 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wire::ResponseResult reply = Call(c.method, c.record);
        EXPECT_FALSE(reply.IsSuccess);
        EXPECT_EQ(reply.FailCode, c.code) << reply.FailMessage.value_or("");
        EXPECT_EQ(Gems(), 300);
    }
    EXPECT_FALSE(store_->State(kBuyer).Transactions->size() > 0) << "nothing was applied";
}

TEST_F(ShopRulesTest, TheResendAppliesEachPendingPurchaseOnceAndRefusesWhatDoesNotRead) {
    ASSERT_TRUE(Call("BuySongPack", Record("SongPack1", "SongPack1_1_a")).IsSuccess);
    const std::string list =
        R"([{"ProductID":"SongPack1","TransactionID":"SongPack1_1_a","MapID":0,"Platform":0},)"
        R"({"ProductID":"head_3","TransactionID":"head_3_1_b","MapID":0,"Platform":0},)"
        R"({"ProductID":"nothing","TransactionID":"nothing_1_c","MapID":0,"Platform":0}])";
    wire::ResponseResult reply = Call("CheckLocalIAPData", wire::NullableBytes(Zipped(list)));
    ASSERT_TRUE(reply.IsSuccess) << reply.FailMessage.value_or("");
    EXPECT_EQ(Gems(), 180 - 60) << "the song pack was applied before; the avatar is new";
    reply = Call("CheckLocalIAPData", wire::NullableBytes(Zipped(list)));
    EXPECT_EQ(Gems(), 120) << "a second re-send applies nothing";

    struct Bad {
        const char* what;
        wire::NullableBytes data;
    };
    const std::string huge(ShopRules::MaxResendBytes * 9, ' ');
    const Bad bad[] = {
        {"no gzip", wire::NullableBytes(wire::Bytes{std::byte{1}, std::byte{2}})},
        {"no list", wire::NullableBytes(Zipped(R"({"ProductID":"head_3"})"))},
        {"a record without a transaction",
         wire::NullableBytes(Zipped(R"([{"ProductID":"head_4","MapID":0}])"))},
        {"more than it may unzip to", wire::NullableBytes(Zipped("[" + huge + "]"))},
        {"nil", std::nullopt},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        reply = Call("CheckLocalIAPData", b.data);
        EXPECT_FALSE(reply.IsSuccess);
        EXPECT_EQ(reply.FailCode, 100);
        EXPECT_EQ(Gems(), 120);
    }
}

}  // namespace

// The stub registry, the argument lists the server side reads, and results with a value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/ServerAPIResultOf.h"
#include "net/rpc/RequestBody.h"
#include "net/rpc/RpcClientInitializer.h"
#include "net/wire/EnvelopeRecords.h"
#include "tests/net/support/NetFixture.h"
#include "tests/net/wire/WireTestSupport.h"

namespace {

// Checks three parts of the RPC layer without making a call: the stub registry, the reading of
// positional argument lists, and results that carry a value. The registry is global, so the first
// test registers twice and compares the complete list of contracts. The argument tests go through
// ReadList, which decodes hand-written MessagePack into a tuple.
TEST(RpcStartUpTest, RegisteringTwiceRegistersEachServiceOnceInTheServicesOrder) {
    net::RpcClientInitializer::Register();
    net::RpcClientInitializer::Register();
    // Compared position by position, so the order counts as well as the names, and a second
    // registration that added anything would make the list longer than 26. It is not strictly
    // alphabetical. The names also form the first part of the method path, so their spelling must
    // stay as it is.
    const std::vector<std::string> expected = {"IAccountServiceApi",
                                               "IAchievementServiceApi",
                                               "IActivityTaskServiceApi",
                                               "IAreaServiceApi",
                                               "IBaseServiceApi",
                                               "IBuildingMakeServiceApi",
                                               "IBuildingServiceApi",
                                               "IBuildingStorageServiceApi",
                                               "IBuildingWorkPlaceServiceApi",
                                               "ICampfireQuestServiceApi",
                                               "ICharacterServiceApi",
                                               "IDialogueServiceApi",
                                               "IFestivalServiceApi",
                                               "ITavrinGenealServiceApi",
                                               "IGameTaskServiceApi",
                                               "IHuntAreaServiceApi",
                                               "IIAPServiceApi",
                                               "IIAPServiceApi_v1_0",
                                               "IIAPServiceApi_v2_0",
                                               "IItemServiceApi",
                                               "IMissionPointServiceApi",
                                               "IPlayerInfoServiceApi",
                                               "IRewardCodeServiceApi",
                                               "ISongLibRecordServiceApi",
                                               "ITableSyncServiceApi",
                                               "IWorkServiceApi"};
    EXPECT_TRUE(net::RpcClientInitializer::IsRegistered());
    EXPECT_EQ(net::RpcClientInitializer::RegisteredContracts(), expected);
    // A null channel is enough here because only the method path is built and no call is made.
    EXPECT_EQ(net::RpcClientInitializer::Create("IAreaServiceApi", nullptr).MethodName("DoAreaExplore"),
              "/IAreaServiceApi/DoAreaExplore");
    EXPECT_THROW(net::RpcClientInitializer::Create("IWeatherServiceApi", nullptr), std::invalid_argument);
}

// Gives nothing if the list cannot be read or if bytes remain after it. The second condition shows
// that extra elements were really stepped over and not left in the reader.
template <class... Ts>
std::optional<std::tuple<Ts...>> ReadList(std::string_view hex) {
    const wire::Bytes bytes = wire::test::Wire(hex);
    wire::MessagePackReader reader(bytes);
    // Value-initialised, so a parameter the list does not reach stays 0, false or unset.
    std::tuple<Ts...> values{};
    if (!net::ReadArgumentList(reader, values) || !reader.AtEnd())
        return std::nullopt;
    return values;
}

TEST(RpcStartUpTest, ArgumentListsKeepDefaultsForMissingElementsAndSkipExtraOnes) {
    using Text = wire::NullableString;
    // 92 opens an array of two for five parameters: 07 and the text fill the first two, and the
    // other three keep 0.
    const auto shortList = ReadList<int32_t, Text, int32_t, int32_t, int32_t>("92 07 'ab'");
    ASSERT_TRUE(shortList);
    EXPECT_EQ(*shortList, std::make_tuple(int32_t{7}, Text("ab"), 0, 0, 0));

    // 94 opens an array of four for two parameters: 0c is 12 and c3 is true. Skipping must then
    // pass the text and the whole nested array 93 01 02 03, not just its first byte.
    const auto longList = ReadList<int32_t, bool>("94 0c c3 'x' 93 01 02 03");
    ASSERT_TRUE(longList);
    EXPECT_EQ(*longList, std::make_tuple(int32_t{12}, true));

    // c0 is nil and still takes up a position, so the text stays unset and 05 lands in the second
    // parameter.
    const auto withNil = ReadList<Text, int32_t>("92 c0 05");
    ASSERT_TRUE(withNil);
    EXPECT_EQ(*withNil, std::make_tuple(Text(), int32_t{5}));

    EXPECT_FALSE((ReadList<int32_t, int32_t>("05"))) << "no array";
    EXPECT_FALSE((ReadList<int32_t, int32_t>("92 c3 01"))) << "a bool where an int belongs";
    // Both parameters could be filled from 01 and 02, yet the list fails because 93 promises a
    // third element that is not there. The extra parentheses keep the template's comma from
    // splitting the macro argument.
    EXPECT_FALSE((ReadList<int32_t, int32_t>("93 01 02"))) << "an element missing from the bytes";
}

TEST(RpcStartUpTest, AResultWithAValueCarriesTheValuesDefaultOnFailure) {
    // This failure has code 0, the same as the success below, so callers must test IsSuccess and
    // not the code. The default value proves nothing either, since 0 or false can be a real
    // result.
    EXPECT_FALSE(ServerAPIResultOf<bool>::Fail(0, "x").ResultData);
    EXPECT_EQ(ServerAPIResultOf<int>::Fail(102, "x").ResultData, 0);
    EXPECT_FALSE(ServerAPIResultOf<std::optional<wire::ApiSaveData>>::Fail(408, "Server Timeout").ResultData);
    const auto bought = ServerAPIResultOf<bool>::Success(true);
    EXPECT_TRUE(bought.ResultData);
    EXPECT_TRUE(bought.IsSuccess);
    EXPECT_EQ(bought.Outcome().FailCode, 0);
    const auto coins = ServerAPIResultOf<int>::Fail(1102, "full");
    EXPECT_EQ(coins.Outcome().FailMessage, "full");
}

}  // namespace

// Every method of the 26 service clients: the method name, the headers, the request message and
// the decoded reply, once over the transport interface and once over gRPC to a loopback server.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/rpc/ChannelProvider.h"
#include "net/services/AccountServiceClient.h"
#include "net/services/AchievementServiceClient.h"
#include "net/services/ActivityTaskServiceClient.h"
#include "net/services/AreaServiceClient.h"
#include "net/services/BaseServiceClient.h"
#include "net/services/BuildingMakeServiceClient.h"
#include "net/services/BuildingServiceClient.h"
#include "net/services/BuildingStorageServiceClient.h"
#include "net/services/BuildingWorkPlaceServiceClient.h"
#include "net/services/CampfireQuestServiceClient.h"
#include "net/services/CharacterServiceClient.h"
#include "net/services/DialogueServiceClient.h"
#include "net/services/FestivalServiceClient.h"
#include "net/services/GameTaskServiceClient.h"
#include "net/services/HuntAreaServiceClient.h"
#include "net/services/IAPServiceClient.h"
#include "net/services/IAPServiceClient_v1_0.h"
#include "net/services/IAPServiceClient_v2_0.h"
#include "net/services/ItemServiceClient.h"
#include "net/services/MissionPointServiceClient.h"
#include "net/services/PlayerInfoServiceClient.h"
#include "net/services/RewardCodeServiceClient.h"
#include "net/services/SongLibRecordServiceClient.h"
#include "net/services/TableSyncServiceClient.h"
#include "net/services/TavrinGeneralServiceClient.h"
#include "net/services/WorkServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"
#include "tests/net/wire/WireTestSupport.h"

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// Passed to every call that takes a user. It shows up in the user-id header, and for
// FetchAllSaveDataAsync in the body as well.
constexpr const char* kUser = "player-7";
// Passed bare to the clients; the header is expected to read "Bearer id.token-123", so adding the
// prefix is the client's job.
constexpr const char* kIdToken = "id.token-123";
// The last argument of most calls. It belongs in the request-token header and is in none of the
// expected bodies.
constexpr const char* kRequestToken = "rq_0123456789abcdefghi";

// The fourth byte is zero on purpose for the comparison: code that treated the bytes as a C string
// would cut the body after three of the five and fail the row. Each call builds a new vector, so
// the argument and the expected body never share storage.
wire::Bytes GzipLike() {
    return wire::Bytes{std::byte{0x1F}, std::byte{0x8B}, std::byte{0x08}, std::byte{0x00}, std::byte{0x05}};
}

// The argument of the v2_0 purchase rows. PackPurchase repeats these four values by hand, so a
// change here has to be made there too.
wire::IAP_TraData Purchase() {
    wire::IAP_TraData purchase;
    purchase.ProductID = "pack.1";
    purchase.TransactionID = "tx-9";
    purchase.MapID = 2;
    purchase.Platform = 1;
    return purchase;
}

// MessagePack writes binary data in two steps: pack_bin emits only the marker and length,
// pack_bin_body the bytes themselves. For GzipLike() the result is c4 05 1f 8b 08 00 05. Leaving
// out either step would make the following data unreadable.
void PackBin(Packer& p, const wire::Bytes& bytes) {
    p.pack_bin(static_cast<uint32_t>(bytes.size()));
    p.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

// The expected form of Purchase(): a map keyed by field name instead of an array of values. The
// tests compare bytes, so the order of the keys matters as much as their spelling.
void PackPurchase(Packer& p) {
    // Promises four key and value pairs, which are the eight pack calls below. The packer does not
    // check this, so a new field needs the count raised along with its two calls.
    p.pack_map(4);
    p.pack(std::string("ProductID"));
    p.pack(std::string("pack.1"));
    p.pack(std::string("TransactionID"));
    p.pack(std::string("tx-9"));
    p.pack(std::string("MapID"));
    p.pack(2);
    p.pack(std::string("Platform"));
    p.pack(1);
}

// Every client on one channel.
struct Clients {
    // The pointer is copied into each client and never moved, since a move would leave the later
    // clients with a null channel. Sharing one channel lets a test count and order the calls of
    // all services in a single record.
    explicit Clients(std::shared_ptr<net::IRpcChannel> channel)
        : accountServiceClient(channel),
          achievementServiceClient(channel),
          activityTaskServiceClient(channel),
          areaServiceClient(channel),
          baseServiceClient(channel),
          buildingMakeServiceClient(channel),
          buildingServiceClient(channel),
          buildingStorageServiceClient(channel),
          buildingWorkPlaceServiceClient(channel),
          campfireQuestServiceClient(channel),
          characterServiceClient(channel),
          dialogueServiceClient(channel),
          festivalServiceClient(channel),
          tavrinGeneralServiceClient(channel),
          gameTaskServiceClient(channel),
          huntAreaServiceClient(channel),
          iAPServiceClient(channel),
          iAPServiceClient_v1_0(channel),
          iAPServiceClient_v2_0(channel),
          itemServiceClient(channel),
          missionPointServiceClient(channel),
          playerInfoServiceClient(channel),
          rewardCodeServiceClient(channel),
          songLibRecordServiceClient(channel),
          tableSyncServiceClient(channel),
          workServiceClient(channel) {}

    // The members are public so that the table's lambdas can reach them by name. They are
    // constructed in the order declared here, which the initializer list above follows; a new
    // client goes in the same place in both.
    Service::AccountServiceClient accountServiceClient;
    Service::AchievementServiceClient achievementServiceClient;
    Service::ActivityTaskServiceClient activityTaskServiceClient;
    Service::AreaServiceClient areaServiceClient;
    Service::BaseServiceClient baseServiceClient;
    Service::BuildingMakeServiceClient buildingMakeServiceClient;
    Service::BuildingServiceClient buildingServiceClient;
    Service::BuildingStorageServiceClient buildingStorageServiceClient;
    Service::BuildingWorkPlaceServiceClient buildingWorkPlaceServiceClient;
    Service::CampfireQuestServiceClient campfireQuestServiceClient;
    Service::CharacterServiceClient characterServiceClient;
    Service::DialogueServiceClient dialogueServiceClient;
    Service::FestivalServiceClient festivalServiceClient;
    Service::TavrinGeneralServiceClient tavrinGeneralServiceClient;
    Service::GameTaskServiceClient gameTaskServiceClient;
    Service::HuntAreaServiceClient huntAreaServiceClient;
    // Three separate clients for the purchase services. Several method names occur in all three,
    // so the rows tell them apart by the service part of the path: IIAPServiceApi,
    // IIAPServiceApi_v1_0 and IIAPServiceApi_v2_0.
    Service::IAPServiceClient iAPServiceClient;
    Service::IAPServiceClient_v1_0 iAPServiceClient_v1_0;
    Service::IAPServiceClient_v2_0 iAPServiceClient_v2_0;
    Service::ItemServiceClient itemServiceClient;
    Service::MissionPointServiceClient missionPointServiceClient;
    Service::PlayerInfoServiceClient playerInfoServiceClient;
    Service::RewardCodeServiceClient rewardCodeServiceClient;
    Service::SongLibRecordServiceClient songLibRecordServiceClient;
    Service::TableSyncServiceClient tableSyncServiceClient;
    Service::WorkServiceClient workServiceClient;
};

// Brings every method to one return type. The clients return tasks of different reply records, and
// a table row can hold only one signature, so the decoded reply is encoded again and handed on as
// bytes. Comparing these with the bytes the server side sent also covers the decoding, because a
// field with a changed value would come out differently.
template <class Reply>
engine::Task<wire::Bytes> Reencoded(engine::Task<Reply> call) {
    // The task is a by-value parameter, so it lives in this coroutine's frame while the call is
    // pending. The move hands it to the await, and the reply is a local that is complete before it
    // is encoded.
    Reply reply = co_await std::move(call);
    co_return wire::Encode(reply);
}

// Selects the headers a row expects; ExpectedHeaders turns the value into the list. Identity means
// user and authorization without a request token. Nothing is for the two calls made without any
// arguments, CreateUserAsync and TestItemDatas.
enum class Sends { AllThree, Identity, Nothing };
// Selects the reply record that ReplyFor builds. It has to match the type the client method
// decodes, or the row fails on its reply even when the request is right.
enum class Answer { Result, SongRecord, Table, Save, CreateUser, Text };

// One client method with everything both transport tests need: where the call must arrive, with
// which headers and body, and what to answer. The same row serves the recorder and the gRPC
// server.
struct MethodCase {
    // Service and method without the leading slash, which the tests add. It is the name on the
    // wire and can differ from the C++ one: TestItemDatas goes to IItemServiceApi/TestItemData,
    // and tavrinGeneralServiceClient reaches ITavrinGenealServiceApi.
    const char* path;
    Sends sends;
    Answer answer;
    // Writes the expected body with the msgpack library's packer and not with wire::Encode, so an
    // error in the encoder cannot cancel itself out.
    std::function<void(Packer&)> request;
    // Calls the method with literal arguments. They repeat the values that `request` packs, and
    // the two must be changed together.
    std::function<engine::Task<wire::Bytes>(Clients&)> call;
};

// The table is returned by reference to one vector, so positions and addresses stay the same for
// the whole run. IndexOfPath, the reply numbering and the pointer arithmetic in the table test
// depend on that.
const std::vector<MethodCase>& Cases() {
    // Built on the first call and kept until the program ends. A row's position becomes its
    // FailCode in ReplyFor, but no number is written in the rows, so they can be moved freely.
    static const std::vector<MethodCase> cases = {
        // Generated rows: one per method of the services.
        {"IAccountServiceApi/DeleteUser", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(std::string("ms-5")); },
         [](Clients& c) {
             // Of the four arguments only "ms-5" goes into the body, as a bare string without an
             // array around it: a4 6d 73 2d 35. The other three are expected in the headers.
             return Reencoded(c.accountServiceClient.DeleteUser(kUser, kIdToken, "ms-5", kRequestToken));
         }},
        {"IAchievementServiceApi/GetReward", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(std::string("ms-5")); },
         [](Clients& c) {
             return Reencoded(c.achievementServiceClient.GetReward(kUser, kIdToken, "ms-5", kRequestToken));
         }},
        {"IAchievementServiceApi/GetReward_Singer", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // From two arguments on, the body is an array whose length is the number of body
             // arguments, in the order of the C++ parameters: 92, the string, then 01.
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(
                 c.achievementServiceClient.GetReward_Singer(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IActivityTaskServiceApi/DoActivityTask", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The outer count is six although eight values are packed below it, because the song
             // list counts as one element. The integers also cover the different widths: 1 is 01,
             // 300 is cd 01 2c, -90 is d0 a6 and 70000 (0x11170) is ce 00 01 11 70.
             p.pack_array(6);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
             // Opens the inner array for the vector {5, 9}; the next two values belong to it and
             // end the message as 92 05 09.
             p.pack_array(2);
             p.pack(5);
             p.pack(9);
         },
         [](Clients& c) {
             return Reencoded(c.activityTaskServiceClient.DoActivityTask(
                 kUser, kIdToken, 1, "ms-5", 300, -90, 70000, std::vector<int32_t>{5, 9}, kRequestToken));
         }},
        {"IActivityTaskServiceApi/FinishActivityTask", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(
                 c.activityTaskServiceClient.FinishActivityTask(kUser, kIdToken, 1, "ms-5", kRequestToken));
         }},
        {"IActivityTaskServiceApi/FinishActivityTask_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             // A bool has its own MessagePack byte, c3 for true, so a client that sent the number
             // 1 instead would fail here.
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(c.activityTaskServiceClient.FinishActivityTask_Song(kUser, kIdToken, 1, true,
                                                                                  kRequestToken));
         }},
        {"IAreaServiceApi/DoAreaExplore", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // All four values differ, so two swapped arguments change the bytes. The body has 12
             // bytes: one for the array, then 1, 3, 2 and 5 for the integers.
             p.pack_array(4);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
         },
         [](Clients& c) {
             return Reencoded(
                 c.areaServiceClient.DoAreaExplore(kUser, kIdToken, 1, 300, -90, 70000, kRequestToken));
         }},
        {"IAreaServiceApi/CheckExploreFinish", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // This row, FinishExplore and SkipExplore expect the same body, 92 01 cd 01 2c, and
             // the same headers. The path is what separates them, so a client method pointed at
             // its neighbour shows up as a wrong path.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.areaServiceClient.CheckExploreFinish(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IAreaServiceApi/FinishExplore", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.areaServiceClient.FinishExplore(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IAreaServiceApi/SkipExplore", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.areaServiceClient.SkipExplore(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IAreaServiceApi/FinishExplore_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(int32_t{1}); },
         [](Clients& c) {
             // A single integer is sent bare, so the whole body is the one byte 01. The call
             // without the _Song suffix takes a second argument and sends an array.
             return Reencoded(c.areaServiceClient.FinishExplore_Song(kUser, kIdToken, 1, kRequestToken));
         }},
        {"IBaseServiceApi/DailyRefresh", Sends::AllThree, Answer::Result, [](Packer& p) { p.pack(true); },
         [](Clients& c) {
             // The flag alone is the body, the single byte c3.
             return Reencoded(c.baseServiceClient.DailyRefresh(kUser, kIdToken, true, kRequestToken));
         }},
        {"IBaseServiceApi/PointRefresh", Sends::AllThree, Answer::Result, [](Packer& p) { p.pack(true); },
         [](Clients& c) {
             return Reencoded(c.baseServiceClient.PointRefresh(kUser, kIdToken, true, kRequestToken));
         }},
        {"IBaseServiceApi/ExchangeNotEnoughItem", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Binary data keeps its own marker inside an array: 92 01 c4 05 1f 8b 08 00 05.
             p.pack_array(2);
             p.pack(int32_t{1});
             PackBin(p, GzipLike());
         },
         [](Clients& c) {
             return Reencoded(
                 c.baseServiceClient.ExchangeNotEnoughItem(kUser, kIdToken, 1, GzipLike(), kRequestToken));
         }},
        {"IBaseServiceApi/ExchangeNotEnoughItemWhiteGem", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             PackBin(p, GzipLike());
         },
         [](Clients& c) {
             // Takes the same arguments as ExchangeNotEnoughItem and expects the same body, so the
             // row mainly guards the method name.
             return Reencoded(c.baseServiceClient.ExchangeNotEnoughItemWhiteGem(kUser, kIdToken, 1,
                                                                                GzipLike(), kRequestToken));
         }},
        {"IBaseServiceApi/DailyMusicCoinLevelUp", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) {
             // A call without body arguments sends nil, the one byte c0. An empty message would
             // not match, nor would an empty array (90).
             return Reencoded(c.baseServiceClient.DailyMusicCoinLevelUp(kUser, kIdToken, kRequestToken));
         }},
        {"IBuildingMakeServiceApi/GetAllFinishProduct", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingMakeServiceClient.GetAllFinishProduct(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingMakeServiceApi/DoAllEventList", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackBin(p, GzipLike()); },
         [](Clients& c) {
             // ICampfireQuestServiceApi has a DoAllEventList with the same body further down. The
             // service part of the path is what keeps the two apart.
             return Reencoded(
                 c.buildingMakeServiceClient.DoAllEventList(kUser, kIdToken, GzipLike(), kRequestToken));
         }},
        {"IBuildingServiceApi/DoBuildingUpgrade", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(4);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
         },
         [](Clients& c) {
             return Reencoded(c.buildingServiceClient.DoBuildingUpgrade(kUser, kIdToken, 1, 300, -90, 70000,
                                                                        kRequestToken));
         }},
        {"IBuildingServiceApi/CheckUpgradeFinish", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // CheckUpgradeFinish, FinishUpgrade and SkipUpgrade share one signature and one
             // expected body, as the explore calls do, and differ in the path.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingServiceClient.CheckUpgradeFinish(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingServiceApi/FinishUpgrade", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.buildingServiceClient.FinishUpgrade(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingServiceApi/SkipUpgrade", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.buildingServiceClient.SkipUpgrade(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingServiceApi/FinishUpgrade_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(int32_t{1}); },
         [](Clients& c) {
             return Reencoded(c.buildingServiceClient.FinishUpgrade_Song(kUser, kIdToken, 1, kRequestToken));
         }},
        {"IBuildingStorageServiceApi/SellItem", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Ends with -90, so a negative number is checked as the last element: 93 01 cd 01 2c
             // d0 a6.
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingStorageServiceClient.SellItem(kUser, kIdToken, 1, 300, -90, kRequestToken));
         }},
        {"IBuildingStorageServiceApi/SellEquipage", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The integer comes before the string here: 92 01 a4 6d 73 2d 35. The older purchase
             // calls have it the other way round.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingStorageServiceClient.SellEquipage(kUser, kIdToken, 1, "ms-5", kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/MakeItem", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.MakeItem(kUser, kIdToken, 1, 300, -90, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/RewardMakeItem", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.RewardMakeItem(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/MakeEquipage", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.MakeEquipage(kUser, kIdToken, 1, 300, -90, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/RewardMakeEquipage", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.RewardMakeEquipage(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/FinishMake", Sends::Identity, Answer::Result,
         [](Packer& p) {
             // The row is marked Identity, so the headers must be user-id and authorization alone.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             // A request token is passed here as in the neighbouring calls, but the row expects it
             // to appear neither in the headers nor in the body. Marking the row AllThree to match
             // its neighbours would make both transport tests fail.
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.FinishMake(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/GemSkipMake", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // GemSkipMake, TicketSkipMake and AdsSkipMake take the same two integers. What is
             // paid with is not in the body; it follows from the method name in the path.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.GemSkipMake(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/TicketSkipMake", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.TicketSkipMake(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/AdsSkipMake", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.buildingWorkPlaceServiceClient.AdsSkipMake(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IBuildingWorkPlaceServiceApi/ReinforceEquipage", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(c.buildingWorkPlaceServiceClient.ReinforceEquipage(kUser, kIdToken, 1, "ms-5",
                                                                                 kRequestToken));
         }},
        {"ICampfireQuestServiceApi/DoAllEventList", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackBin(p, GzipLike()); },
         [](Clients& c) {
             // Bytes as a single argument go without an array, so the message starts directly with
             // the bin marker c4.
             return Reencoded(
                 c.campfireQuestServiceClient.DoAllEventList(kUser, kIdToken, GzipLike(), kRequestToken));
         }},
        {"ICharacterServiceApi/ExpGemAddExp", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Five integers in 13 bytes: 95 01 cd 01 2c d0 a6 ce 00 01 11 70 0c. The closing 12
             // is back in the one-byte form, so a width carried over from the value before would
             // be noticed.
             p.pack_array(5);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
             p.pack(int32_t{12});
         },
         [](Clients& c) {
             return Reencoded(c.characterServiceClient.ExpGemAddExp(kUser, kIdToken, 1, 300, -90, 70000, 12,
                                                                    kRequestToken));
         }},
        {"ICharacterServiceApi/SetupEquipage", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Two integers and then a string, which checks that values of mixed types stay in
             // parameter order.
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(
                 c.characterServiceClient.SetupEquipage(kUser, kIdToken, 1, 300, "ms-5", kRequestToken));
         }},
        {"IDialogueServiceApi/AddDialogueUnlock", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(std::string("ms-5")); },
         [](Clients& c) {
             return Reencoded(
                 c.dialogueServiceClient.AddDialogueUnlock(kUser, kIdToken, "ms-5", kRequestToken));
         }},
        {"IDialogueServiceApi/SetMainProgress", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(int32_t{1}); },
         [](Clients& c) {
             // One integer, so no array. FinishMainStory below has two and needs one.
             return Reencoded(c.dialogueServiceClient.SetMainProgress(kUser, kIdToken, 1, kRequestToken));
         }},
        {"IDialogueServiceApi/FinishMainStory", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.dialogueServiceClient.FinishMainStory(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IDialogueServiceApi/SetMainStoryProgress", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(c.dialogueServiceClient.SetMainStoryProgress(kUser, kIdToken, 1, 300, "ms-5",
                                                                           kRequestToken));
         }},
        {"IDialogueServiceApi/FinishRandomDrama", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The string stands third, between two integers: 94 01 cd 01 2c a4 6d 73 2d 35 d0 a6.
             // A client that grouped its arguments by type would fail this row.
             p.pack_array(4);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(std::string("ms-5"));
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(c.dialogueServiceClient.FinishRandomDrama(kUser, kIdToken, 1, 300, "ms-5", -90,
                                                                        kRequestToken));
         }},
        {"IDialogueServiceApi/FinishSPEvent", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The same four values as in FinishRandomDrama, so a mix-up of the two methods is
             // visible in the path and not in the body.
             p.pack_array(4);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(std::string("ms-5"));
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(
                 c.dialogueServiceClient.FinishSPEvent(kUser, kIdToken, 1, 300, "ms-5", -90, kRequestToken));
         }},
        {"IFestivalServiceApi/StartFestival", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(c.festivalServiceClient.StartFestival(kUser, kIdToken, 1, true, kRequestToken));
         }},
        {"IFestivalServiceApi/DoFestival", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The last argument is zero and must still be written, as 00. Dropping it would leave
             // five values behind an array header that announces six.
             p.pack_array(6);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
             p.pack(int32_t{12});
             p.pack(int32_t{0});
         },
         [](Clients& c) {
             return Reencoded(c.festivalServiceClient.DoFestival(kUser, kIdToken, 1, 300, -90, 70000, 12, 0,
                                                                 kRequestToken));
         }},
        {"IFestivalServiceApi/CheckFestivalEnd", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.festivalServiceClient.CheckFestivalEnd(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"ITavrinGenealServiceApi/CreateUserAsync", Sends::Nothing, Answer::CreateUser,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) { return Reencoded(c.tavrinGeneralServiceClient.CreateUserAsync()); }},
        {"ITavrinGenealServiceApi/FetchAllSaveDataAsync", Sends::Identity, Answer::Save,
         [](Packer& p) { p.pack(std::string(kUser)); },
         [](Clients& c) {
             // The user goes out twice: as the user-id header and as the body, the bare string a8
             // followed by the eight characters of kUser. The method takes no request token, hence
             // Identity.
             return Reencoded(c.tavrinGeneralServiceClient.FetchAllSaveDataAsync(kUser, kIdToken));
         }},
        {"IGameTaskServiceApi/DoGameTask", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Five elements, the last being the song list. Compared with DoActivityTask there is
             // one integer fewer before the list.
             p.pack_array(5);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack_array(2);
             p.pack(5);
             p.pack(9);
         },
         [](Clients& c) {
             return Reencoded(c.gameTaskServiceClient.DoGameTask(kUser, kIdToken, 1, "ms-5", 300, -90,
                                                                 std::vector<int32_t>{5, 9}, kRequestToken));
         }},
        {"IGameTaskServiceApi/FinishGameTask", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(
                 c.gameTaskServiceClient.FinishGameTask(kUser, kIdToken, 1, "ms-5", kRequestToken));
         }},
        {"IGameTaskServiceApi/FinishGameTask_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(
                 c.gameTaskServiceClient.FinishGameTask_Song(kUser, kIdToken, 1, true, kRequestToken));
         }},
        {"IHuntAreaServiceApi/DoHuntArea", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Packs the same five integers as ExpGemAddExp, so the expected bodies of the two
             // rows are equal.
             p.pack_array(5);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
             p.pack(int32_t{12});
         },
         [](Clients& c) {
             return Reencoded(
                 c.huntAreaServiceClient.DoHuntArea(kUser, kIdToken, 1, 300, -90, 70000, 12, kRequestToken));
         }},
        {"IHuntAreaServiceApi/CheckHuntAreaFInish", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.huntAreaServiceClient.CheckHuntAreaFInish(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IHuntAreaServiceApi/FinishHuntArea", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.huntAreaServiceClient.FinishHuntArea(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IHuntAreaServiceApi/SkipHuntArea", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.huntAreaServiceClient.SkipHuntArea(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IHuntAreaServiceApi/FinishHuntArea_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The second value is a bool here, whereas FinishHuntArea sends an integer in that
             // place: 92 01 c3 against 92 01 cd 01 2c.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(
                 c.huntAreaServiceClient.FinishHuntArea_Song(kUser, kIdToken, 1, true, kRequestToken));
         }},
        {"IIAPServiceApi/BuySongPack", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // String first, then integer: 92 a4 6d 73 2d 35 01. The five rows of this service and
             // the four of v1_0 all use this body.
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient.BuySongPack(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi/BuyGiftPack", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient.BuyGiftPack(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi/BuyGemMoney", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient.BuyGemMoney(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi/BuyTreasure", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient.BuyTreasure(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi/BuyPlayerHead", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient.BuyPlayerHead(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi_v1_0/BuySongPack", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The arguments and the bytes equal those of the unsuffixed service. Only the _v1_0
             // in the path shows that the call went through the right client.
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient_v1_0.BuySongPack(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi_v1_0/BuyGiftPack", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient_v1_0.BuyGiftPack(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi_v1_0/BuyTreasure", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient_v1_0.BuyTreasure(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi_v1_0/BuyPlayerHead", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(std::string("ms-5"));
             p.pack(int32_t{1});
         },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v1_0.BuyPlayerHead(kUser, kIdToken, "ms-5", 1, kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuySongPack", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             // Here the product and the map travel inside one record. As a single argument it is
             // not wrapped in an array, so the body starts with 84, the header of a map with four
             // entries, followed by a9 for the nine letters of ProductID.
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuySongPack(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyGiftPack", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuyGiftPack(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyGemMoney", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuyGemMoney(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyTreasure", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             // The record is the same for every purchase in this service, so what is being bought
             // can be told from the path but not from the shape of the body.
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuyTreasure(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyPlayerHead", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuyPlayerHead(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyCharacter", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuyCharacter(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuySongChart", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(
                 c.iAPServiceClient_v2_0.BuySongChart(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/BuyMap", Sends::AllThree, Answer::Result, [](Packer& p) { PackPurchase(p); },
         [](Clients& c) {
             return Reencoded(c.iAPServiceClient_v2_0.BuyMap(kUser, kIdToken, Purchase(), kRequestToken));
         }},
        {"IIAPServiceApi_v2_0/CheckLocalIAPData", Sends::AllThree, Answer::Result,
         [](Packer& p) { PackBin(p, GzipLike()); },
         [](Clients& c) {
             // Unlike the purchase calls of this service, this one takes raw bytes, so the body is
             // a bin value and not a map.
             return Reencoded(
                 c.iAPServiceClient_v2_0.CheckLocalIAPData(kUser, kIdToken, GzipLike(), kRequestToken));
         }},
        {"IItemServiceApi/TestItemData", Sends::Nothing, Answer::Text, [](Packer& p) { p.pack_nil(); },
         [](Clients& c) { return Reencoded(c.itemServiceClient.TestItemDatas()); }},
        {"IMissionPointServiceApi/DoMissionPoint", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Five values with the string in second place: 95 01, the string, then 300, -90 and
             // 70000 in 3, 2 and 5 bytes.
             p.pack_array(5);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
             p.pack(int32_t{70000});
         },
         [](Clients& c) {
             return Reencoded(c.missionPointServiceClient.DoMissionPoint(kUser, kIdToken, 1, "ms-5", 300, -90,
                                                                         70000, kRequestToken));
         }},
        {"IMissionPointServiceApi/CheckMissionPointFInish", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // CheckMissionPointFInish has the same odd capital as the hunt area check, and it is
             // just as much a part of the path.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(c.missionPointServiceClient.CheckMissionPointFInish(kUser, kIdToken, 1, "ms-5",
                                                                                  kRequestToken));
         }},
        {"IMissionPointServiceApi/FinishMissionPoint", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(std::string("ms-5"));
         },
         [](Clients& c) {
             return Reencoded(
                 c.missionPointServiceClient.FinishMissionPoint(kUser, kIdToken, 1, "ms-5", kRequestToken));
         }},
        {"IMissionPointServiceApi/SkipMissionPoint", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Takes two integers, while the check and finish calls next to it take an integer and
             // a string. A row copied from those would expect the wrong second value.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(
                 c.missionPointServiceClient.SkipMissionPoint(kUser, kIdToken, 1, 300, kRequestToken));
         }},
        {"IMissionPointServiceApi/FinishMissionPoint_Song", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(c.missionPointServiceClient.FinishMissionPoint_Song(kUser, kIdToken, 1, true,
                                                                                  kRequestToken));
         }},
        {"IMissionPointServiceApi/WorkProgressPush", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Has the same body as FinishMissionPoint_Song, 92 01 c3; the path separates the two.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(
                 c.missionPointServiceClient.WorkProgressPush(kUser, kIdToken, 1, true, kRequestToken));
         }},
        {"IPlayerInfoServiceApi/SetNickName", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(std::string("ms-5")); },
         [](Clients& c) {
             // A single string is sent bare, as in DeleteUser.
             return Reencoded(c.playerInfoServiceClient.SetNickName(kUser, kIdToken, "ms-5", kRequestToken));
         }},
        {"IPlayerInfoServiceApi/SetPlayerHead", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(int32_t{1}); },
         [](Clients& c) {
             return Reencoded(c.playerInfoServiceClient.SetPlayerHead(kUser, kIdToken, 1, kRequestToken));
         }},
        {"IPlayerInfoServiceApi/BuyChartUnlock", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // Three integers of 1, 3 and 2 bytes behind the array header: 93 01 cd 01 2c d0 a6.
             p.pack_array(3);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
             p.pack(int32_t{-90});
         },
         [](Clients& c) {
             return Reencoded(
                 c.playerInfoServiceClient.BuyChartUnlock(kUser, kIdToken, 1, 300, -90, kRequestToken));
         }},
        {"IPlayerInfoServiceApi/AddDailyMusicCoin", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(int32_t{1}); },
         [](Clients& c) {
             return Reencoded(c.playerInfoServiceClient.AddDailyMusicCoin(kUser, kIdToken, 1, kRequestToken));
         }},
        {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) {
             // This reset and the one for money below both send nil with the same headers, so the
             // method name is all that tells the server which was meant.
             return Reencoded(
                 c.playerInfoServiceClient.ResetDailyMusicCoin_Ads(kUser, kIdToken, kRequestToken));
         }},
        {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Money", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) {
             return Reencoded(
                 c.playerInfoServiceClient.ResetDailyMusicCoin_Money(kUser, kIdToken, kRequestToken));
         }},
        {"IRewardCodeServiceApi/UseRewardCode", Sends::AllThree, Answer::Result,
         [](Packer& p) { p.pack(std::string("ms-5")); },
         [](Clients& c) {
             return Reencoded(
                 c.rewardCodeServiceClient.UseRewardCode(kUser, kIdToken, "ms-5", kRequestToken));
         }},
        {"ISongLibRecordServiceApi/AsnycRecord", Sends::AllThree, Answer::SongRecord,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) {
             // Expects nil as the request. The row is marked SongRecord because the client decodes
             // a ResponseResult_SongLibRecord here, not the usual ResponseResult.
             return Reencoded(c.songLibRecordServiceClient.AsnycRecord(kUser, kIdToken, kRequestToken));
         }},
        {"ISongLibRecordServiceApi/SendNewRecord", Sends::AllThree, Answer::SongRecord,
         [](Packer& p) { PackBin(p, GzipLike()); },
         [](Clients& c) {
             return Reencoded(
                 c.songLibRecordServiceClient.SendNewRecord(kUser, kIdToken, GzipLike(), kRequestToken));
         }},
        {"ITableSyncServiceApi/SyncActivityTaskTable", Sends::AllThree, Answer::Table,
         [](Packer& p) { p.pack_nil(); },
         [](Clients& c) {
             // The one row answered with Answer::Table; its reply carries bytes instead of save
             // data.
             return Reencoded(c.tableSyncServiceClient.SyncActivityTaskTable(kUser, kIdToken, kRequestToken));
         }},
        {"IWorkServiceApi/DoSPChallengeResult", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(true);
         },
         [](Clients& c) {
             return Reencoded(
                 c.workServiceClient.DoSPChallengeResult(kUser, kIdToken, 1, true, kRequestToken));
         }},
        {"IWorkServiceApi/DoSPEventResult", Sends::AllThree, Answer::Result,
         [](Packer& p) {
             // The second value is an integer, cd 01 2c, where DoSPChallengeResult above sends a
             // bool.
             p.pack_array(2);
             p.pack(int32_t{1});
             p.pack(int32_t{300});
         },
         [](Clients& c) {
             return Reencoded(c.workServiceClient.DoSPEventResult(kUser, kIdToken, 1, 300, kRequestToken));
         }},
    };
    return cases;
}

// Runs a row's writer and returns what it wrote. With the writer of DailyMusicCoinLevelUp, for
// example, the result is the single byte c0.
wire::Bytes Packed(const std::function<void(Packer&)>& write) {
    msgpack::sbuffer buffer;
    // The packer writes through this pointer and does not own the buffer, so the buffer is
    // declared first and outlives it.
    Packer packer(&buffer);
    write(packer);
    const auto* begin = reinterpret_cast<const std::byte*>(buffer.data());
    // Copies the bytes out, because the buffer frees its memory when the function returns.
    return wire::Bytes(begin, begin + buffer.size());
}

// A reply that names its method, of the method's reply record.
wire::Bytes ReplyFor(const MethodCase& method, int index) {
    // The path goes into every kind of reply, so an answer that belongs to another method does not
    // compare equal even if its record type is the same.
    const std::string path = method.path;
    const wire::Bytes payload{std::byte{1}, std::byte{2}, std::byte{3}};
    wire::ApiSaveData save;
    save.SID = path;
    // Both sides use this function: the transport to produce the answer, and the test to get the
    // bytes it expects back. It must therefore give the same result each time for the same row and
    // index.
    switch (method.answer) {
        case Answer::Result: {
            wire::ResponseResult reply;
            // Alternates by row: row 0 reports success, row 1 reports a failure with FailCode 1. A
            // failed result must come back from the client as an ordinary decoded reply, so a
            // client that threw on it would fail on every odd row of this kind.
            reply.IsSuccess = index % 2 == 0;
            reply.FailCode = index;
            reply.FailMessage = path;
            // Nests the save data, so decoding of a record inside a record is covered for each
            // method with this reply.
            reply.ResultData = save;
            return wire::Encode(reply);
        }
        case Answer::SongRecord: {
            // Filled by position, so the values have to follow the order in which the record
            // declares its fields. The three payload bytes stand in the place where ResponseResult
            // carries its save data.
            wire::ResponseResult_SongLibRecord reply{true, index, path, payload};
            return wire::Encode(reply);
        }
        case Answer::Table: {
            wire::ResponseResult_TableData reply{true, index, path, payload};
            return wire::Encode(reply);
        }
        case Answer::Save:
            // Encoded as an optional, which is the form for a reply that may also be nil. The rows
            // use the filled form.
            return wire::Encode(std::optional<wire::ApiSaveData>(save));
        case Answer::CreateUser: {
            wire::CreateUserResponse reply;
            reply.UserId = path;
            reply.SaveData = save;
            // Optional as well, with the save data nested inside, so two levels are decoded here.
            return wire::Encode(std::optional<wire::CreateUserResponse>(reply));
        }
        case Answer::Text:
            // The reply is a bare string and not a record, again in its nullable form.
            return wire::Encode(wire::NullableString(path));
    }
    // Each enumerator returns inside the switch, so this is reached only for a value outside the
    // enum; without it the function could end without a return value.
    return {};
}

// Finds a row by the path as the transport sees it, with the leading slash. It returns the first
// match, or -1 if there is none, and callers have to test for that before they use the result as
// an index.
int IndexOfPath(const std::string& method) {
    for (size_t i = 0; i < Cases().size(); ++i) {
        if ("/" + std::string(Cases()[i].path) == method)
            return static_cast<int>(i);
    }
    return -1;
}

// The order is part of the expectation: the recorder test compares the complete list, so user,
// authorization and request token must come in this sequence.
std::vector<net::RpcHeader> ExpectedHeaders(Sends sends) {
    switch (sends) {
        case Sends::AllThree:
            return {{"user-id", kUser},
                    {"authorization", std::string("Bearer ") + kIdToken},
                    {"request-token", kRequestToken}};
        case Sends::Identity:
            // Leaves out the request token altogether instead of listing it with an empty value,
            // so a client that still sent the header would fail.
            return {{"user-id", kUser}, {"authorization", std::string("Bearer ") + kIdToken}};
        case Sends::Nothing:
            return {};
    }
    return {};
}

class ServiceClientsTest : public net_test::NetFixture {};

// Guards the table itself, because the other two tests cover just the methods that have a row and
// find replies by path.
TEST_F(ServiceClientsTest, TheTableHoldsEveryMethodOfTheServicesOnce) {
    // The count is written out so that a row lost by accident is noticed. It has to be raised or
    // lowered with the table.
    EXPECT_EQ(Cases().size(), 93u);
    // Looks up each path and compares the result with the row's own position. The lookup stops at
    // the first match, so a path entered at rows 10 and 40 would give 10 for row 40 and fail
    // there.
    for (const MethodCase& method : Cases())
        EXPECT_EQ(IndexOfPath("/" + std::string(method.path)), &method - Cases().data()) << method.path;
}

TEST_F(ServiceClientsTest, EveryMethodHandsTheTransportItsNameHeadersInOrderAndRequestAndDecodesTheReply) {
    // The answer is chosen by the path that was sent and not by the row being tested. A method
    // with a wrong path therefore gets either another method's reply or, if no row has that path,
    // an empty one.
    auto channel = std::make_shared<net_test::RecordingChannel>([](const net::RpcCall& call) {
        const int index = IndexOfPath(call.method);
        return index < 0 ? wire::Bytes{} : ReplyFor(Cases()[static_cast<size_t>(index)], index);
    });
    // One set of clients serves the whole loop, so the record grows by one call per row.
    Clients clients(channel);
    for (size_t i = 0; i < Cases().size(); ++i) {
        const MethodCase& method = Cases()[i];
        SCOPED_TRACE(method.path);
        engine::Task<wire::Bytes> call = method.call(clients);
        const wire::Bytes decoded = Await(call);
        // Each method must make exactly one call: after row 0 the record holds one, after row 1
        // two. The assertion ends the test on a mismatch, because back() would then belong to a
        // different row or to none.
        ASSERT_EQ(channel->calls.size(), i + 1);
        const net::RpcCall& sent = channel->calls.back();
        EXPECT_EQ(sent.method, "/" + std::string(method.path));
        // Compares the whole list, so an additional header, a missing one or a changed order
        // fails.
        EXPECT_EQ(sent.headers, ExpectedHeaders(method.sends));
        // Both sides are turned into hex text so that a failure prints readable bytes.
        EXPECT_EQ(wire::test::HexOf(sent.body), wire::test::HexOf(Packed(method.request)));
        // The reply has been decoded and encoded again by now, so equality means that it came
        // through the client with its content intact.
        EXPECT_EQ(wire::test::HexOf(decoded), wire::test::HexOf(ReplyFor(method, static_cast<int>(i))));
    }
}

TEST_F(ServiceClientsTest, EveryMethodReachesALoopbackGrpcServerWithItsHeadersAndRequestAndDecodesTheReply) {
    // Declared before the clients and so destroyed after them: the channel is closed while the
    // server still exists.
    net_test::LoopbackServer server;
    // The script is set before the first call, since the server needs it to answer. It picks
    // replies by path as the recorder does, but an unknown path gets a failed call instead of an
    // empty reply.
    server.SetScript([](const net_test::ReceivedCall& call) {
        const int index = IndexOfPath(call.method);
        if (index < 0)
            return net_test::ScriptedAnswer::Fail(12, "unknown");
        return net_test::ScriptedAnswer::Reply(ReplyFor(Cases()[static_cast<size_t>(index)], index));
    });
    // The same clients as in the recorder test, now on a real gRPC channel to the server's
    // address. What is compared below has passed through the network stack in both directions.
    Clients clients(net::ChannelProvider::OpenGrpc(server.Address(), net::ChannelOptions{}));
    for (size_t i = 0; i < Cases().size(); ++i) {
        const MethodCase& method = Cases()[i];
        SCOPED_TRACE(method.path);
        engine::Task<wire::Bytes> call = method.call(clients);
        const wire::Bytes decoded = Await(call);
        // Takes the list anew for each row and keeps it in a local, so the reference to its last
        // entry stays valid while the row is checked.
        const std::vector<net_test::ReceivedCall> received = server.Calls();
        // As with the recorder, one call per row. A call sent twice would raise the count and stop
        // the test here.
        ASSERT_EQ(received.size(), i + 1);
        const net_test::ReceivedCall& got = received.back();
        EXPECT_EQ(got.method, "/" + std::string(method.path));
        const std::vector<net::RpcHeader> expected = ExpectedHeaders(method.sends);
        // Looks up the three keys one by one instead of comparing lists, because gRPC adds
        // metadata of its own, such as the user agent. The order is checked in the recorder test.
        for (const char* key : {"user-id", "authorization", "request-token"}) {
            // Stays empty if the row does not expect the key, so absence is checked too: for
            // FinishMake the server must not have received a request-token.
            std::optional<std::string> wanted;
            for (const net::RpcHeader& header : expected) {
                if (header.key == key)
                    wanted = header.value;
            }
            EXPECT_EQ(got.Header(key), wanted) << key;
        }
        // The body is compared as the server received it, so the bytes must have survived gRPC's
        // framing unchanged.
        EXPECT_EQ(wire::test::HexOf(got.body), wire::test::HexOf(Packed(method.request)));
        EXPECT_EQ(wire::test::HexOf(decoded), wire::test::HexOf(ReplyFor(method, static_cast<int>(i))));
    }
}

}  // namespace

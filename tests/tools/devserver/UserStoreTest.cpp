// A user's state always reads back: remembered replies beyond the state file's size give way, oldest
// first, instead of making the file one that the next start would set aside.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestFolder.h"
#include "tools/devserver/UserStore.h"

namespace {

TEST(UserStoreTest, RepliesPastTheFileSizeGiveWayOldestFirstAndTheSaveReadsBack) {
    const std::filesystem::path folder =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "devserver-store");
    DevUserState state;
    state.Save = wire::ApiSaveData{};
    state.Save->SID = "wren";
    const size_t replies = UserStore::MaxStateBytes / (1024u * 1024u) + 16;
    for (size_t i = 0; i < replies; ++i)
        state.Replies->push_back(RememberedReply{"token-" + std::to_string(i), "/Path", wire::Bytes{},
                                                 wire::Bytes(1024u * 1024u, std::byte{7})});
    ASSERT_TRUE(UserStore::Write(folder, "wren", state));
    const std::optional<DevUserState> read = UserStore::Read(folder, "wren");
    ASSERT_TRUE(read.has_value()) << "the written state reads back";
    ASSERT_TRUE(read->Save.has_value());
    EXPECT_EQ(read->Save->SID, "wren");
    ASSERT_TRUE(read->Replies && !read->Replies->empty());
    EXPECT_LT(read->Replies->size(), replies);
    EXPECT_EQ(read->Replies->back()->Token, "token-" + std::to_string(replies - 1)) << "the newest stays";
}

}  // namespace

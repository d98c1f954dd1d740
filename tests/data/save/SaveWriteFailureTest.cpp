#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/StoreHealth.h"
#include "engine/storage/TextFile.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

using Operation = engine::TextFile::Operation;

class SaveWriteFailureTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        connection_ = engine::StoreHealth::FailedEvent().Connect(
            [this](const engine::StoreHealth::Failure& failure) { announced.push_back(failure); });
    }
    // Writes of the save fail with `error` (0: they work again).
    void FailWrites(int error) {
        engine::TextFile::SetFault(
            [error, file = SaveFile()](Operation op, const std::filesystem::path& path) {
                return op == Operation::Write && path == file ? error : 0;
            });
    }

    std::vector<engine::StoreHealth::Failure> announced;

private:
    engine::ScopedConnection connection_;
};

// A full or read-only data folder: the game plays on, every save point tries again, the failure is
// announced when it begins (not at every save point) and ends with the first write that works.
TEST_F(SaveWriteFailureTest, EverySavePointTriesAgainAndAFailureIsAnnouncedWhenItBegins) {
    LoadNow("A");
    for (int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(error);
        announced.clear();
        const std::string nickName = "Later" + std::to_string(error);
        FailWrites(error);
        EXPECT_FALSE(Save().Save());
        Save().Get_PlayerInfoData().NickName = nickName;
        EXPECT_FALSE(Save().Save());
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].document, SaveFile());
        EXPECT_EQ(announced[0].errorNumber, error);
        EXPECT_TRUE(engine::StoreHealth::AnyFailing());
        EXPECT_EQ(StoredText().find(nickName), std::string::npos);

        FailWrites(0);
        EXPECT_TRUE(Save().Save());
        EXPECT_FALSE(engine::StoreHealth::AnyFailing());
        EXPECT_NE(StoredText().find(nickName), std::string::npos);
    }
}

}  // namespace

/*
 * Runs FileCredentialStore against files in a bad state: readable by everyone, cut off in the
 * middle of the JSON, or replaced by a link to a FIFO. Each test prepares that state on disk,
 * calls the store, and then inspects the file's mode, the copies kept aside and the log, as well
 * as the value returned.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "data/credentials/FileCredentialStore.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"

namespace {

unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

class FileCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-credentials");
        file_ = folder_ / FileCredentialStore::FileName;
    }
    // A file another tool (or an earlier version) left readable by everyone.
    void WriteWorldReadable(const std::string& text) {
        ASSERT_TRUE(engine::TextFile::WriteText(file_, text, 0644));
        // Sets the mode outright, because a umask can cut a mode given at creation: 077 would turn
        // 0644 into 0600, and the narrowing checks would pass without proving anything.
        ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(FileCredentialStoreTest, AWorldReadableFileIsNarrowedWhenReadAndWhenWritten) {
    WriteWorldReadable(R"({"LocalSaveData.EmailPassword": "hunter2-pass"})");
    FileCredentialStore store(file_);
    EXPECT_EQ(store.Get("LocalSaveData.EmailPassword"), "hunter2-pass");
    EXPECT_EQ(ModeOf(file_), 0600u);

    // Widened again before each write, so that Set and Remove each have to narrow the file
    // themselves.
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    ASSERT_TRUE(store.Set("other", "value"));
    EXPECT_EQ(ModeOf(file_), 0600u);
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    ASSERT_TRUE(store.Remove("other"));
    EXPECT_EQ(ModeOf(file_), 0600u);
}

TEST_F(FileCredentialStoreTest, AnUnreadableFileIsKeptAsideForItsOwnerBeforeItIsReplaced) {
    // Ends inside the string value, so it does not parse as JSON although part of a password is in
    // it.
    const std::string broken = R"({"LocalSaveData.EmailPassword": "hunter2-pa)";
    WriteWorldReadable(broken);
    engine::LogCapture log;
    FileCredentialStore store(file_);
    EXPECT_EQ(store.Get("LocalSaveData.EmailPassword"), "");
    EXPECT_TRUE(engine::KeptAside::Copies(file_).empty()) << "reading alone keeps nothing";

    ASSERT_TRUE(store.Set("LocalSaveData.EmailPassword", "new-pass"));
    const auto copies = engine::KeptAside::Copies(file_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::TextFile::ReadText(copies[0]), broken);
    EXPECT_EQ(ModeOf(copies[0]), 0600u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, copies[0].string()));
    // Checks the part shared with the cut-off text, so a logged fragment is caught too.
    EXPECT_FALSE(log.Contains("hunter2")) << "secrets are never logged";
    EXPECT_EQ(store.Get("LocalSaveData.EmailPassword"), "new-pass");
    // The file is valid again by now, so this write replaces nothing unreadable and the count
    // stays at one.
    ASSERT_TRUE(store.Set("second", "x"));
    EXPECT_EQ(engine::KeptAside::Copies(file_).size(), 1u);
}

// A pipe put in the file's place (a link to a FIFO) never holds up the caller, and the log names it.
TEST_F(FileCredentialStoreTest, APipeInThePlaceOfTheFileReadsAsNoEntryAtOnce) {
    const std::filesystem::path fifo = folder_ / "credentials.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, file_);
    engine::LogCapture log;
    FileCredentialStore store(file_);
    // Reads on another thread, so that a blocked read shows up as a timeout and not as a hung
    // test.
    auto reading =
        std::async(std::launch::async, [&store] { return store.Get("LocalSaveData.EmailPassword"); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits on the pipe";
        // Opening the write end releases a reader stuck in open, without which the wait below
        // might never return. O_NONBLOCK makes this open fail instead of blocking when no reader
        // is there.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        reading.wait();
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_EQ(reading.get(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file_.string() + " is not a regular file"));
}

}  // namespace

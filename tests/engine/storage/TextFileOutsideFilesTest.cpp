/*
 * Reads paths that are not plain readable files and expects a prompt, explained refusal. The pipe
 * test runs the read on a worker thread so that a blocked read becomes a test failure; the other
 * test compares the reason and message for a table of bad paths.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "StorageTestFolder.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

// Reads `file` on a worker; a read that still waits after a long while is freed by a writer and
// fails the test instead of hanging it.
std::optional<std::string> ReadWithoutHanging(const std::filesystem::path& file,
                                              const std::filesystem::path& fifo) {
    // The path is captured by value, so the worker has its own copy.
    auto reading = std::async(std::launch::async, [file] { return TextFile::ReadText(file); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read of " << file << " waits on the pipe";
        // Opening the write end releases a reader that is blocked in open, and closing it again
        // gives that reader end of file. O_NONBLOCK keeps this call from blocking in turn when no
        // reader is there.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Waits for the worker, which is why a stuck read has to be released first.
    return reading.get();
}

TEST(TextFileOutsideFilesTest, APipeInThePlaceOfAFileIsNeverWaitedOn) {
    const auto folder = testing::FreshTestFolder();
    const auto fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, folder / "Credentials.json");
    // Tried directly and through a symbolic link: the kind of the link's target counts, not the
    // link.
    for (const auto& file : {fifo, folder / "Credentials.json"}) {
        EXPECT_FALSE(ReadWithoutHanging(file, fifo).has_value()) << file;
        EXPECT_EQ(TextFile::Read(file).failure, FileReadFailure::NotRegular) << file;
    }
}

TEST(TextFileOutsideFilesTest, AReadThatGivesNothingSaysWhy) {
    const auto folder = testing::FreshTestFolder();
    testing::WriteRaw(folder / "locked", "{}");
    testing::WriteRaw(folder / "huge", "{}");
    // One byte over the cap, which is the smallest size that must be refused. The file is sparse
    // and takes up hardly any disk space.
    ASSERT_EQ(::truncate((folder / "huge").c_str(), static_cast<off_t>(TextFile::MaxReadBytes) + 1), 0);
    // The refusal comes from the hook and not from file permissions, which would not stop a test
    // run as root.
    TextFile::SetFault(
        [locked = folder / "locked"](TextFile::Operation op, const std::filesystem::path& path) {
            return op == TextFile::Operation::Read && path == locked ? EACCES : 0;
        });
    struct Case {
        std::filesystem::path file;
        FileReadFailure failure;
        const char* why;
    };
    const Case cases[] = {
        {folder / "absent", FileReadFailure::Missing, "No such file or directory"},
        {folder / "locked", FileReadFailure::CannotOpen, "Permission denied"},
        {folder, FileReadFailure::NotRegular, "is not a regular file"},
        {folder / "huge", FileReadFailure::TooLarge, "is larger than"},
        {"/dev/null", FileReadFailure::NotRegular, "is not a regular file"},
    };
    for (const Case& c : cases) {
        const FileReadResult read = TextFile::Read(c.file);
        EXPECT_FALSE(read.bytes.has_value()) << c.file;
        EXPECT_EQ(read.failure, c.failure) << c.file;
        // The message must name the path as well as the cause, so that it is of use without its
        // context.
        EXPECT_NE(read.error.find(c.file.string()), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
    }
    TextFile::SetFault(nullptr);
    // The same file reads once the hook is gone, so the refusal above did not come from its
    // content.
    EXPECT_EQ(TextFile::Read(folder / "locked").bytes, (std::vector<uint8_t>{'{', '}'}));
}

}  // namespace
}  // namespace engine

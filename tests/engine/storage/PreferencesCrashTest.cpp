#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

// A large value makes each write long enough that kills land inside it.
std::string DocumentFor(int round) {
    return std::string(8 * 1024, 'x') + "#" + std::to_string(round);
}

int RoundOf(const std::string& document) {
    return std::stoi(document.substr(document.find('#') + 1));
}

// Writes rounds until killed; tells the parent through the pipe before it starts and after
// every finished change.
[[noreturn]] void WriteForever(Preferences& preferences, int progressPipe) {
    Log::SetEchoToStderr(false);
    int round = RoundOf(preferences.GetString("Document")) + 1;
    const char tick = 't';
    (void)!::write(progressPipe, &tick, 1);
    while (true) {
        preferences.SetString("Document", DocumentFor(round));
        (void)!::write(progressPipe, &tick, 1);
        preferences.SetInt("Round", round);
        (void)!::write(progressPipe, &tick, 1);
        ++round;
    }
}

TEST(PreferencesCrashTest, KillDuringWritesLeavesACompleteDocument) {
    const auto folder = testing::FreshTestFolder();
    const auto file = folder / Preferences::FileName;
    {
        Preferences preferences(file);
        preferences.SetString("Document", DocumentFor(0));
        preferences.SetInt("Round", 0);
    }
    std::mt19937 random(20240601);
    // The kill lands after a random number of finished changes plus a random short delay, so
    // it hits all phases of a write whatever the machine's speed.
    std::uniform_int_distribution<int> finishedChanges(0, 1);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1000);
    int lastDocumentRound = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // What the last killed writer left must read as a complete document.
        LogCapture log;
        Preferences current(file);
        ASSERT_EQ(log.Count(LogLevel::Warning), 0u) << "trial " << trial;
        ASSERT_TRUE(current.HasKey("Document")) << "trial " << trial;
        const std::string document = current.GetString("Document");
        const int documentRound = RoundOf(document);
        EXPECT_EQ(document, DocumentFor(documentRound));
        // "Round" is written after "Document", so it never runs ahead of it.
        ASSERT_LE(current.GetInt("Round"), documentRound);
        ASSERT_GE(documentRound, lastDocumentRound);  // nothing older than what a finished write left
        lastDocumentRound = documentRound;

        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteForever(current, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const int ticks = 1 + finishedChanges(random);
        for (int i = 0; i < ticks; ++i) {
            char tick = 0;
            ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ::close(pipeEnds[0]);
    }
    EXPECT_GT(lastDocumentRound, 0);  // some writes did complete

    // Temporary files of killed writers are cleared by the next store of that file.
    { Preferences cleaner(file); }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace engine

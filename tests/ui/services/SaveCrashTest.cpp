#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/save/store/ISaveStrategy.h"
#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "engine/text/DateTime.h"
#include "ui/app/AppStateManager.h"
#include "tests/widgets/support/QuietServices.h"

namespace {

using engine::DateTime;

constexpr int Trials = 200;
// Enough content that a kill often lands inside a write.
constexpr int FillerEntries = 200;

std::string FillerEntry(int round, int index) {
    return "round-" + std::to_string(round) + "-entry-" + std::to_string(index);
}

// The game writes its save on every pause; the save changes between the writes. A child process
// pauses again and again and is killed at a random moment; the save must then hold one whole
// document: the one of the last finished write or the one being written.
class SaveCrashTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        widgets_test::FillQuietServices();
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "ui-services");
        engine::DataFolder::SetOverride(folder_);
        start_ = *DateTime::FromParts(2026, 6, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
        DateTime::SetClock([this] { return nowTicks_; });
        SaveDataSystem::Instance().Replace(ISaveStrategy::NewData("player"));
        AppStateManager::Instance().Init();
    }
    void TearDown() override {
        DateTime::ResetClock();
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
    }

    std::filesystem::path SaveFile() const { return folder_ / SaveStrategy_Editor::FileName; }

    // Changes the save to round `round` and pauses: the application-state handler writes it.
    void WriteRound(int round) {
        PlayerInfoData& player = SaveDataSystem::Instance().Get_PlayerInfoData();
        player.NickName = "Player#" + std::to_string(round);
        player.MainProgress = round;
        player.PurchasedIDList.clear();
        for (int i = 0; i < FillerEntries; ++i)
            player.PurchasedIDList.push_back(FillerEntry(round, i));
        nowTicks_ = start_.AddSeconds(round).Ticks();
        Backend().SendPause(true);
        StepFrame();
        Backend().SendPause(false);
        StepFrame();
    }

    // Writes rounds until killed; tells the parent through the pipe after every finished write.
    [[noreturn]] void WriteForever(int firstRound, int progressPipe) {
        engine::Log::SetEchoToStderr(false);
        const char tick = 't';
        for (int round = firstRound;; ++round) {
            WriteRound(round);
            (void)!::write(progressPipe, &tick, 1);
        }
    }

    // The round of the stored save, checked to be one whole document of that round.
    ::testing::AssertionResult StoredRound(int& round) const {
        const std::optional<std::string> text = engine::TextFile::ReadText(SaveFile());
        if (!text || text->empty())
            return ::testing::AssertionFailure() << "the save is missing or empty";
        const engine::JsonReadResult<SaveData> read = SaveDocument::Read(*text);
        if (!read.Ok())
            return ::testing::AssertionFailure() << "not a save: " << read.error;
        if (!read.problems.empty())
            return ::testing::AssertionFailure() << "a member did not read: " << read.problems.front();
        const PlayerInfoData& player = *read.value.PlayerInfoData;
        round = player.MainProgress;
        if (player.NickName != "Player#" + std::to_string(round))
            return ::testing::AssertionFailure() << "name " << player.NickName << " in round " << round;
        if (read.value.PauseTime != start_.AddSeconds(round))
            return ::testing::AssertionFailure() << "pause time of another round than " << round;
        if (player.PurchasedIDList.size() != static_cast<size_t>(FillerEntries))
            return ::testing::AssertionFailure() << player.PurchasedIDList.size() << " entries";
        for (int i = 0; i < FillerEntries; ++i) {
            if (player.PurchasedIDList[static_cast<size_t>(i)] != FillerEntry(round, i))
                return ::testing::AssertionFailure() << "entry " << i << " of another round than " << round;
        }
        return ::testing::AssertionSuccess();
    }

    // Files of unfinished writes of the save (".<name>.tmp-<pid>-<n>"); with `goneOnly`, those whose
    // writer's pid no process holds now (a busy machine may have given a killed writer's pid to another).
    size_t Temporaries(bool goneOnly = false) const {
        const std::string prefix = std::string(".") + SaveStrategy_Editor::FileName + ".tmp-";
        size_t count = 0;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix))
                continue;
            const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
            count += !goneOnly || (::kill(pid, 0) != 0 && errno == ESRCH) ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path folder_;
    DateTime start_;
    int64_t nowTicks_ = 0;
};

TEST_F(SaveCrashTest, AKillWhileTheSaveIsWrittenLeavesTheOldOrTheNewWholeSave) {
    WriteRound(0);
    int lastRound = -1;
    ASSERT_TRUE(StoredRound(lastRound));
    ASSERT_EQ(lastRound, 0);

    // How long one round takes here (a loaded machine is several times slower than an idle one).
    const auto timingStart = std::chrono::steady_clock::now();
    constexpr int TimingRounds = 5;
    for (int i = 1; i <= TimingRounds; ++i)
        WriteRound(lastRound + i);
    lastRound += TimingRounds;
    const auto roundMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - timingStart)
            .count() /
        TimingRounds;

    std::mt19937 random(20260601);
    // After a random number of finished writes, a random delay of up to a little more than one
    // round: the kill lands in every phase of a write whatever the machine's speed.
    std::uniform_int_distribution<int> finishedWrites(1, 2);
    std::uniform_int_distribution<long long> delayMicroseconds(0, roundMicroseconds * 6 / 5 + 1);
    for (int trial = 0; trial < Trials; ++trial) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteForever(lastRound + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const int ticks = finishedWrites(random);
        for (int i = 0; i < ticks; ++i) {
            char tick = 0;
            ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1) << "trial " << trial;
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial;
        ::close(pipeEnds[0]);

        int round = -1;
        ASSERT_TRUE(StoredRound(round)) << "trial " << trial;
        // Nothing older than what the finished writes left.
        ASSERT_GE(round, lastRound + ticks) << "trial " << trial;
        lastRound = round;
    }

    // Killed writers leave their unfinished temporary files: some kills landed inside a write.
    EXPECT_GT(Temporaries(), 0u);

    // The next load clears what killed writers left and reads the last save without a warning.
    engine::LogCapture log;
    engine::Task<LoadSaveDataResult> load = ISaveStrategy::GetSaveStrategy()->Load("player");
    ASSERT_TRUE(load.IsCompleted());
    const LoadSaveDataResult loaded = std::move(load).Result();
    EXPECT_FALSE(loaded.IsNew);
    EXPECT_EQ(loaded.SaveData.PlayerInfoData->MainProgress, lastRound);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Temporaries(/*goneOnly=*/true), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
}

}  // namespace

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

// A save large enough that a write takes a while: many characters and island items.
SaveData LargeSave(const std::string& owner) {
    SaveData save;
    save.SID = owner;
    MapValueStateData& map = save.MapValueStateDatas.Set(0, MapValueStateData(0));
    for (int id = 0; id < 60; ++id) {
        save.CharacterValueStateDatas.Set(id, CharacterValueStateData(id));
        map.ItemStateDatas.Set(id, ItemValueStateData(id, id * 3));
    }
    return save;
}

// A writer killed at random points leaves the old or the new document, never a broken one.
TEST_F(SaveTestFixture, FileStoreSurvivesAWriterKilledMidWrite) {
    const SaveData first = LargeSave("first");
    const SaveData second = LargeSave("second");
    const std::string firstText = SaveDocument::Write(first);
    const std::string secondText = SaveDocument::Write(second);
    SaveStrategy_Editor store;
    ASSERT_TRUE(store.Save(first));

    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> completedWrites(0, 2);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    constexpr int Trials = 150;
    int changed = 0;
    int killedMidWrite = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        const std::string before = StoredText();
        // The writer starts with the document that is not stored, then alternates; it reports
        // each finished write through the pipe.
        const bool storedIsFirst = before == firstText;
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(progress[0]);
            for (int write = 0;; ++write) {
                store.Save((write % 2 == 0) == storedIsFirst ? second : first);
                const char done = 1;
                if (::write(progress[1], &done, 1) != 1)
                    _exit(0);
            }
        }
        close(progress[1]);
        // Kill at a random point after a random number of finished writes.
        for (int wait = completedWrites(random); wait > 0; --wait) {
            char done = 0;
            ASSERT_EQ(read(progress[0], &done, 1), 1);
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(progress[0]);

        const std::string text = StoredText();
        ASSERT_TRUE(text == firstText || text == secondText)
            << "trial " << trial << ": a document of " << text.size() << " bytes";
        changed += text != before ? 1 : 0;
        // A temporary file left behind shows the writer died inside a write.
        killedMidWrite += engine::TextFile::RemoveStaleTemporaries(SaveFile()) > 0 ? 1 : 0;
    }
    // The next load reads a whole document.
    engine::Task<LoadSaveDataResult> loaded = store.Load("first");
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_FALSE(loaded.Result().IsNew);
    EXPECT_GT(changed, 0);
    // Whether a kill landed inside a write depends on the disk's speed; every trial above already
    // checked that the store held a whole document.
    RecordProperty("KilledMidWrite", killedMidWrite);
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace

/*
 * Checks that a stored save which can't be read is put aside before a fresh one takes its place,
 * and that saving is refused as long as this fails. Faults set on TextFile, matched by operation
 * and path, make chosen reads, writes and moves fail with a given errno; real folders, sparse
 * files and links serve for the rest. The tests load and save through SaveDataSystem, then look at
 * the folder, the log and StoreHealth. The faults belong to TextFile and not to the store, so a
 * test has to lift a read fault before it reads the save back itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/save/store/SaveDocument.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/StoreHealth.h"
#include "engine/storage/TextFile.h"
#include "tests/data/save/SaveTestFixture.h"
#include "tests/data/save/SmallSaveDocumentText.h"

namespace {

using Operation = engine::TextFile::Operation;

// A stored save the game cannot read is the player's progress all the same: it is never written over.
class SaveUnreadFileTest : public SaveTestFixture {
public:
    // Operations on the save file fail with `error`.
    void Fail(Operation operation, int error) {
        // Faults add up: a second call keeps the first. The hook looks the list up through `this`
        // at each operation, so it has to be gone before the fixture is; Heal and TearDown both
        // remove it.
        faults_.push_back({operation, error});
        engine::TextFile::SetFault(
            [this, file = SaveFile()](Operation op, const std::filesystem::path& path) {
                // The path has to match exactly, so work on the copies next to the save goes
                // through. A result of 0 means no fault.
                for (const auto& [failing, error] : faults_) {
                    if (failing == op && path == file)
                        return error;
                }
                return 0;
            });
    }
    void Heal() {
        // The list is emptied as well as the hook removed; otherwise the next Fail would bring the
        // old faults back.
        faults_.clear();
        engine::TextFile::SetFault(nullptr);
    }

protected:
    // The entries named as copies of the save of the kind, whatever their file type.
    std::vector<std::filesystem::path> Aside(const std::string& kind = "bad") const {
        std::vector<std::filesystem::path> found;
        // Lists the folder itself, so the result doesn't depend on KeptAside. The order of entries
        // is unspecified, which is why the tests take aside[0] only after checking that there is
        // exactly one.
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().filename().string().starts_with("BRIM_Save.json." + kind + "-"))
                found.push_back(entry.path());
        }
        return found;
    }
    SaveData StoredSave() {
        // A missing file arrives here as an empty text. The read goes through TextFile, so a read
        // fault still in place would hit it too.
        auto read = SaveDocument::Read(StoredText());
        EXPECT_TRUE(read.Ok());
        return std::move(read.value);
    }
    static unsigned ModeOf(const std::filesystem::path& file) {
        struct stat info {};
        // lstat doesn't follow links: for a link this gives the mode of the link itself, not of
        // its target.
        EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    }

private:
    // Each entry pairs an operation with the errno it fails with; for a repeated operation the
    // first entry wins.
    std::vector<std::pair<Operation, int>> faults_;
};

struct UnreadCase {
    const char* name;
    // Puts the stored save in place and makes it unreadable.
    std::function<void(SaveUnreadFileTest&, const std::filesystem::path&)> make;
    // What the copy aside must be.
    std::function<void(const std::filesystem::path&)> expectCopy;
};

// Compares the full text, so a shortened or rewritten copy fails.
void ExpectTheDocument(const std::filesystem::path& copy) {
    EXPECT_EQ(engine::TextFile::ReadText(copy), SmallSaveDocumentText);
}

TEST_F(SaveUnreadFileTest, ASaveThatCannotBeReadIsRenamedAsideBeforeTheFreshOneIsWritten) {
    const std::vector<UnreadCase> cases = {
        {"no read permission",
         [](SaveUnreadFileTest& test, const auto& file) {
             // The document is written before the fault is set, so what lies on disk is whole and
             // only reading it fails.
             ASSERT_TRUE(engine::TextFile::WriteText(file, SmallSaveDocumentText));
             test.Fail(Operation::Read, EACCES);
         },
         &ExpectTheDocument},
        {"an I/O error",
         [](SaveUnreadFileTest& test, const auto& file) {
             ASSERT_TRUE(engine::TextFile::WriteText(file, SmallSaveDocumentText));
             test.Fail(Operation::Read, EIO);
         },
         &ExpectTheDocument},
        {"over the size bound",
         [](SaveUnreadFileTest&, const auto& file) {
             ASSERT_TRUE(engine::TextFile::WriteText(file, SmallSaveDocumentText));
             // Sparse: no disk space is taken.
             std::filesystem::resize_file(file, engine::TextFile::MaxReadBytes + 1);
         },
         [](const std::filesystem::path& copy) {
             // The content can't be read back through TextFile at this size, so the length shows
             // that the file was put aside uncut.
             EXPECT_EQ(std::filesystem::file_size(copy), engine::TextFile::MaxReadBytes + 1);
         }},
        {"a folder", [](SaveUnreadFileTest&, const auto& file) { std::filesystem::create_directory(file); },
         [](const std::filesystem::path& copy) { EXPECT_TRUE(std::filesystem::is_directory(copy)); }},
    };
    for (const UnreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies of the previous case have to go, or the check for exactly one copy below would
        // count them too.
        for (const auto& old : Aside())
            std::filesystem::remove_all(old);
        std::filesystem::remove_all(SaveFile());
        Log().Clear();
        c.make(*this, SaveFile());

        // The load runs with the fault in place, the save after it without. Moves are never made
        // to fail here, so a document that can't be read can still be renamed.
        LoadNow("user-2");
        Heal();
        EXPECT_EQ(Save().Get_SID(), "user-2");
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDocument::FormatWarning));
        ASSERT_TRUE(Save().Save());

        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        c.expectCopy(aside[0]);
        // A folder kept aside keeps its owner's search bit.
        EXPECT_EQ(ModeOf(aside[0]), std::filesystem::is_directory(aside[0]) ? 0700u : 0600u);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, aside[0].string()));
        EXPECT_EQ(StoredSave().SID, "user-2");
    }
}

struct UnkeptCase {
    const char* name;
    // Written before the faults are set, then compared twice: with the save file while saving is
    // refused, and with the copy once it succeeds.
    std::string stored;
    // Faults that keep the document in place at the load.
    std::vector<std::pair<Operation, int>> atLoad;
};

// Until it is kept aside, the document stays where it is and every write fails (and says why); the
// first save point that can keep it aside writes the fresh save.
TEST_F(SaveUnreadFileTest, ASaveThatCannotBeKeptAsideIsNeverWrittenOverAndEachSaveTriesAgain) {
    const std::string broken = std::string(SmallSaveDocumentText).substr(0, 200);
    const std::vector<UnkeptCase> cases = {
        {"unreadable, not renamed",
         SmallSaveDocumentText,
         {{Operation::Read, EACCES}, {Operation::Move, EROFS}}},
        {"no save document, no copy written", broken, {{Operation::Write, EROFS}, {Operation::Move, EROFS}}},
    };
    for (const UnkeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : Aside())
            std::filesystem::remove_all(old);
        // The previous case ended with a fresh save in this place, so the document under test is
        // put back first, while no fault is set.
        ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), c.stored));
        engine::StoreHealth::Clear();
        // Copies of the document are written next to it: the write fault covers them too.
        engine::TextFile::SetFault([&c, file = SaveFile()](Operation op, const std::filesystem::path& path) {
            const bool ofTheSave = path == file || path.filename().string().starts_with("BRIM_Save.json.");
            for (const auto& [failing, error] : c.atLoad) {
                if (failing == op && ofTheSave)
                    return error;
            }
            return 0;
        });
        LoadNow("user-3");
        // From here only moving the save file fails. Reads and writes work again, so nothing but
        // the refused rename can hold the saves back.
        engine::TextFile::SetFault([file = SaveFile()](Operation op, const std::filesystem::path& path) {
            return op == Operation::Move && path == file ? EROFS : 0;
        });

        EXPECT_FALSE(Save().Save());
        // The second attempt shows that a refusal isn't forgotten: the document still counts as
        // not kept aside, and the save fails again.
        EXPECT_FALSE(Save().Save());
        EXPECT_EQ(engine::TextFile::ReadText(SaveFile()), c.stored);
        EXPECT_TRUE(Aside().empty());
        // Two refused saves still make a single entry, as the report is kept per document.
        ASSERT_EQ(engine::StoreHealth::Failing().size(), 1u);
        EXPECT_EQ(engine::StoreHealth::Failing()[0].document, SaveFile());
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "it is not written over"));

        Heal();
        // No new load is needed: the same loaded save is written as soon as the rename works, and
        // that success also clears the failing entry checked below.
        ASSERT_TRUE(Save().Save());
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::TextFile::ReadText(aside[0]), c.stored);
        EXPECT_EQ(StoredSave().SID, "user-3");
        EXPECT_FALSE(engine::StoreHealth::AnyFailing());
    }
}

TEST_F(SaveUnreadFileTest, TheSaveAndAFileFoundReadableByOthersAreTheOwnersOnly) {
    LoadNow("user-4");
    ASSERT_TRUE(Save().Save());
    EXPECT_EQ(ModeOf(SaveFile()), 0600u);
    // Opens the file to other users' reads, as if it had been found that way.
    ASSERT_EQ(::chmod(SaveFile().c_str(), 0644), 0);
    // The mode is checked right after this load, with no save in between, so the load itself has
    // to narrow 0644 to 0600.
    LoadNow("user-4");
    EXPECT_EQ(ModeOf(SaveFile()), 0600u);
}

TEST_F(SaveUnreadFileTest, ASaveLinkedToAFileOutsideTheFolderLeavesThatFileAsItIs) {
    // Lies beside the data folder, not in it: TearDown's removal of the folder doesn't reach it,
    // so the test deletes it at the end.
    const std::filesystem::path outside =
        Folder().parent_path() / (Folder().filename().string() + "-own.json");
    // One text that reads and one that doesn't, so both the plain load and the one that puts the
    // document aside meet the link.
    for (const std::string& stored : {std::string(SmallSaveDocumentText), std::string("{ not a save")}) {
        SCOPED_TRACE(stored.substr(0, 12));
        ASSERT_TRUE(engine::TextFile::WriteText(outside, stored, 0644));
        // Removes the link or file itself and never a link's target. It has to go first, because
        // create_symlink fails if the name is taken, and the first pass leaves a regular file
        // there.
        std::filesystem::remove(SaveFile());
        std::filesystem::create_symlink(outside, SaveFile());
        LoadNow("user-5");
        ASSERT_TRUE(Save().Save());
        // The narrowing to 0600 seen in the previous test must not reach through the link: the
        // target keeps 0644 and its text, while the save replaces the link with a file.
        EXPECT_EQ(ModeOf(outside), 0644u);
        EXPECT_EQ(engine::TextFile::ReadText(outside), stored);
        EXPECT_FALSE(std::filesystem::is_symlink(SaveFile())) << "the save is a file of its own";
    }
    std::filesystem::remove(outside);
}

}  // namespace

/*
 * Drives the preference store through its public calls and checks what reaches disk. Values are
 * set through one object and read through a second one opened on the same path, which acts as the
 * restart. Other groups plant an unreadable document, a document with one bad entry, or failing
 * file operations, then look at the log, the copies kept aside and the health list to see what the
 * store did with the old bytes. The fault hook, the health list and the data folder override are
 * shared by the whole process, so the tests that set them put them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoreHealth.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::FreshTestFolder();
        // Builds the path alone: no document exists until a test writes one or sets a value.
        file_ = folder_ / Preferences::FileName;
    }
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(PreferencesTest, AbsentKeysGiveTheCallersDefault) {
    Preferences preferences(file_);
    EXPECT_EQ(preferences.GetInt("Language", -1), -1);
    EXPECT_EQ(preferences.GetFloat("BGMVolume", 0.4f), 0.4f);
    EXPECT_EQ(preferences.GetString("SaveFile"), "");
    EXPECT_FALSE(preferences.HasKey("Language"));
    EXPECT_FALSE(std::filesystem::exists(file_));  // reading writes nothing
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        // The scope ends this object before the file is opened again, so the values checked below
        // have gone through the file.
        Preferences preferences(file_);
        preferences.SetInt("Language", 2);
        // The smallest int, written as a subtraction because 2147483648 does not fit an int and so
        // cannot be negated as one.
        preferences.SetInt("DspBuffer", -2147483647 - 1);
        // 0.1f has no exact binary form, so the exact comparison after the restart holds only if
        // the file keeps enough digits to give back the same float.
        preferences.SetFloat("BGMVolume", 0.1f);
        preferences.SetFloat("BgDelay", -1e-7f);
        // A value that is itself a JSON text: its quotes and line breaks must be escaped, or they
        // would end the string early in the surrounding document.
        preferences.SetString("SaveFile", "{\n  \"AppVer\": \"1.0\"\n}");
        preferences.SetString("Nick", "島民 \"quoted\"");
    }
    Preferences restarted(file_);
    EXPECT_EQ(restarted.GetInt("Language"), 2);
    EXPECT_EQ(restarted.GetInt("DspBuffer"), -2147483647 - 1);
    EXPECT_EQ(restarted.GetFloat("BGMVolume"), 0.1f);
    EXPECT_EQ(restarted.GetFloat("BgDelay"), -1e-7f);
    EXPECT_EQ(restarted.GetString("SaveFile"), "{\n  \"AppVer\": \"1.0\"\n}");
    EXPECT_EQ(restarted.GetString("Nick"), "島民 \"quoted\"");
    // Keys come back in the order they were first set, also after a restart; sorted order would
    // put "BGMVolume" first.
    EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"Language", "DspBuffer", "BGMVolume", "BgDelay",
                                                          "SaveFile", "Nick"}));
}

TEST_F(PreferencesTest, TypesAreRememberedAcrossGettersAndRestarts) {
    {
        Preferences preferences(file_);
        preferences.SetInt("AsInt", 1);
        preferences.SetFloat("AsFloat", 3.0f);
        preferences.SetString("AsString", "7");
    }
    Preferences restarted(file_);
    // A getter of another type gives the caller's default instead of converting: the stored int 1
    // does not come back as 1.0f, nor as the text "1" on the next line.
    EXPECT_EQ(restarted.GetFloat("AsInt", -1.0f), -1.0f);
    EXPECT_EQ(restarted.GetString("AsInt", "d"), "d");
    // 3.0f is a whole number, so a bare number in the file could be taken for an int. The type
    // therefore has to be stored next to the value, as in {"float": 3.0}.
    EXPECT_EQ(restarted.GetInt("AsFloat", -1), -1);
    EXPECT_EQ(restarted.GetFloat("AsFloat"), 3.0f);
    EXPECT_EQ(restarted.GetInt("AsString", -1), -1);
    restarted.SetFloat("AsInt", 0.5f);  // a new type replaces the old one
    EXPECT_EQ(restarted.GetInt("AsInt", -1), -1);
    EXPECT_EQ(restarted.GetFloat("AsInt"), 0.5f);
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    {
        Preferences preferences(file_);
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 2);
        preferences.SetInt("c", 3);
        preferences.DeleteKey("b");
        // Deleting a key that was not set changes nothing: "a" and "c" are still there after the
        // restart.
        preferences.DeleteKey("never there");
    }
    {
        Preferences restarted(file_);
        EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"a", "c"}));
        restarted.DeleteAll();
        EXPECT_FALSE(restarted.HasKey("a"));
    }
    // A third object on the same file shows that DeleteAll reached the disk and did not just clear
    // the second object's memory.
    Preferences empty(file_);
    EXPECT_TRUE(empty.Keys().empty());
}

// JSON has no spelling for NaN, so such a value could not be stored. The set is dropped with a
// warning naming the key, and the earlier value stays.
TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    Preferences preferences(file_);
    preferences.SetFloat("v", 0.25f);
    preferences.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(preferences.GetFloat("v"), 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "v"));
    // A further store reads the file itself: the refused value did not replace 0.25 on disk
    // either.
    EXPECT_EQ(Preferences(file_).GetFloat("v"), 0.25f);
}

// Returns the permission bits alone; the mask drops the file type. If stat fails, the expectation
// records it and the zeroed struct yields mode 0, which does not match the 0600 the callers
// expect.
unsigned PreferencesModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// The parameter is the full raw content of a document that cannot be taken as a set of entries.
class UnreadablePreferencesTest : public PreferencesTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadablePreferencesTest, FileIsKeptAsideAndTheStoreStartsEmpty) {
    testing::WriteRaw(file_, GetParam());
    // Opened up to 0644 first, so that the 0600 found on the copy below shows that keeping a file
    // aside also narrows its permissions.
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    LogCapture log;
    Preferences preferences(file_);
    EXPECT_TRUE(preferences.Keys().empty());
    // One warning covers the whole event, and the check further down wants the path of the copy in
    // it, so that the old data can be found.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    const auto copies = KeptAside::Copies(file_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(testing::ReadRaw(copies[0]), GetParam());
    EXPECT_EQ(PreferencesModeOf(copies[0]), 0600u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, copies[0].string()));

    preferences.SetInt("fresh", 1);
    EXPECT_EQ(testing::ReadRaw(copies[0]), GetParam());  // the new write does not touch the old file
    EXPECT_EQ(Preferences(file_).GetInt("fresh"), 1);
}

// The first document is cut off before its closing braces. The next two are valid JSON, but their
// top level is an array and a string instead of an object. The last holds bytes that cannot occur
// in UTF-8.
INSTANTIATE_TEST_SUITE_P(Documents, UnreadablePreferencesTest,
                         ::testing::Values("{\"Language\": {\"int\": 2", "[1, 2, 3]", "\"text\"",
                                           "\xff\xfe garbage"));

// One entry of the wrong shape among good ones.
class BadEntryPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadEntryPreferencesTest, TheOtherEntriesAreKeptAndTheFileIsKeptAsideWhole) {
    // The bad entry sits between two good ones, so the reader must carry on past it. With the
    // parameter 2 the text becomes {"BGMVolume": {"float": 0.25}, "Language": 2, "Nick":
    // {"string": "Ann"}}.
    const std::string document = std::string("{\"BGMVolume\": {\"float\": 0.25}, \"Language\": ") +
                                 GetParam() + ", \"Nick\": {\"string\": \"Ann\"}}";
    testing::WriteRaw(file_, document);
    LogCapture log;
    Preferences preferences(file_);
    EXPECT_EQ(preferences.Keys(), (std::vector<std::string>{"BGMVolume", "Nick"}));
    EXPECT_EQ(preferences.GetFloat("BGMVolume"), 0.25f);
    EXPECT_EQ(preferences.GetString("Nick"), "Ann");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Language\""));

    const auto copies = KeptAside::Copies(file_);
    ASSERT_EQ(copies.size(), 1u);
    // The copy is the complete document and not just the rejected entry, so the bytes of
    // "Language" can still be recovered after the file is rewritten without it.
    EXPECT_EQ(testing::ReadRaw(copies[0]), document);
    EXPECT_EQ(PreferencesModeOf(copies[0]), 0600u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, copies[0].string()));

    // The file now holds the entries that read: the next start neither warns nor keeps another copy.
    log.Clear();
    Preferences restarted(file_);
    EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"BGMVolume", "Nick"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(KeptAside::Copies(file_).size(), 1u);
}

// An entry must be an object with one known type name and a fitting value. 99999999999 is above
// the int maximum of 2147483647, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if
// it were cut to 32 bits. Two types in one entry, an unknown type name and an empty object are
// refused as well.
INSTANTIATE_TEST_SUITE_P(Entries, BadEntryPreferencesTest,
                         ::testing::Values("2", "{\"int\": \"2\"}", "{\"int\": 2, \"float\": 1.0}",
                                           "{\"int\": 99999999999}", "{\"int\": 18446744073709551615}",
                                           "{\"double\": 2}", "{}", "[1]", "null"));

TEST_F(PreferencesTest, EachBadFileGetsItsOwnAsideName) {
    // Opening the store is enough to set the bad file aside; no value has to be set.
    testing::WriteRaw(file_, "first bad");
    { Preferences preferences(file_); }
    testing::WriteRaw(file_, "second bad");
    { Preferences preferences(file_); }
    const auto copies = KeptAside::Copies(file_);
    ASSERT_EQ(copies.size(), 2u);
    // The copies are listed oldest first, and the second did not replace the first although both
    // come from the same path.
    EXPECT_EQ(testing::ReadRaw(copies[0]), "first bad");
    EXPECT_EQ(testing::ReadRaw(copies[1]), "second bad");
}

// Zero bytes are not valid JSON, yet they count as a store without values and not as a damaged
// file.
TEST_F(PreferencesTest, EmptyFileIsAnEmptyStoreWithoutWarning) {
    testing::WriteRaw(file_, "");
    LogCapture log;
    Preferences preferences(file_);
    EXPECT_TRUE(preferences.Keys().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PreferencesTest, DeviceStoreLivesInTheDataFolderAndFollowsIt) {
    DataFolder::SetOverride(folder_ / "one");
    Preferences::Device().SetInt("where", 1);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "one" / Preferences::FileName));
    DataFolder::SetOverride(folder_ / "two");
    // Device looks up the folder at the call, so after the switch it answers from a different
    // file. Going back to "one" finds the value 1 again.
    EXPECT_FALSE(Preferences::Device().HasKey("where"));
    DataFolder::SetOverride(folder_ / "one");
    EXPECT_EQ(Preferences::Device().GetInt("where"), 1);
    // The override would otherwise stay in force for later tests in the same process.
    DataFolder::ClearOverride();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Adds controlled failures of file operations to the basic fixture.
class PreferencesWriteTest : public PreferencesTest {
protected:
    // The hook and the health list outlive a test. Clearing them here also covers a test that an
    // ASSERT ended early.
    void TearDown() override {
        TextFile::SetFault(nullptr);
        StoreHealth::Clear();
    }
    // Operations of `operation` on the preference file fail with `error` (0: they work again).
    void Fail(TextFile::Operation operation, int error) {
        // The path is copied into the hook, so the hook does not reach back into the fixture.
        // Operations on other paths get 0 and go through.
        TextFile::SetFault([=, file = file_](TextFile::Operation op, const std::filesystem::path& path) {
            return op == operation && path == file ? error : 0;
        });
    }
};

TEST_F(PreferencesWriteTest, AFailedWriteIsReportedAndTheNextChangeTriesAgain) {
    Preferences preferences(file_);
    Fail(TextFile::Operation::Write, ENOSPC);
    // The write fails but the value stays in memory, which is what lets the later change store it.
    preferences.SetInt("a", 1);
    EXPECT_FALSE(preferences.LastWriteSucceeded());
    ASSERT_EQ(StoreHealth::Failing().size(), 1u);
    EXPECT_EQ(StoreHealth::Failing()[0].document, file_);
    EXPECT_EQ(StoreHealth::Failing()[0].errorNumber, ENOSPC);

    TextFile::SetFault(nullptr);
    // A change writes the whole store, so this one brings "a" to disk together with "b" and ends
    // the failure.
    preferences.SetInt("b", 2);
    EXPECT_TRUE(preferences.LastWriteSucceeded());
    EXPECT_FALSE(StoreHealth::AnyFailing());
    Preferences restarted(file_);
    EXPECT_EQ(restarted.GetInt("a"), 1);
    EXPECT_EQ(restarted.GetInt("b"), 2);
}

// A file that did not read and could not be moved aside stays as it is until it can be.
TEST_F(PreferencesWriteTest, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    // The first content cannot be read at all; the second has a good entry beside a bad one. Both
    // must survive while no copy can be made.
    for (const char* stored :
         {"not a preferences document", R"({"Language": {"int": 2}, "Bad": {"int": "x"}})"}) {
        SCOPED_TRACE(stored);
        testing::WriteRaw(file_, stored);
        // Neither renamed nor copied: the copies are written next to it.
        TextFile::SetFault([file = file_](TextFile::Operation op, const std::filesystem::path& path) {
            // Reads still work, so the store does see the bad content; other operations in that
            // folder fail as on a read-only file system.
            return op != TextFile::Operation::Read && path.parent_path() == file.parent_path() ? EROFS : 0;
        });
        Preferences preferences(file_);
        // Takes the place of the broad hook above. Now moving the file itself is what fails, and
        // the change must still be refused with the stored bytes left in place.
        Fail(TextFile::Operation::Move, EROFS);
        preferences.SetInt("fresh", 1);
        EXPECT_FALSE(preferences.LastWriteSucceeded());
        EXPECT_TRUE(StoreHealth::AnyFailing());
        EXPECT_EQ(testing::ReadRaw(file_), stored);

        TextFile::SetFault(nullptr);
        // With the faults gone, the next change first gets the old content out of the way and then
        // writes: the newest copy holds the old bytes, the file holds 2.
        preferences.SetInt("fresh", 2);
        EXPECT_TRUE(preferences.LastWriteSucceeded());
        EXPECT_EQ(KeptAside::Newest(file_), stored);
        EXPECT_EQ(Preferences(file_).GetInt("fresh"), 2);
        // Clears the copies so that the next round starts without those of this one.
        for (const auto& copy : KeptAside::Copies(file_))
            std::filesystem::remove(copy);
    }
}

TEST_F(PreferencesWriteTest, TheFileIsTheOwnersOnlyAndAWiderOneIsNarrowed) {
    Preferences(file_).SetInt("a", 1);
    EXPECT_EQ(PreferencesModeOf(file_), 0600u);
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    // Opening alone narrows 0644 to 0600; no value is set between the chmod and the check.
    Preferences reopened(file_);
    EXPECT_EQ(PreferencesModeOf(file_), 0600u);
    EXPECT_EQ(reopened.GetInt("a"), 1);
}

}  // namespace
}  // namespace engine

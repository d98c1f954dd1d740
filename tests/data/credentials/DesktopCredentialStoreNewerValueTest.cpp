// The desktop store over two stores of the test's own: of the keyring and the file the newer value
// counts, a value leaves the file only once the keyring gives it back, and a value goes to the file
// whenever the keyring does not take it. Each case ends with a later start over what was left.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/credentials/CredentialStore.h"
#include "data/credentials/DesktopCredentialStore.h"
#include "engine/base/Log.h"
#include "tests/data/credentials/FakeStampedStore.h"

namespace desktop_newer_value_test {
namespace {

using data_test::FakeStampedState;
using data_test::FakeStampedStore;
using State = StampedEntry::State;

constexpr const char* kEntry = CredentialStore::EmailPasswordEntry;
// The stores' clock stands still at this time, so the stamp of a new write can be compared
// exactly. It is later than the stamps 0 to 400 in the tables and earlier than the 9000 of one
// case.
constexpr int64_t kNow = 5000;

StampedEntry Held(const std::string& value, int64_t stamp) {
    return {State::Held, value, stamp};
}
// A removal is an entry of its own, with a stamp but no value, so its age can be compared with
// that of a value.
StampedEntry Removed(int64_t stamp) {
    return {State::Removed, {}, stamp};
}

// Used for failure messages only.
std::string Describe(const std::optional<StampedEntry>& entry) {
    if (!entry)
        return "nothing";
    switch (entry->state) {
        case State::Held:
            return "\"" + entry->value + "\" of " + std::to_string(entry->stamp);
        case State::Removed:
            return "a removal of " + std::to_string(entry->stamp);
        default:
            return "?";
    }
}

// What the store holds for the entry, looked at from outside.
std::optional<StampedEntry> Holds(const FakeStampedState& state) {
    // Looks into the fake's state and not through a store, so the entry shows even while the store
    // is set not to answer or not to give anything back.
    auto found = state.entries.find(kEntry);
    if (found == state.entries.end())
        return std::nullopt;
    return found->second;
}

// Two missing entries are the same, and a missing one differs from any other. The stamp counts as
// well, so the right value with a new stamp still fails.
bool Same(const std::optional<StampedEntry>& a, const std::optional<StampedEntry>& b) {
    if (!a || !b)
        return !a && !b;
    return a->state == b->state && a->value == b->value && a->stamp == b->stamp;
}

// Owns the state behind both fake stores. Each Start builds a new desktop store over that same
// state, so a second Start finds what the first one left, as after a restart.
class Stores {
public:
    // Only the file is set to keep removals, and it is the only store in which the tables expect
    // one to remain.
    Stores() { file->holdsRemovals = true; }

    // Without an entry the state stays as it is; nothing is erased.
    void Put(const std::shared_ptr<FakeStampedState>& state, const std::optional<StampedEntry>& entry) {
        if (entry)
            state->entries[kEntry] = *entry;
    }
    std::unique_ptr<DesktopCredentialStore> Start() {
        // The keyring comes from a function that may return null and give a reason, which is how a
        // machine without one is played. That function holds this object's address, so the Stores
        // must outlive the store returned here.
        return std::make_unique<DesktopCredentialStore>(
            std::make_unique<FakeStampedStore>(file),
            [this](std::string& reason) -> std::unique_ptr<IStampedCredentialStore> {
                if (!keyringThere) {
                    reason = "no keyring here";
                    return nullptr;
                }
                return std::make_unique<FakeStampedStore>(keyring);
            },
            [] { return kNow; });
    }
    // Everything works again, as at a later start once the trouble is over.
    void Heal() {
        // Ends the trouble but leaves the entries alone, so the next start has to cope with
        // whatever the trouble left behind.
        keyringThere = true;
        keyring->answers = keyring->givesBack = keyring->takesWrites = keyring->erases = true;
        file->answers = file->givesBack = file->takesWrites = file->erases = true;
    }

    std::shared_ptr<FakeStampedState> keyring = std::make_shared<FakeStampedState>();
    std::shared_ptr<FakeStampedState> file = std::make_shared<FakeStampedState>();
    bool keyringThere = true;
};

// ---- What a start reads, and what it leaves in each store.
struct StartCase {
    // Also serves as the test's name, so it has to be unique and made up of letters and digits.
    const char* name;
    std::optional<StampedEntry> keyring;
    std::optional<StampedEntry> file;
    // The keyring's trouble at this start.
    bool keyringAnswers = true;
    // When false, writes still arrive, but reading them back gives nothing.
    bool keyringGivesBack = true;
    // When false, the start gets no keyring at all, which is not the same as one that does not
    // answer.
    bool keyringThere = true;
    std::string read;
    // What each store must hold after the first start; nullopt stands for no entry, not for a
    // check left out.
    std::optional<StampedEntry> keyringAfter;
    std::optional<StampedEntry> fileAfter;
};

// GoogleTest finds this through the argument's type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const StartCase& scene, std::ostream* out) {
    *out << scene.name;
}

class DesktopStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(DesktopStartTest, ReadsTheNewerValueAndLetsTheFileGoOfWhatTheKeyringGivesBack) {
    const StartCase& scene = GetParam();
    Stores stores;
    stores.Put(stores.keyring, scene.keyring);
    stores.Put(stores.file, scene.file);
    // The trouble has to be set before the start, since the read below already meets it.
    stores.keyring->answers = scene.keyringAnswers;
    stores.keyring->givesBack = scene.keyringGivesBack;
    stores.keyringThere = scene.keyringThere;

    engine::LogCapture log;
    // The desktop store lives only for this statement, so the checks below see what a finished run
    // leaves behind. The read is also what moves values between the stores: no other call is made.
    EXPECT_EQ(stores.Start()->Get(kEntry), scene.read);
    EXPECT_TRUE(Same(Holds(*stores.keyring), scene.keyringAfter))
        << "the keyring holds " << Describe(Holds(*stores.keyring)) << ", not "
        << Describe(scene.keyringAfter);
    EXPECT_TRUE(Same(Holds(*stores.file), scene.fileAfter))
        << "the file holds " << Describe(Holds(*stores.file)) << ", not " << Describe(scene.fileAfter);
    for (const char* secret : {"old-pass", "new-pass"})
        EXPECT_FALSE(log.Contains(secret)) << "secrets are never logged";

    // Nothing is lost to a later start once the trouble is over.
    stores.Heal();
    // The same value must come back with both stores working. Where the keyring did not answer, it
    // still has old-pass of 100 and the file new-pass of 200, and this start has to choose the
    // file's.
    EXPECT_EQ(stores.Start()->Get(kEntry), scene.read);
}

// In the first case the file's stamp 200 beats the keyring's 100, so new-pass moves into the
// keyring and leaves the file. It keeps its stamp of 200 and does not get the clock's 5000. Where
// the keyring gives nothing back, it receives the value too, but the file keeps its copy because
// the move could not be confirmed. Values of earlier versions have the stamp 0, and on that tie
// the keyring counts.
INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopStartTest,
    ::testing::Values(
        StartCase{"AFileValueNewerThanTheKeyringsMovesIn", Held("old-pass", 100), Held("new-pass", 200), true,
                  true, true, "new-pass", Held("new-pass", 200), std::nullopt},
        StartCase{"AFileValueOlderThanTheKeyringsLeavesTheFile", Held("new-pass", 300), Held("old-pass", 200),
                  true, true, true, "new-pass", Held("new-pass", 300), std::nullopt},
        StartCase{"AKeyringThatGivesNothingBackLeavesTheFileItsValue", std::nullopt, Held("new-pass", 200),
                  true, false, true, "new-pass", Held("new-pass", 200), Held("new-pass", 200)},
        StartCase{"AKeyringThatDoesNotAnswerLeavesBothAsTheyAre", Held("old-pass", 100),
                  Held("new-pass", 200), false, true, true, "new-pass", Held("old-pass", 100),
                  Held("new-pass", 200)},
        StartCase{"ARemovalNewerThanTheKeyringsValueTakesItAway", Held("old-pass", 100), Removed(200), true,
                  true, true, "", std::nullopt, std::nullopt},
        StartCase{"ARemovalOlderThanTheKeyringsValueLeavesTheFile", Held("new-pass", 300), Removed(200), true,
                  true, true, "new-pass", Held("new-pass", 300), std::nullopt},
        StartCase{"AnEarlierVersionsFileValueMovesIntoAnEmptyKeyring", std::nullopt, Held("old-pass", 0),
                  true, true, true, "old-pass", Held("old-pass", 0), std::nullopt},
        // Earlier versions wrote to the file only what the keyring did not take.
        StartCase{"OfTwoValuesOfEarlierVersionsTheKeyringsCounts", Held("new-pass", 0), Held("old-pass", 0),
                  true, true, true, "new-pass", Held("new-pass", 0), std::nullopt},
        StartCase{"WithoutAKeyringTheFileCounts", std::nullopt, Held("new-pass", 200), true, true, false,
                  "new-pass", std::nullopt, Held("new-pass", 200)}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// ---- A new value, and where it goes.
struct SetCase {
    const char* name;
    std::optional<StampedEntry> keyring;
    bool keyringAnswers = true;
    bool keyringGivesBack = true;
    // Separate from the two flags above: a keyring that refuses writes can still answer with its
    // old value and stamp.
    bool keyringTakesWrites = true;
    bool fileTakesWrites = true;
    // What Set must return: true as soon as one of the stores took the value.
    bool stored = true;
    std::optional<StampedEntry> keyringAfter;
    std::optional<StampedEntry> fileAfter;
    // What a later start reads.
    std::string later;
};

void PrintTo(const SetCase& scene, std::ostream* out) {
    *out << scene.name;
}

class DesktopSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(DesktopSetTest, PutsTheValueWhereTheNextStartReadsIt) {
    const SetCase& scene = GetParam();
    Stores stores;
    stores.Put(stores.keyring, scene.keyring);
    stores.keyring->answers = scene.keyringAnswers;
    stores.keyring->givesBack = scene.keyringGivesBack;
    stores.keyring->takesWrites = scene.keyringTakesWrites;
    stores.file->takesWrites = scene.fileTakesWrites;

    engine::LogCapture log;
    // The value is set without a read before it, so Set has to find the keyring's old stamp by
    // itself.
    EXPECT_EQ(stores.Start()->Set(kEntry, "new-pass"), scene.stored);
    EXPECT_TRUE(Same(Holds(*stores.keyring), scene.keyringAfter))
        << "the keyring holds " << Describe(Holds(*stores.keyring)) << ", not "
        << Describe(scene.keyringAfter);
    EXPECT_TRUE(Same(Holds(*stores.file), scene.fileAfter))
        << "the file holds " << Describe(Holds(*stores.file)) << ", not " << Describe(scene.fileAfter);
    EXPECT_FALSE(log.Contains("new-pass")) << "secrets are never logged";

    stores.Heal();
    EXPECT_EQ(stores.Start()->Get(kEntry), scene.later);
    // The first start may move the value from the file into the keyring; the second one shows that
    // it survived the move.
    EXPECT_EQ(stores.Start()->Get(kEntry), scene.later) << "and the start after it";
}

// Stamps decide which value a later start reads. Where the keyring does not answer, the file's
// 5000 beats the keyring's 100. Where the keyring holds 9000 and refuses the write, the clock's
// 5000 would lose to old-pass, so the new value gets 9000 + 1 = 9001. Where neither store takes
// the value, Set returns false and old-pass stays in force.
INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopSetTest,
    ::testing::Values(
        SetCase{"AKeyringThatAnswersTakesIt", Held("old-pass", 100), true, true, true, true, true,
                Held("new-pass", kNow), std::nullopt, "new-pass"},
        SetCase{"AKeyringThatGivesNothingBackLeavesItInTheFile", Held("old-pass", 100), true, false, true,
                true, true, Held("new-pass", kNow), Held("new-pass", kNow), "new-pass"},
        SetCase{"AKeyringThatDoesNotAnswerLeavesItInTheFile", Held("old-pass", 100), false, true, true, true,
                true, Held("old-pass", 100), Held("new-pass", kNow), "new-pass"},
        // The clock says 5000, the keyring's value 9000: the value the file takes is still the newer.
        SetCase{"AClockBehindTheKeyringsValueStillWritesTheNewerOne", Held("old-pass", 9000), true, true,
                false, true, true, Held("old-pass", 9000), Held("new-pass", 9001), "new-pass"},
        SetCase{"NeitherStoreTakingItSaysSo", Held("old-pass", 100), false, true, true, false, false,
                Held("old-pass", 100), std::nullopt, "old-pass"}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// ---- A removal, and whether it says it removed everything.
struct RemoveCase {
    const char* name;
    std::optional<StampedEntry> keyring;
    std::optional<StampedEntry> file;
    bool keyringAnswers = true;
    bool keyringThere = true;
    // When false, the file cannot let go of its entry.
    bool fileErases = true;
    // What Remove must return. A keyring that does not answer makes it false even though the file
    // notes the removal, while a missing keyring does not.
    bool removed = true;
    std::optional<StampedEntry> fileAfter;
    // What a later start reads: nothing, unless the removal said it could not.
    std::string later;
};

void PrintTo(const RemoveCase& scene, std::ostream* out) {
    *out << scene.name;
}

class DesktopRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(DesktopRemoveTest, RemovesEverywhereOrSaysSo) {
    const RemoveCase& scene = GetParam();
    Stores stores;
    stores.Put(stores.keyring, scene.keyring);
    stores.Put(stores.file, scene.file);
    stores.keyring->answers = scene.keyringAnswers;
    stores.keyringThere = scene.keyringThere;
    stores.file->erases = scene.fileErases;

    // What the keyring holds is not checked right after this call, only after the later start
    // below.
    EXPECT_EQ(stores.Start()->Remove(kEntry), scene.removed);
    EXPECT_TRUE(Same(Holds(*stores.file), scene.fileAfter))
        << "the file holds " << Describe(Holds(*stores.file)) << ", not " << Describe(scene.fileAfter);

    stores.Heal();
    EXPECT_EQ(stores.Start()->Get(kEntry), scene.later);
    // Where nothing may be read any more, both stores must be empty after the later start. That
    // includes the removal kept in the file, which has done its work once the keyring's value is
    // gone. Where a value is still read, the stores' contents are not checked again.
    if (scene.later.empty()) {
        EXPECT_FALSE(Holds(*stores.keyring)) << "the keyring holds " << Describe(Holds(*stores.keyring));
        EXPECT_FALSE(Holds(*stores.file)) << "the file holds " << Describe(Holds(*stores.file));
    }
}

// A removal that cannot reach the keyring stays in the file with the stamp 5000. At the later
// start it is newer than the keyring's value of 300, so that value is erased and does not come
// back. In the last case the file keeps new-pass of 400, so Remove returns false and the later
// start still reads it.
INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopRemoveTest,
    ::testing::Values(RemoveCase{"BothStoresLetGo", Held("old-pass", 300), Held("older-pass", 100), true,
                                 true, true, true, std::nullopt, ""},
                      RemoveCase{"AKeyringThatDoesNotAnswerHasItsRemovalKeptInTheFile", Held("old-pass", 300),
                                 std::nullopt, false, true, true, false, Removed(kNow), ""},
                      RemoveCase{"WithoutAKeyringTheFileKeepsTheRemovalForALaterKeyring",
                                 Held("old-pass", 300), Held("old-pass", 400), true, false, true, true,
                                 Removed(kNow), ""},
                      RemoveCase{"AFileThatKeepsItsValueSaysSo", Held("old-pass", 300), Held("new-pass", 400),
                                 true, true, false, false, Held("new-pass", 400), "new-pass"}),
    [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop_newer_value_test

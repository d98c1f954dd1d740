/*
 * Tests the analytics facade twice over: against a recording service that keeps events in memory,
 * and against the desktop service that writes them to a file. The facade sends nothing until the
 * service's initialisation and its consent check have both succeeded, and frames must be stepped
 * for that to take effect. With the recording service the tests check event names, parameter
 * order, log lines and how often a process is reported. With the desktop service they check the
 * JSON lines, the file's permissions, the change to a new file when it is full and what happens
 * when a pipe stands in its place.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/base/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/text/DateTime.h"
#include "engine/text/JsonCodec.h"
#include "engine/text/JsonText.h"
#include "ui/analytics/AnalyticsManager.h"
#include "ui/analytics/DesktopAnalyticsService.h"
#include "ui/analytics/IAnalyticsService.h"

namespace {

// An event as the service received it, with its own copy of the parameters in the order they were
// sent.
struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;
};

// Records the events; the initialisation completes when the test says so.
class RecordingAnalyticsService : public IAnalyticsService {
public:
    // Stays open until a test calls SetResult, so a test can act while the initialisation is still
    // under way.
    engine::TaskCompletionSource<void> initialized;
    bool consentDeclined = false;
    std::vector<RecordedEvent> events;

    engine::Task<void> InitializeAsync() override { return initialized.Task(); }
    engine::Task<std::vector<std::string>> CheckForRequiredConsents() override {
        // Refusal is told by an exception, not by the list. The entry returned below does not hold
        // anything up: the manager becomes initialised although the list is not empty.
        if (consentDeclined)
            throw std::runtime_error("consent declined");
        co_return std::vector<std::string>{"unused"};
    }
    void CustomData(const std::string& eventName, const AnalyticsParameters& parameters) override {
        events.push_back({eventName, parameters});
    }
};

class AnalyticsTest : public engine::HeadlessFixture {
protected:
    // The manager is static, so it is reset before the service is set. The local offset is forced
    // to zero so that the results do not depend on the time zone of the machine.
    void SetUp() override {
        HeadlessFixture::SetUp();
        AnalyticsManager::Reset();
        engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::Zero());
        service = std::make_shared<RecordingAnalyticsService>();
        AnalyticsManager::SetService(service);
    }
    void TearDown() override {
        AnalyticsManager::Reset();
        // Several tests freeze the clock, so the real one is put back for the tests that follow.
        engine::DateTime::ResetClock();
        HeadlessFixture::TearDown();
    }
    // Starts the initialisation, completes it, then steps two frames so that the waiting code can
    // run on to the consent check and set the flag.
    void InitializeNow() {
        AnalyticsManager::InitializeAsync();
        service->initialized.SetResult();
        StepFrames(2);
        ASSERT_TRUE(AnalyticsManager::Initialized);
    }
    // Freezes the clock at a time in March 2026. The time is built as UTC, which equals local time
    // here because SetUp forces the offset to zero. The lambda keeps its own copy of the ticks, so
    // it stays valid after this function returns.
    static void SetLocalTime(int day, int hour, int minute) {
        const engine::DateTime time =
            *engine::DateTime::FromParts(2026, 3, day, hour, minute, 0, 0, engine::DateTimeKind::Utc);
        engine::DateTime::SetClock([ticks = time.Ticks()] { return ticks; });
    }
    // Counts the InProcess events for one process, whose name is the first parameter. Events with
    // other names are passed over before their parameters are read.
    size_t InProcessCount(const std::string& process) const {
        size_t count = 0;
        for (const RecordedEvent& event : service->events) {
            if (event.name == "InProcess" && std::get<std::string>(event.parameters.at(0).second) == process)
                ++count;
        }
        return count;
    }

    std::shared_ptr<RecordingAnalyticsService> service;
};

// Events sent too early are dropped, not held back: completing the initialisation later brings
// none of them out.
TEST_F(AnalyticsTest, EventBeforeInitializationIsNeverSent) {
    AnalyticsManager::InitializeAsync();
    StepFrames(2);
    EXPECT_FALSE(AnalyticsManager::Initialized);
    AnalyticsManager::AnalyticsResultSong(1, 2, 3);
    AnalyticsManager::AnalyticsInProcess("Lobby");
    service->initialized.SetResult();
    StepFrames(2);
    EXPECT_TRUE(AnalyticsManager::Initialized);
    EXPECT_TRUE(Log().Contains("AnalyticsInitialized"));
    EXPECT_TRUE(service->events.empty());
    // Lobby was not recorded either: it is sent now.
    AnalyticsManager::AnalyticsInProcess("Lobby");
    EXPECT_EQ(InProcessCount("Lobby"), 1u);
}

// The initialisation itself succeeds here and the consent check fails, which is enough to keep
// every event from being sent.
TEST_F(AnalyticsTest, FailedConsentCheckLeavesAnalyticsOff) {
    service->consentDeclined = true;
    AnalyticsManager::InitializeAsync();
    service->initialized.SetResult();
    StepFrames(2);
    EXPECT_FALSE(AnalyticsManager::Initialized);
    AnalyticsManager::AnalyticsIAP_exchange(5);
    EXPECT_TRUE(service->events.empty());
}

// A repeated process is sent once, and each process is tracked on its own, so Store is not held
// back by Lobby. This event writes no upload line to the log, unlike the ones in the event table
// below.
TEST_F(AnalyticsTest, ProcessIsSentOncePerWindow) {
    InitializeNow();
    SetLocalTime(1, 8, 0);
    AnalyticsManager::AnalyticsInProcess("Lobby");
    AnalyticsManager::AnalyticsInProcess("Lobby");
    AnalyticsManager::AnalyticsInProcess("Store");
    EXPECT_EQ(InProcessCount("Lobby"), 1u);
    EXPECT_EQ(InProcessCount("Store"), 1u);
    EXPECT_FALSE(Log().Contains("統計上傳: InProcess"));
}

// The time of a second Lobby report and the total number of Lobby events expected, counting the
// first one at 08:00 on day 1.
struct WindowCase {
    const char* name;
    int day;
    int hour;
    int minute;
    size_t lobbyEvents;
};

class AnalyticsWindowTest : public AnalyticsTest, public ::testing::WithParamInterface<WindowCase> {};

// Measured from 08:00 on day 1 the spans are 13:00, 12:59, 1 day 1:30 and 1 day 13:00. Without the
// days their hours are 13, 12, 1 and 13, and the process is sent again just where that number is
// 13. So a report more than a day later can still be held back.
INSTANTIATE_TEST_SUITE_P(Times, AnalyticsWindowTest,
                         ::testing::Values(WindowCase{"SameDay2100Clears", 1, 21, 0, 2},
                                           WindowCase{"SameDay2059Keeps", 1, 20, 59, 1},
                                           WindowCase{"NextDay0930Keeps", 2, 9, 30, 1},
                                           WindowCase{"NextDay2100Clears", 2, 21, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AnalyticsWindowTest, WindowEndsByTheHoursComponent) {
    InitializeNow();
    SetLocalTime(1, 8, 0);
    AnalyticsManager::AnalyticsInProcess("Lobby");
    SetLocalTime(GetParam().day, GetParam().hour, GetParam().minute);
    AnalyticsManager::AnalyticsInProcess("Lobby");
    EXPECT_EQ(InProcessCount("Lobby"), GetParam().lobbyEvents);
}

// One facade call with the event and the log line it must produce. The call is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct EventCase {
    const char* name;
    void (*send)();
    std::string event;
    AnalyticsParameters parameters;
    const char* log;
};

class AnalyticsEventTest : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

INSTANTIATE_TEST_SUITE_P(
    Events, AnalyticsEventTest,
    ::testing::Values(
        EventCase{"SingingMode",
                  [] { AnalyticsManager::AnalyticsSingingMode(12, 3, 1.5f, 4.0f, 2); },
                  "SingingMode",
                  {{"SongID", 12}, {"Diff", 3}, {"SpeedLv", 1.5f}, {"FallingSpeed", 4.0f}, {"SEID", 2}},
                  "統計上傳: SingingMode"},
        EventCase{"ResultSong",
                  [] { AnalyticsManager::AnalyticsResultSong(12, 3, 987654); },
                  "ResultSong",
                  {{"SongID", 12}, {"Diff", 3}, {"Score", 987654}},
                  "統計上傳: Result"},
        EventCase{"IAP",
                  [] {
                      // The two enumerators arrive in the event as their names, as text, and the
                      // number is sent as Coin.
                      AnalyticsManager::AnalyticsIAP("pack_01", AnalyticsManager::IAPType::songPack,
                                                     AnalyticsManager::CurrencyType::us, 300);
                  },
                  "IAP",
                  {{"IAPID", std::string("pack_01")},
                   {"IAPType", std::string("songPack")},
                   {"Currency", std::string("us")},
                   {"Coin", 300}},
                  "統計上傳: IAP"},
        EventCase{"Exchange",
                  [] { AnalyticsManager::AnalyticsIAP_exchange(7); },
                  "IAP",
                  {{"IAPID", std::string("exchange")},
                   {"IAPType", std::string("exchange")},
                   {"Currency", std::string("gem")},
                   {"Coin", 7}},
                  "統計上傳: IAP"},
        EventCase{"ExchangeGemWhite",
                  [] { AnalyticsManager::AnalyticsIAP_exchange_GemWhite(8); },
                  "IAP",
                  {{"IAPID", std::string("exchange_gemWhite")},
                   {"IAPType", std::string("exchange")},
                   {"Currency", std::string("gemWhite")},
                   {"Coin", 8}},
                  "統計上傳: IAP"},
        EventCase{"ExchangeMusicCoin",
                  [] { AnalyticsManager::AnalyticsIAP_exchange_musicCoin(50); },
                  "IAP",
                  {{"IAPID", std::string("exchange_musicCoin")},
                   {"IAPType", std::string("exchange")},
                   {"Currency", std::string("gem")},
                   {"Coin", 50}},
                  "統計上傳: IAP"},
        EventCase{"ExchangeMoney",
                  [] { AnalyticsManager::AnalyticsIAP_exchange_money(9); },
                  "IAP",
                  {{"IAPID", std::string("exchange_money")},
                   {"IAPType", std::string("exchange")},
                   {"Currency", std::string("gem")},
                   {"Coin", 9}},
                  "統計上傳: IAP"},
        EventCase{"ExchangeMoonstone",
                  [] { AnalyticsManager::AnalyticsIAP_exchange_moonstone(10); },
                  "IAP",
                  {{"IAPID", std::string("exchange_moonstone")},
                   {"IAPType", std::string("exchange")},
                   {"Currency", std::string("gem")},
                   {"Coin", 10}},
                  "統計上傳: IAP"}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes the same call twice. Before initialisation it must neither send nor log, so the log line
// stands for an event that really went out; afterwards there is exactly one event, and its
// parameters must match in order as well as in value.
TEST_P(AnalyticsEventTest, SendsTheParametersInOrderThenLogs) {
    GetParam().send();
    EXPECT_TRUE(service->events.empty());
    EXPECT_FALSE(Log().Contains(GetParam().log));
    InitializeNow();
    GetParam().send();
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events[0].name, GetParam().event);
    EXPECT_EQ(service->events[0].parameters, GetParam().parameters);
    EXPECT_TRUE(Log().Contains(GetParam().log));
}

// These names are sent as parameter values, so a changed name would change the recorded data and
// not just the code.
TEST_F(AnalyticsTest, EnumerationNames) {
    EXPECT_EQ(AnalyticsManager::Name(AnalyticsManager::IAPType::map), "map");
    EXPECT_EQ(AnalyticsManager::Name(AnalyticsManager::IAPType::songChart), "songChart");
    EXPECT_EQ(AnalyticsManager::Name(AnalyticsManager::CurrencyType::musicCoin), "musicCoin");
    EXPECT_EQ(AnalyticsManager::Name(AnalyticsManager::CurrencyType::moonstone), "moonstone");
}

// The fixture's default platform does not count as a phone, so the first call is dropped although
// analytics is initialised. After the switch to a phone the same call goes through, which shows
// that the platform is looked at on each call.
TEST_F(AnalyticsTest, TrackerSendsOnlyOnPhones) {
    InitializeNow();
    AnalyticsManager::AnalyticsTracker("Custom", {{"k", 1}});
    EXPECT_TRUE(service->events.empty());
    engine::Platform::SetKind(engine::PlatformKind::IPhone);
    AnalyticsManager::AnalyticsTracker("Custom", {{"k", 1}});
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events[0].name, "Custom");
}

// The desktop service, with its file in the test's data folder.
class DesktopAnalyticsTest : public engine::HeadlessFixture {
protected:
    // The file and the stored consent are removed first, so what an earlier run left behind cannot
    // change the result.
    void SetUp() override {
        HeadlessFixture::SetUp();
        AnalyticsManager::Reset();
        engine::TextFile::Delete(DesktopAnalyticsService::FilePath());
        PreferenceSystem::Store().DeleteKey(DesktopAnalyticsService::ConsentKey);
        AnalyticsManager::SetService(std::make_shared<DesktopAnalyticsService>());
    }
    // The stored consent is deleted as well as the file, or a refusal saved by one test would
    // reach the next one.
    void TearDown() override {
        AnalyticsManager::Reset();
        PreferenceSystem::Store().DeleteKey(DesktopAnalyticsService::ConsentKey);
        engine::TextFile::Delete(DesktopAnalyticsService::FilePath());
        engine::DateTime::ResetClock();
        HeadlessFixture::TearDown();
    }
    // Splits the file into lines; a missing file counts as empty and gives none. The text "a\nb\n"
    // gives two lines, as the line break at the end does not start a third. If the last line has
    // no break, substr takes the rest of the text and the start moves to the end, which ends the
    // loop.
    static std::vector<std::string> FileLines() {
        std::vector<std::string> lines;
        const std::string text = engine::TextFile::ReadText(DesktopAnalyticsService::FilePath()).value_or("");
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
};

TEST_F(DesktopAnalyticsTest, EventsBecomeJsonLinesInOrder) {
    const engine::DateTime now =
        *engine::DateTime::FromParts(2026, 5, 4, 3, 2, 1, 0, engine::DateTimeKind::Utc);
    // A frozen clock makes the time text known in advance, so the first line can be compared as a
    // whole.
    engine::DateTime::SetClock([ticks = now.Ticks()] { return ticks; });
    AnalyticsManager::InitializeAsync();
    StepFrames(2);
    ASSERT_TRUE(AnalyticsManager::Initialized);
    AnalyticsManager::AnalyticsSingingMode(5, 2, 0.1f, 3.0f, 1);
    AnalyticsManager::AnalyticsIAP_exchange_musicCoin(50);
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // The exact text also fixes how numbers are written: 0.1f as 0.1 without the extra digits of a
    // float widened to double, 3.0f with its fraction, and whole numbers without one.
    EXPECT_EQ(
        lines[0],
        R"({"event":"SingingMode","params":{"SongID":5,"Diff":2,"SpeedLv":0.1,"FallingSpeed":3.0,"SEID":1},)"
        R"("time":"2026-05-04T03:02:01Z"})");
    auto second = engine::JsonText::Parse(lines[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["event"], "IAP");
    std::vector<std::string> keys;
    // The keys must come out in the order they were sent. Sorted keys would begin with Coin, so
    // this fails if the order is lost in writing or in parsing.
    for (const auto& [key, value] : (*second)["params"].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"IAPID", "IAPType", "Currency", "Coin"}));
    EXPECT_EQ((*second)["params"]["Coin"], 50);
}

TEST_F(DesktopAnalyticsTest, DeclinedConsentWritesNothing) {
    // The answer is stored before InitializeAsync, because the consent check reads it during the
    // initialisation.
    PreferenceSystem::SetBool(DesktopAnalyticsService::ConsentKey, false);
    AnalyticsManager::InitializeAsync();
    StepFrames(2);
    EXPECT_FALSE(AnalyticsManager::Initialized);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "consent"));
    AnalyticsManager::AnalyticsInProcess("Lobby");
    AnalyticsManager::AnalyticsResultSong(1, 1, 1);
    // Declining must not even leave an empty file behind.
    EXPECT_FALSE(engine::TextFile::Exists(DesktopAnalyticsService::FilePath()));
    // The service itself refuses to write before its consent check passed.
    DesktopAnalyticsService direct;
    // Calls the service without the manager in front of it, so the manager's own check cannot be
    // what stops the write.
    direct.CustomData("IAP", {{"Coin", 1}});
    EXPECT_FALSE(engine::TextFile::Exists(DesktopAnalyticsService::FilePath()));
}

}  // namespace

namespace {

// Returns the permission bits without the file type. stat follows symbolic links. If it fails, the
// failure is noted and the result is 0, because the structure starts out zeroed.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// Starts each test with an initialised desktop service, no events file and no older file.
class DesktopAnalyticsFileTest : public DesktopAnalyticsTest {
protected:
    void SetUp() override {
        DesktopAnalyticsTest::SetUp();
        std::filesystem::path older = DesktopAnalyticsService::FilePath();
        // The += operator adds the suffix to the file name itself, where /= would make it a name
        // inside a folder.
        older += DesktopAnalyticsService::OlderSuffix;
        older_ = older;
        std::filesystem::remove(older_);
        AnalyticsManager::InitializeAsync();
        StepFrames(2);
        ASSERT_TRUE(AnalyticsManager::Initialized);
    }
    void TearDown() override {
        // The older file is this class's own addition, which the base class does not delete.
        std::filesystem::remove(older_);
        DesktopAnalyticsTest::TearDown();
    }
    std::filesystem::path older_;
};

TEST_F(DesktopAnalyticsFileTest, TheEventsAreTheOwnersOnlyWhateverTheFileCreationMask) {
    // With a mask of 0 the system takes no permission bits away, so 0600 can come only from the
    // service itself. The mask belongs to the whole process, so it is put back right after the
    // event and before any check can end the test.
    const mode_t mask = ::umask(0);
    AnalyticsManager::AnalyticsInProcess("Lobby");
    ::umask(mask);
    EXPECT_EQ(ModeOf(DesktopAnalyticsService::FilePath()), 0600u);
    // A file from before is narrowed by the next event.
    ASSERT_EQ(::chmod(DesktopAnalyticsService::FilePath().c_str(), 0666), 0);
    // The file was just opened up to 0666, and this event has to bring it back to 0600.
    AnalyticsManager::AnalyticsResultSong(1, 1, 1);
    EXPECT_EQ(ModeOf(DesktopAnalyticsService::FilePath()), 0600u);
    // Narrowing the mode must keep the first event: the file is changed in place, not started
    // again.
    EXPECT_EQ(FileLines().size(), 2u);
}

// A file with a second name is not the game's alone: its mode stays as it is.
TEST_F(DesktopAnalyticsFileTest, AFileWithAnotherNameKeepsItsMode) {
    const std::filesystem::path file = DesktopAnalyticsService::FilePath();
    const std::filesystem::path other = file.parent_path() / "players-own.txt";
    std::filesystem::remove(other);
    engine::TextFile::WriteText(other, "the player's own\n");
    ASSERT_EQ(::chmod(other.c_str(), 0644), 0);
    // Both names now lead to the same file, so a change of mode through one would show under the
    // other. The link can be made because SetUp deleted the events file and nothing has been
    // written since.
    std::filesystem::create_hard_link(other, file);
    AnalyticsManager::AnalyticsResultSong(1, 1, 1);
    // Had the mode been narrowed as for the game's own file, it would now be 0600 under both
    // names.
    EXPECT_EQ(ModeOf(other), 0644u);
    EXPECT_EQ(ModeOf(file), 0644u);
    std::filesystem::remove(other);
}

TEST_F(DesktopAnalyticsFileTest, AFullFileMakesWayForTheNewEventsAndTheOneBeforeItGoes) {
    const std::filesystem::path file = DesktopAnalyticsService::FilePath();
    // Gives the older file content that can be told apart from the full file by its size later on.
    engine::TextFile::WriteText(older_, "the oldest events\n");
    engine::TextFile::WriteText(file, "{}\n");
    // Stretches the file to 10 bytes below the limit, less than one event line needs, so the next
    // event cannot fit.
    std::filesystem::resize_file(file, DesktopAnalyticsService::MaxFileBytes - 10);
    AnalyticsManager::AnalyticsResultSong(1, 1, 1);
    // The size shows that the full file took the older one's place whole and that the oldest
    // events are gone. At most two files are kept this way.
    EXPECT_EQ(std::filesystem::file_size(older_), DesktopAnalyticsService::MaxFileBytes - 10);
    // The new file holds the new event alone; nothing is carried over from the full one.
    ASSERT_EQ(FileLines().size(), 1u);
    EXPECT_NE(FileLines()[0].find("ResultSong"), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(file), DesktopAnalyticsService::MaxFileBytes);
}

// The events never wait on a pipe put in the file's place (nor write into one).
TEST_F(DesktopAnalyticsFileTest, APipeInThePlaceOfTheFileGetsNothingAndNeverBlocks) {
    const std::filesystem::path file = DesktopAnalyticsService::FilePath();
    const std::filesystem::path fifo = file.parent_path() / "analytics.fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The pipe sits behind a symbolic link at the events file's path. Opening a pipe for writing
    // normally waits until someone reads from it, and here nobody does.
    std::filesystem::create_symlink(fifo, file);
    DesktopAnalyticsService service;
    // The service refuses to write before its consent check has passed, so without this step the
    // pipe would never be tried.
    engine::Task<std::vector<std::string>> consent = service.CheckForRequiredConsents();
    ASSERT_TRUE(consent.IsCompleted());
    // Runs on another thread so that a blocked write shows up as a time-out instead of hanging the
    // test. The lambda refers to the local service, so the thread has to finish before this
    // function returns.
    auto writing = std::async(std::launch::async, [&service] { service.CustomData("IAP", {{"Coin", 1}}); });
    if (writing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the event waits on the pipe";
        // Opening the reading end lets a waiting writer go on, so the thread can end and the
        // remaining tests can run. O_NONBLOCK makes this open return at once even without a
        // writer.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        // Waits before the reading end is closed, so the writer does not lose its reader halfway
        // through.
        writing.wait();
        if (reader >= 0)
            ::close(reader);
    }
    // Passes on an exception thrown while writing, which would otherwise go unnoticed.
    writing.get();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Analytics: events are not recorded"));
    // Removes the link itself, not the pipe it leads to, so the pipe is removed separately.
    std::filesystem::remove(file);
    std::filesystem::remove(fifo);
}

}  // namespace

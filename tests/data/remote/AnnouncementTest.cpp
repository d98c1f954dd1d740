/*
 * Drives announcements from a published list to sorted pages with their pictures. Publish places
 * JSON text in the remote config, RunInit steps frames until AnnouncementManager::Init completes,
 * and the tests then read the resulting pages. A fake HTTP client supplies the replies, except in
 * one test that runs the desktop client against a local HTTPS server. The clock stands at noon on
 * 10 June 2026, so the edges of a date window can be tested to the second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/localization/LocalizationManager.h"
#include "data/remote/AnnouncementManager.h"
#include "data/remote/DesktopHttpClient.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/base/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/TextFile.h"
#include "tests/data/profile/ProfileFixture.h"
#include "tests/data/remote/FakeHttpClient.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/TestTls.h"

namespace remote_test {
namespace {

class AnnouncementTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // With a zero offset the dates in the entries mean the same moment whatever time zone the
        // machine is in.
        engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::Zero());
        SetNow("2026-06-10T12:00:00");
        http = std::make_shared<FakeHttpClient>();
        AnnouncementManager::SetHttpClient(http);
    }
    // The clock and the platform kind are static engine state that outlives the fixture, so they
    // are put back for the tests that follow.
    void TearDown() override {
        engine::DateTime::ResetClock();
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
        ProfileFixture::TearDown();
    }
    // The text must be a valid date, since the parse result is dereferenced unchecked. The ticks
    // are captured by value, so DateTime stands still while frames are stepped.
    static void SetNow(const char* text) {
        const int64_t ticks = engine::DateTime::Parse(text)->Ticks();
        engine::DateTime::SetClock([ticks] { return ticks; });
    }
    // Builds one "id": {...} member of the list. The extra text is pasted in before the closing
    // brace and therefore has to start with a comma, as in ", \"X\": 1".
    static std::string Entry(int id, const std::string& sdate, int day, int platfrom = 0,
                             const std::string& extra = "") {
        return "\"" + std::to_string(id) + "\": {\"ID\": " + std::to_string(id) +
               ", \"Platfrom\": " + std::to_string(platfrom) + ", \"SDate\": \"" + sdate +
               "\", \"Day\": " + std::to_string(day) + ", \"Title_en\": \"T" + std::to_string(id) + "\"" +
               extra + "}";
    }
    // Adds the outer braces only; callers join several entries with commas themselves.
    void Publish(const std::string& entries) {
        RemoteConfigSyetem::data().Announcement1 = "{" + entries + "}";
    }
    // Returns the ids in page order, so callers check selection and sorting in one comparison. It
    // uses EXPECT because the fatal ASSERT macros cannot stand in a function that returns a value.
    std::vector<int> RunInit() {
        auto init = AnnouncementManager::Init();
        EXPECT_TRUE(StepUntil([&] { return init.IsCompleted(); }));
        EXPECT_TRUE(init.IsSucceeded());
        std::vector<int> ids;
        for (const auto& page : AnnouncementManager::AnnouncementUIDatas)
            ids.push_back(page.ID);
        return ids;
    }
    // An unfinished or failed task gives nullptr just like a picture that was refused, but the
    // unfinished one also fails the test.
    std::shared_ptr<const engine::Sprite> Download(const std::string& url) {
        auto task = AnnouncementManager::DownloadSprite(url);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 1200));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }
    // The image is encoded by way of a file in this test's own folder, because the bytes are
    // wanted as a server would send them.
    std::vector<uint8_t> PngBytes(int width, int height) {
        engine::Image image(width, height, {255, 0, 0, 255});
        const auto file = Folder() / "picture.png";
        EXPECT_TRUE(image.SavePng(file.string()));
        return *engine::TextFile::ReadBytes(file);
    }

    // Shared with the manager, so a test can change the reply after SetUp and read back the
    // requested addresses.
    std::shared_ptr<FakeHttpClient> http;
};

TEST_F(AnnouncementTest, AnEmptyListGivesNoPagesButCompletes) {
    // Publishes "{}", a valid list without entries, which is why IsInit becomes true.
    Publish("");
    EXPECT_TRUE(RunInit().empty());
    EXPECT_FALSE(AnnouncementManager::HasAnnouncement());
    EXPECT_TRUE(AnnouncementManager::IsInit);
}

TEST_F(AnnouncementTest, AMalformedListReadsAsNoneWithoutThrowing) {
    // The text breaks off inside its first entry. Init still succeeds, as RunInit checks, but
    // IsInit stays false, unlike after an empty list.
    RemoteConfigSyetem::data().Announcement1 = "{\"1\": {\"ID\": ";
    EXPECT_TRUE(RunInit().empty());
    EXPECT_FALSE(AnnouncementManager::IsInit) << "a later list may still be read";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "announcement list is unreadable"));
}

TEST_F(AnnouncementTest, PagesAreDueInTheirDateWindowAndSortedByIdHighestFirst) {
    Publish(Entry(3, "2026-01-01T00:00:00", -1) + "," +                  // unlimited since January
            Entry(4, "2026-06-11T00:00:00", -1) + "," +                  // tomorrow
            Entry(10, "2026-06-07T12:00:01", 3) + "," +                  // ends one second from now
            Entry(11, "2026-06-07T12:00:00", 3) + "," +                  // ended just now
            Entry(7, "2026-06-10T12:00:00", 0, 0, ", \"X\": 1") + "," +  // zero days: never due
            Entry(8, "2026-06-10T12:00:00", 1) + "," + "\"bad\": {\"ID\": 1}");
    // The start counts as inside the window and the end does not. Entry 10 runs three days from
    // 12:00:01 on 7 June and has one second left; entry 11 ends exactly now and is out; entry 8
    // starts exactly now and is in. A length of -1 never ends, but entry 4 has yet to start. The
    // "bad" entry is left out without costing the others.
    EXPECT_EQ(RunInit(), (std::vector<int>{10, 8, 3}));
    EXPECT_EQ(AnnouncementManager::AnnouncementUIDatas[0].Titles[AnnouncementUIData::Index_en], "T10");
}

TEST_F(AnnouncementTest, IdsThreeTenSevenEndUpTenSevenThree) {
    Publish(Entry(3, "2026-01-01T00:00:00", -1) + "," + Entry(10, "2026-01-01T00:00:00", -1) + "," +
            Entry(7, "2026-01-01T00:00:00", -1));
    // Ids compare as numbers: sorted as text from the highest down, they would come out as 7, 3,
    // 10.
    EXPECT_EQ(RunInit(), (std::vector<int>{10, 7, 3}));
}

// The ids expected on one platform, listed highest first as the pages are sorted.
struct PlatformCase {
    engine::PlatformKind kind;
    std::vector<int> shown;
};

class AnnouncementPlatformTest : public AnnouncementTest,
                                 public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(AnnouncementPlatformTest, PagesForTheOtherPhoneAreSkipped) {
    engine::Platform::SetKind(GetParam().kind);
    // Platform value 0 is shown everywhere, 1 only on the iPhone, 2 on Android and also on the
    // desktop, and the unknown value 5 nowhere.
    Publish(Entry(1, "2026-01-01T00:00:00", -1, 0) + "," + Entry(2, "2026-01-01T00:00:00", -1, 1) + "," +
            Entry(3, "2026-01-01T00:00:00", -1, 2) + "," + Entry(4, "2026-01-01T00:00:00", -1, 5));
    EXPECT_EQ(RunInit(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnnouncementPlatformTest,
                         ::testing::Values(PlatformCase{engine::PlatformKind::Android, {3, 1}},
                                           PlatformCase{engine::PlatformKind::Desktop, {3, 1}},
                                           PlatformCase{engine::PlatformKind::IPhone, {2, 1}}));

TEST_F(AnnouncementTest, LinksOtherThanHttpOrHttpsAreDropped) {
    Publish(Entry(1, "2026-01-01T00:00:00", -1, 0, ", \"Url\": \"javascript:alert(1)\"") + "," +
            Entry(2, "2026-01-01T00:00:00", -1, 0, ", \"Url\": \"http://example.org/news\""));
    RunInit();
    ASSERT_EQ(AnnouncementManager::AnnouncementUIDatas.size(), 2u);
    // Id 2 sorts ahead of id 1, so the page with the http link comes first. The other page stays
    // in the list and loses only its link.
    EXPECT_EQ(AnnouncementManager::AnnouncementUIDatas[0].Url, "http://example.org/news");
    EXPECT_EQ(AnnouncementManager::AnnouncementUIDatas[1].Url, "");
}

TEST_F(AnnouncementTest, PicturesDownloadInLanguageOrderOverHttpsOnly) {
    http->response.status = 200;
    http->response.body = PngBytes(4, 2);
    Publish(Entry(1, "2026-01-01T00:00:00", -1, 0,
                  ", \"ImgUrl_zhTW\": \"https://cdn.example.org/a.png\", \"ImgUrl_zhCN\": "
                  "\"http://cdn.example.org/b.png\","
                  " \"ImgUrl_ja\": \"https://cdn.example.org/d.png\""));
    RunInit();
    // The plain http address never reaches the client, and the rest are requested in slot order: 0
    // for zhTW, 1 for zhCN, 2 for en and 3 for ja.
    EXPECT_EQ(http->urls,
              (std::vector<std::string>{"https://cdn.example.org/a.png", "https://cdn.example.org/d.png"}));
    const auto& page = AnnouncementManager::AnnouncementUIDatas.at(0);
    ASSERT_NE(page.SpritesImg[0], nullptr);
    EXPECT_EQ(page.SpritesImg[0]->PixelSize().x, 4.0f);
    EXPECT_EQ(page.SpritesImg[0]->Pivot().x, 0.5f);
    EXPECT_EQ(page.SpritesImg[1], nullptr) << "http is refused without a request";
    // The entry names no English picture, so slot 2 stays empty while slot 3 is still filled: a
    // gap does not shift later languages.
    EXPECT_EQ(page.SpritesImg[2], nullptr);
    EXPECT_NE(page.SpritesImg[3], nullptr);
    // The size limit travels with the request, so the client knows it before the reply arrives.
    EXPECT_EQ(http->limits.at(0).maxBytes, AnnouncementManager::MaxPictureBytes);
}

// One reply that must yield no picture; the first field is only printed when the check fails.
struct RefusedReply {
    const char* why;
    bool connectionError;
    int status;
    size_t bodyBytes;
    bool truncated;
};

class RefusedDownloadTest : public AnnouncementTest, public ::testing::WithParamInterface<RefusedReply> {};

TEST_P(RefusedDownloadTest, FailedOrOversizedRepliesGiveNoPicture) {
    const RefusedReply reply = GetParam();
    http->response.connectionError = reply.connectionError;
    http->response.status = reply.status;
    // A body of repeated 7s is not a PNG. The "no picture" row depends on that, being otherwise a
    // complete reply with status 200.
    http->response.body.assign(reply.bodyBytes, 7);
    http->response.truncated = reply.truncated;
    EXPECT_EQ(Download("https://cdn.example.org/p.png"), nullptr) << reply.why;
}

INSTANTIATE_TEST_SUITE_P(Replies, RefusedDownloadTest,
                         ::testing::Values(RefusedReply{"offline", true, 0, 0, false},
                                           RefusedReply{"not found", false, 404, 10, false},
                                           RefusedReply{"too large", false, 200,
                                                        AnnouncementManager::MaxPictureBytes + 1, false},
                                           RefusedReply{"cut off at the limit", false, 200, 16, true},
                                           RefusedReply{"no picture", false, 200, 16, false}));

TEST_F(AnnouncementTest, ADownloadThatNeverAnswersEndsAfterTheTimeOut) {
    http->hang = true;
    auto task = AnnouncementManager::DownloadSprite("https://cdn.example.org/slow.png");
    // Half the limit must leave the task waiting. The next step brings the total to one and a half
    // times the limit, well past the end.
    StepSeconds(AnnouncementManager::DownloadTimeoutSeconds / 2);
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(AnnouncementManager::DownloadTimeoutSeconds);
    // A time-out ends the task normally with a null picture and a warning, not as a failed task.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "timed out"));
}

TEST_F(AnnouncementTest, PicturesComeThroughTheDesktopClientFromAnHttpsServer) {
    using Server = net_test::LoopbackHttpServer;
    net_test::TestTls tls;
    const std::vector<uint8_t> png = PngBytes(4, 2);
    // The handler refers to png and the server is given a pointer to tls, so both are declared
    // first and outlive the server.
    Server server(
        [&](const std::string& target) {
            return target == "/a.png" ? Server::Respond(200, std::string(png.begin(), png.end()))
                                      : Server::Respond(404, "no such picture");
        },
        "127.0.0.1", &tls);
    // Replaces the fake from SetUp with the real client, which is told to trust the certificate of
    // this test's server.
    AnnouncementManager::SetHttpClient(
        std::make_shared<DesktopHttpClient>(engine::HttpClient::Trust{tls.CertificatePem()}));
    Publish(Entry(1, "2026-01-01T00:00:00", -1, 0,
                  ", \"ImgUrl_zhTW\": \"" + server.Url("/a.png") + "\", \"ImgUrl_en\": \"" +
                      server.Url("/missing.png") + "\""));

    // Short frames with a pause each, so the real transfer finishes well within the download time-out.
    SetFrameDelta(0.001);
    auto init = AnnouncementManager::Init();
    // Measured on the steady clock because DateTime is frozen in this fixture; a transfer that
    // hangs ends the loop after 30 real seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!init.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        StepFrame();
        // Each frame advances engine time by a millisecond, and the pause takes at least as long
        // in real time, so the download time-out cannot run ahead of the transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(init.IsSucceeded());
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/a.png", "/missing.png"}));
    const auto& page = AnnouncementManager::AnnouncementUIDatas.at(0);
    ASSERT_NE(page.SpritesImg[0], nullptr);
    EXPECT_EQ(page.SpritesImg[0]->PixelSize().x, 4.0f);
    // The 404 leaves only the English slot empty; Init succeeds and the zhTW picture is kept.
    EXPECT_EQ(page.SpritesImg[2], nullptr);
}

TEST_F(AnnouncementTest, TheLanguageIndexFollowsTheGameLanguage) {
    // The indexes match the picture and title slots. Plain Chinese shares slot 0 with Traditional,
    // and a language without a slot falls back to English, 2.
    const std::pair<SystemLanguage, int> cases[] = {
        {SystemLanguage::ChineseTraditional, 0}, {SystemLanguage::Chinese, 0},
        {SystemLanguage::ChineseSimplified, 1},  {SystemLanguage::English, 2},
        {SystemLanguage::Japanese, 3},           {SystemLanguage::Other, 2}};
    for (const auto& [language, index] : cases) {
        LocalizationManager::LanguageSet(language);
        EXPECT_EQ(AnnouncementUIData::NowLanguageIndex(), index) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace remote_test

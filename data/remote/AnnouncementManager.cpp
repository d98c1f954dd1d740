/*
 * Turns the remote configuration's announcement list into pages ready for display. Init parses the
 * list, drops entries that are not due or not for this platform, downloads up to one picture per
 * language and sorts the finished pages by ID. A bad entry or a failed picture costs only itself:
 * the entry is skipped, or the page goes without that picture. The pages, the flags and the HTTP
 * client are static state that Reset clears.
 */
#include "data/remote/AnnouncementManager.h"

#include <exception>
#include <optional>

#include "core/base/SingletonReset.h"
#include "core/util/CommonMethod.h"
#include "data/remote/OfflineHttpClient.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/text/JsonCodec.h"
#include "engine/text/JsonText.h"

namespace {

std::shared_ptr<IHttpClient>& ClientSlot() {
    static std::shared_ptr<IHttpClient> slot;
    return slot;
}

bool IsHttps(const std::string& url) {
    return url.size() > 8 && url.compare(0, 8, "https://") == 0;
}

// Without an installed render device, pictures are loaded through a null device, created on first
// need and kept until the program ends.
engine::RenderDevice& PictureDevice() {
    if (engine::RenderDevice* installed = engine::SceneRenderer::Device())
        return *installed;
    static engine::NullRenderDevice fallback;
    return fallback;
}

}  // namespace

// The static's initialiser runs once per process, so repeated calls register a single reset
// callback.
void AnnouncementManager::EnsureResetHook() {
    static const bool registered = [] {
        SingletonReset::Register([] { AnnouncementManager::Reset(); });
        return true;
    }();
    (void)registered;
}

void AnnouncementManager::Reset() {
    AnnouncementUIDatas.clear();
    IsFirstShow = false;
    IsInit = false;
    ClientSlot().reset();
}

// Falls back to the offline client when none was set or a reset dropped it; that fallback then
// stays in the slot until SetHttpClient replaces it.
IHttpClient& AnnouncementManager::HttpClient() {
    EnsureResetHook();
    auto& slot = ClientSlot();
    if (!slot)
        slot = std::make_shared<OfflineHttpClient>();
    return *slot;
}

void AnnouncementManager::SetHttpClient(std::shared_ptr<IHttpClient> client) {
    EnsureResetHook();
    ClientSlot() = std::move(client);
}

// Expects an object keyed by announcement ID. No value means the text as a whole was unreadable,
// while "{}" gives an empty list, which Init treats as success.
std::optional<std::vector<AnnouncementData>> AnnouncementManager::ParseList(const std::string& listJson) {
    std::string error;
    auto json = engine::JsonText::Parse(listJson, &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning("AnnouncementManager: the announcement list is unreadable" +
                             (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    std::vector<AnnouncementData> entries;
    for (auto it = json->begin(); it != json->end(); ++it) {
        auto id = engine::json_detail::JsonKey<int>::FromText(it.key());
        if (!id) {
            engine::Log::Warning("AnnouncementManager: skipped the entry " + it.key() + ": not a number");
            continue;
        }
        AnnouncementData entry;
        engine::JsonReadContext context;
        engine::JsonText::FromJson(it.value(), entry, context);
        // One field that does not read drops the whole entry, so no half-filled page is shown; the
        // other entries still go through.
        if (!it.value().is_object() || !context.Problems().empty()) {
            engine::Log::Warning("AnnouncementManager: skipped the unreadable entry " + it.key());
            continue;
        }
        // The key wins over an ID inside the entry: key "7" holding ID 3 becomes 7.
        entry.ID = *id;
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool AnnouncementManager::IsDue(const AnnouncementData& entry) {
    // A time without offset is a local clock time, compared with the device's local clock.
    const engine::DateTime start =
        entry.SDate.Kind() == engine::DateTimeKind::Utc ? entry.SDate.ToLocalTime() : entry.SDate;
    const engine::DateTime now = engine::DateTime::Now();
    if (now < start)
        return false;
    // The end is exclusive: a start of 1 May 00:00 with Day 3 shows until just before 4 May 00:00,
    // and Day 0 is never due.
    return entry.Day == Day_Unlimit || now < start.AddDays(entry.Day);
}

// Every platform kind other than iPhone counts as Android, so a desktop shows entries marked 0 or
// 2 and hides those marked 1.
bool AnnouncementManager::IsForThisPlatform(int platfrom) {
    if (platfrom == Platform_Common)
        return true;
    const int own =
        engine::Platform::Kind() == engine::PlatformKind::IPhone ? Platform_IOS : Platform_Android;
    return platfrom == own;
}

AnnouncementUIData AnnouncementManager::MakePage(const AnnouncementData& entry) {
    AnnouncementUIData page;
    page.ID = entry.ID;
    // A link the platform cannot open is blanked, and the page itself stays.
    page.Url = engine::Platform::IsOpenableUrl(entry.Url) ? entry.Url : std::string();
    // The order zhTW, zhCN, en, ja is the language index; titles, contents and the pictures in
    // Init must keep the same one.
    page.Titles = {entry.Title_zhTW, entry.Title_zhCN, entry.Title_en, entry.Title_ja};
    page.Contents = {entry.Content_zhTW, entry.Content_zhCN, entry.Content_en, entry.Content_ja};
    return page;
}

engine::Task<void> AnnouncementManager::Init() {
    EnsureResetHook();
    if (IsInit)
        co_return;
    // An unreadable list leaves IsInit false, so a later call tries again.
    auto entries = ParseList(RemoteConfigSyetem::data().Announcement1);
    if (!entries)
        co_return;
    for (const AnnouncementData& entry : *entries) {
        if (!IsDue(entry) || !IsForThisPlatform(entry.Platfrom))
            continue;
        AnnouncementUIData page = MakePage(entry);
        const std::array<std::string, AnnouncementUIData::LanguageCount> pictures = {
            entry.ImgUrl_zhTW, entry.ImgUrl_zhCN, entry.ImgUrl_en, entry.ImgUrl_ja};
        // Downloads run one after another, so waiting times add up: two entries with four pictures
        // each can wait for eight timeouts. The page joins the list only after its last picture
        // has settled.
        for (size_t i = 0; i < pictures.size(); ++i)
            page.SpritesImg[i] = co_await DownloadSprite(pictures[i]);
        AnnouncementUIDatas.push_back(std::move(page));
    }
    CommonMethod::SortList(
        AnnouncementUIDatas,
        [](const AnnouncementUIData& before, const AnnouncementUIData& page) { return before.ID < page.ID; });
    IsInit = true;
}

// A null sprite stands for no picture, whether the address was empty, refused, or the download
// failed.
engine::Task<std::shared_ptr<const engine::Sprite>> AnnouncementManager::DownloadSprite(std::string imgUrl) {
    if (imgUrl.empty())
        co_return nullptr;
    if (!IsHttps(imgUrl)) {
        engine::Log::Warning("AnnouncementManager: refused a picture that is not on https");
        co_return nullptr;
    }
    HttpRequestLimits limits;
    limits.timeoutSeconds = DownloadTimeoutSeconds;
    limits.maxBytes = MaxPictureBytes;
    std::optional<HttpResponse> response;
    try {
        // The client gets the time limit too, but this outer one also ends the wait for a client
        // that does not keep to it. It counts real time, and running out gives an empty response.
        response = co_await engine::WithTimeout(HttpClient().Get(imgUrl, limits), DownloadTimeoutSeconds,
                                                engine::DelayKind::Realtime);
    } catch (const engine::TaskCancelled&) {
        // Cancellation must reach the awaiting caller; treated as a failed download, it would let
        // Init carry on with the next picture.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("AnnouncementManager: picture download failed: ") + error.what());
        co_return nullptr;
    }
    if (!response) {
        engine::Log::Warning("AnnouncementManager: picture download timed out");
        co_return nullptr;
    }
    if (!response->IsSuccessStatus())
        co_return nullptr;
    // Checks both the client's cut-off mark and the actual size, since a shortened body would pass
    // the size test and an unmarked one could still be too large.
    if (response->truncated || response->body.size() > MaxPictureBytes) {
        engine::Log::Warning("AnnouncementManager: refused a picture above the size limit");
        co_return nullptr;
    }
    co_return MakeSprite(response->body);
}

// Returns null when the device makes no texture from the bytes, so the page simply has no picture
// for that language.
std::shared_ptr<const engine::Sprite> AnnouncementManager::MakeSprite(const std::vector<uint8_t>& bytes) {
    auto texture = PictureDevice().LoadTexture(bytes);
    if (!texture)
        return nullptr;
    return engine::Sprite::FromTexture(std::move(texture));
}

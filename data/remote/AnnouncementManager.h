#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/remote/AnnouncementData.h"
#include "data/remote/AnnouncementUIData.h"
#include "data/remote/IHttpClient.h"
#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}

// Turns the published announcement list into the pages due now on this platform, with their
// pictures. Pictures come only over https, each within a time and a size limit; a list that
// cannot be read counts as no announcements. Static; main thread only.
class AnnouncementManager {
public:
    static constexpr int Platform_Common = 0;
    static constexpr int Platform_IOS = 1;
    static constexpr int Platform_Android = 2;
    static constexpr int Day_Unlimit = -1;
    static constexpr double DownloadTimeoutSeconds = 10.0;
    static constexpr size_t MaxPictureBytes = 4u * 1024u * 1024u;

    // The due pages, highest ID first.
    static inline std::vector<AnnouncementUIData> AnnouncementUIDatas;
    // Set by the lobby once it opened the announcement popup by itself in this run.
    static inline bool IsFirstShow = false;
    static inline bool IsInit = false;

    static engine::Task<void> Init();
    static bool HasAnnouncement() { return !AnnouncementUIDatas.empty(); }
    // Nothing for an empty address, a scheme other than https, a failed, slow or oversized
    // download, or content that is no picture.
    static engine::Task<std::shared_ptr<const engine::Sprite>> DownloadSprite(std::string imgUrl);

    // The published entries in list order, each with the id of its member name; nothing when the
    // text is no JSON object (logged). Entries that do not read as an announcement are skipped.
    static std::optional<std::vector<AnnouncementData>> ParseList(const std::string& listJson);
    // Shown now: from SDate on, for Day days unless Day is -1.
    static bool IsDue(const AnnouncementData& entry);
    static bool IsForThisPlatform(int platfrom);

    // The client for picture downloads (offline by default); null puts the default back.
    static IHttpClient& HttpClient();
    static void SetHttpClient(std::shared_ptr<IHttpClient> client);

    static void Reset();

private:
    static AnnouncementUIData MakePage(const AnnouncementData& entry);
    static std::shared_ptr<const engine::Sprite> MakeSprite(const std::vector<uint8_t>& bytes);
    static void EnsureResetHook();
};

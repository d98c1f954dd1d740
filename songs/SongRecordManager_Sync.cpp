/*
 * Fetches the server's copy of the records, merges it into the local document and sends the merged
 * document back. An upload pulls first unless synchronizedUser_ shows that the current user's copy
 * was already merged. The signed-in user can change while a fetch is suspended, so both pull paths
 * compare the id from before the wait with the one after it and drop the result when they differ.
 */
#include <exception>
#include <memory>
#include <utility>

#include "core/gameapi/ISongLibRecordManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"

namespace {

// An empty callback is allowed and skips the translation lookup too.
void Report(const SongRecordManager::ProgressCallback& progress, const char* key) {
    if (progress)
        progress(LocalizationManager::GetTranslation(LocalizationTable::UI, key));
}

std::shared_ptr<ISongLibRecordManager> RecordService() {
    return SongServices::GameApi().SongLibRecordManager;
}

// Clears the pull flag however the pull ends.
struct PullFlag {
    PullFlag() { SongRecordManager::isPullRecording = true; }
    ~PullFlag() { SongRecordManager::isPullRecording = false; }
    PullFlag(const PullFlag&) = delete;
    PullFlag& operator=(const PullFlag&) = delete;
};

// Turns a missing service or a standard exception into a failed result with code 0, so callers
// check IsSuccess in one place.
engine::Task<ISongLibRecordManager::PullResult> Fetch() {
    // The local pointer keeps the service alive while the call is suspended.
    std::shared_ptr<ISongLibRecordManager> service = RecordService();
    if (!service)
        co_return ISongLibRecordManager::PullResult::Fail(0, "SongLibRecordManager is not available");
    try {
        co_return co_await service->AsnycRecord(false);
    } catch (const engine::TaskCancelled&) {
        // Caught ahead of the general handler, so a cancellation ends the waiting tasks instead of
        // looking like a failed fetch.
        throw;
    } catch (const std::exception& error) {
        co_return ISongLibRecordManager::PullResult::Fail(0, error.what());
    }
}

}  // namespace

std::string SongRecordManager::SignedUserId() {
    const ::GameAPI api = SongServices::GameApi();
    std::shared_ptr<IAuthUser> user = api.AccountManager ? api.AccountManager->AuthUser() : nullptr;
    return user ? user->UserId() : std::string();
}

bool SongRecordManager::IsSynchronizedFinish() {
    // Comparing ids makes this false after a change of account, until the new user's copy is
    // merged.
    return synchronizedUser_.has_value() && *synchronizedUser_ == SignedUserId();
}

bool SongRecordManager::MergeSongLibRecord(const std::optional<SongLibRecord>& server,
                                           const std::string& userId) {
    // A repeated merge for the same user returns before it looks at the server copy.
    if (synchronizedUser_ && *synchronizedUser_ == userId)
        return true;
    // The stored document must be in memory first; merging into an unloaded one would let the save
    // below overwrite the stored records.
    initialization();
    bool changed = false;
    if (server) {
        SongRecordMap& local = songLibRecord_.songRecordDatas;
        // Following the server's order appends songs new to this device in that same order.
        for (int id : server->songRecordDatas.Order()) {
            const std::shared_ptr<SongRecordData> theirs = server->songRecordDatas.Find(id);
            if (!theirs)
                continue;
            const std::shared_ptr<SongRecordData> ours = local.Find(id);
            if (!ours) {
                // A fresh object, so later local changes do not reach into the server's copy.
                local.Set(id, std::make_shared<SongRecordData>(*theirs));
                changed = true;
                continue;
            }
            // Each chart is compared on its own: scores 900000 and 0 against 850000 and 700000
            // become 900000 and 700000. A chart's score and mark may therefore come from different
            // plays.
            auto takeMax = [&changed](auto& mine, const auto& other) {
                for (size_t i = 0; i < mine.size(); ++i) {
                    if (other[i] > mine[i]) {
                        mine[i] = other[i];
                        changed = true;
                    }
                }
            };
            // The pointer refers to the map's own object, so these writes change the document
            // directly.
            takeMax(ours->Score, theirs->Score);
            takeMax(ours->PlayTag, theirs->PlayTag);
            takeMax(ours->Perfect_P, theirs->Perfect_P);
        }
        if (server->HighestRating > songLibRecord_.HighestRating) {
            songLibRecord_.HighestRating = server->HighestRating;
            changed = true;
        }
        // The list and its index are taken together, because the index decides which slot the next
        // play overwrites. Equal indexes keep the local list.
        if (server->NewRatingIndex > songLibRecord_.NewRatingIndex) {
            songLibRecord_.NewRatingIndex = server->NewRatingIndex;
            songLibRecord_.NewRatingTop = server->NewRatingTop;
            changed = true;
        }
    }
    if (changed) {
        UpdateHighestRating();
        // The clear, rank and combo totals (the Singer missions' progress) count the merged records.
        SongDataLibStats();
        // Saved after the recomputation, which can raise HighestRating, a part of the document.
        SaveSongLibRecord();
    }
    // Noted even when the server had no copy or nothing changed, so later uploads in this run skip
    // the pull.
    synchronizedUser_ = userId;
    return changed;
}

engine::Task<bool> SongRecordManager::PullAndMerge() {
    const std::string userId = SignedUserId();
    ISongLibRecordManager::PullResult result = co_await Fetch();
    if (!result.IsSuccess) {
        engine::Log::Warning("The song records were not synchronised (" + std::to_string(result.FailCode) +
                             ") " + result.FailMessage);
        co_return false;
    }
    if (SignedUserId() != userId) {
        engine::Log::Warning("The signed-in user changed during the song-record pull; nothing is merged");
        co_return false;
    }
    MergeSongLibRecord(result.ResultData, userId);
    // True means that the merge step was reached, not that it changed anything; the upload needs
    // only that.
    co_return true;
}

engine::Task<void> SongRecordManager::PullSongLibRecord(ProgressCallback progress) {
    if (isPullRecording)
        co_return;
    // Nothing suspends between the test above and this line, so two pulls on the main thread
    // cannot both get past it.
    PullFlag flag;
    const std::string userId = SignedUserId();
    engine::Log::Message(PullLog);
    Report(progress, "MusicRecordLoading");
    ISongLibRecordManager::PullResult result = co_await Fetch();
    engine::Log::Message(SyncLog);
    Report(progress, "MusicRecordSync");
    if (!result.IsSuccess)
        engine::Log::Warning("The song records were not synchronised (" + std::to_string(result.FailCode) +
                             ") " + result.FailMessage);
    else if (SignedUserId() != userId)
        engine::Log::Warning("The signed-in user changed during the song-record pull; nothing is merged");
    else
        MergeSongLibRecord(result.ResultData, userId);
    // This message and the last progress text also follow a failed pull, so a waiting display gets
    // its closing text either way.
    engine::Log::Message(SyncDoneLog);
    Report(progress, "MusicRecordSyncFinish");
}

engine::Task<void> SongRecordManager::UploadSongLibRecord(EndCallback end, ProgressCallback progress) {
    // The callback is moved out before it is called, so a second call of finish finds it empty and
    // does nothing.
    auto finish = [&end](bool sent) {
        if (end)
            std::exchange(end, nullptr)(sent);
    };
    if (!IsSynchronizedFinish()) {
        Report(progress, "MusicRecordSync");
        const bool merged = co_await PullAndMerge();
        if (!merged) {
            finish(false);
            co_return;
        }
    }
    Report(progress, "MusicRecordUploading");
    // This failure stands when there is no service, so the code below handles that case like a
    // failed send.
    ServerAPIResult sent = ServerAPIResult::Fail(0, "SongLibRecordManager is not available");
    if (std::shared_ptr<ISongLibRecordManager> service = RecordService()) {
        try {
            // The document is written to text only now, after any merge, so the server receives
            // the merged records.
            sent = co_await service->SendNewRecord(GetSongLibRecordString(), false);
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception& error) {
            sent = ServerAPIResult::Fail(0, error.what());
        }
    }
    if (!sent.IsSuccess)
        engine::Log::Warning("The song records were not uploaded (" + std::to_string(sent.FailCode) + ") " +
                             sent.FailMessage);
    finish(sent.IsSuccess);
    Report(progress, "MusicRecordUploadingFinish");
}

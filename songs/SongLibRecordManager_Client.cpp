/*
 * Both calls wrap a fixed success value with engine::FromResult and ignore their arguments;
 * std::nullopt in the pull result stands for having no record to hand over.
 */
#include "songs/SongLibRecordManager_Client.h"

#include "engine/tasks/TaskCombinators.h"

engine::Task<ISongLibRecordManager::PullResult> SongLibRecordManager_Client::AsnycRecord(
    bool /*isRepeatApi*/) {
    return engine::FromResult(PullResult::Success(std::nullopt));
}

engine::Task<ServerAPIResult> SongLibRecordManager_Client::SendNewRecord(std::string /*songLibRecord*/,
                                                                         bool /*isRepeatApi*/) {
    return engine::FromResult(ServerAPIResult::Success());
}

/*
 * Copies the live save on construction and, unless Keep was called, restores it on destruction, so
 * leaving the scope early undoes a partial merge.
 */
#include "net/wire/merge/MergeOrNothing.h"

#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"

MergeOrNothing::MergeOrNothing() : before_(SaveDataSystem::Instance().SaveData) {
    profile_ = before_.PlayerInfoData;
    // The copied save shares the profile pointer, so the profile's values are copied separately.
    if (profile_)
        profileBefore_ = *profile_;
}

MergeOrNothing::~MergeOrNothing() {
    if (kept_)
        return;
    SaveDataSystem& live = SaveDataSystem::Instance();
    if (live.SaveData == before_ && (!profile_ || *profile_ == profileBefore_))
        return;
    // Copied back over, not moved: the records the save holds stay where they are.
    live.SaveData = before_;
    if (profile_)
        *profile_ = profileBefore_;
    engine::Log::Warning(
        "MergeOrNothing: the reply did not merge whole; the records merged from it are undone");
}

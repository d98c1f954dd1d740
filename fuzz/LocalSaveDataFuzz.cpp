// libFuzzer target for the device-local profile: the record reader must give a profile, blank or
// a reason for any text, a profile that read must write and read back to the same text, the
// streaming reader and writer must agree with the tree-based ones, and the profile's store must load
// any stored text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/settings/PreferenceSystem.h"
#include "data/credentials/CredentialStore.h"
#include "data/credentials/MemoryCredentialStore.h"
#include "data/profile/LocalSaveData.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/MainThread.h"
#include "engine/storage/Preferences.h"
#include "engine/text/JsonText.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/JsonStreamCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    fuzz::CheckStreamingAgainstTree<LocalSaveData>(text);
    const auto read = engine::JsonText::Read<LocalSaveData>(text);
    if (read.status == engine::JsonReadStatus::Invalid && read.error.empty())
        std::abort();
    if (read.Ok()) {
        const std::string written = engine::JsonText::Write(read.value);
        const auto again = engine::JsonText::Read<LocalSaveData>(written);
        if (!again.Ok() || !again.problems.empty() || engine::JsonText::Write(again.value) != written)
            std::abort();
    }

    // The store: the text as the stored profile, loaded the way the start-up loads it. The
    // preferences live in a folder that is never made, so they stay in memory.
    auto preferences =
        std::make_unique<engine::Preferences>(fuzz::ScratchFolder() / "none" / "Preferences.json");
    PreferenceSystem::SetStore(preferences.get());
    CredentialStore::Install(std::make_shared<MemoryCredentialStore>());
    PreferenceSystem::SetSaveLocalGameFile(text);
    LocalSaveDataSystem::Reset();
    LocalSaveDataSystem::Load();
    if (!LocalSaveDataSystem::data)
        std::abort();
    LocalSaveDataSystem::Save();
    PreferenceSystem::SetStore(nullptr);
    // The credential calls end here; their results would wait for a frame that never comes.
    CredentialStore::Install(nullptr);
    engine::MainThread::Clear();
    return 0;
}

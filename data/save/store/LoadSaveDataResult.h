#pragma once

#include <optional>
#include <string>

#include "data/save/model/SaveData.h"

// What a save store's load gives: the stored save, or a fresh one when nothing usable was stored.
struct LoadSaveDataResult {
    ::SaveData SaveData;
    // True when nothing usable was stored and SaveData is fresh.
    bool IsNew = false;
    // Set when the stored document did not read (wholly or in part) and no copy of it could be
    // kept: the kind of copy to keep before anything writes over it.
    std::optional<std::string> KeepAsideBeforeWrite{};
};

#pragma once

#include "data/save/model/SaveData.h"

// What a save store's load gives: the stored save, or a fresh one when nothing usable was stored.
struct LoadSaveDataResult {
    ::SaveData SaveData;
    // True when nothing usable was stored and SaveData is fresh.
    bool IsNew = false;
};

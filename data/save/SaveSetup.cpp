#include "data/save/SaveSetup.h"

#include "data/save/SaveDataSystemService.h"

void SaveSetup::Register() {
    SaveDataSystemService::Register();
}

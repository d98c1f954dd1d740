#pragma once

// Registers the DpiSystem as CoreServices' IDpiSystem, the UI root's camera as its IUiCamera and the
// templates of the ready-made overlay screens (MainUI_DataSync, MainUI_MainSceneFade).
struct UiStationSetup {
    static void Register();
};

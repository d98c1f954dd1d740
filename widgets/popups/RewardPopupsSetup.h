#pragma once

// Registers the templates of the reward, work result, item and level-up popups.
struct RewardPopupsSetup {
    static void Register();
};

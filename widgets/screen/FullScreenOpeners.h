#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// The typed openers of the player profile and the shop, for the screens that lead to them (the lobby,
// the island's heads-up screens, the song screens). Each opens its screen on a page (StartPage: the
// screen's own start page) with a close-after action (run once the screen has hidden) and a
// close-before action (run as its closing starts); either may be empty. The profile and shop subsystems
// register theirs at start-up; until then a screen whose template exists opens by name on its first page, and
// one that does not is logged as is not registered.
class FullScreenOpeners {
public:
    using Action = std::function<void()>;
    using Opener = std::function<engine::Task<bool>(int page, Action closeAfter, Action closeBefore)>;

    static constexpr const char* ProfileScreen = "MainUI_PlayerData";
    static constexpr const char* ShopScreen = "MainUI_IAP";
    static constexpr int StartPage = -1;

    static void SetProfile(Opener opener);
    static void SetShop(Opener opener);

    // Whether the screen can be opened; when it cannot, logs "<label> <screen> is not registered".
    static bool ProfileExists(const std::string& label);
    static bool ShopExists(const std::string& label);
    // True when the screen was opened.
    static engine::Task<bool> OpenProfile(std::string label, int page, Action closeAfter, Action closeBefore);
    static engine::Task<bool> OpenShop(std::string label, int page, Action closeAfter, Action closeBefore);
};

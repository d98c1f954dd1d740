/*
 * Holds the out-of-line parts of the screen state and of opening web addresses. OpenURL first
 * checks the address with IsOpenableUrl, then hands it to the replacement opener if one is set, or
 * else to SpawnOpener, which starts a separate process.
 */
#include "engine/base/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

bool SpawnOpener(const std::string& url) {
    std::vector<char*> argv;
    // argv holds raw pointers into these local strings, so they must stay alive and unchanged
    // until the spawn call returns. The null entry ends the list.
    std::string program = "xdg-open";
    argv.push_back(program.data());
    std::string arg = url;
    argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0)
        return false;
    // The opener forks its own viewer; reap it without blocking the frame for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    // True means the process started, not that the address was shown.
    return true;
}

}  // namespace

void Platform::SetScreen(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    // This overwrites an earlier SetSafeArea, so a custom area must be set after the size.
    safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

bool Platform::IsOpenableUrl(std::string_view url) {
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.starts_with("https://") || lower.starts_with("http://");
    if (!scheme)
        return false;
    // No control characters or spaces: the address goes to another program as one argument.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL refused: only http and https addresses open");
        return false;
    }
    std::string address(url);
    bool opened = opener_ ? opener_(address) : SpawnOpener(address);
    if (!opened)
        Log::Warning("OpenURL: no opener could start for " + address);
    return opened;
}

}  // namespace engine

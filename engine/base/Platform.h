#pragma once

#include <string>
#include <string_view>

#include "engine/base/Rect.h"

namespace engine {

enum class PlatformKind { Desktop, Android, IPhone };

// What the game may ask of the device. Backends set the screen; tests may set the kind.
class Platform {
public:
    static PlatformKind Kind() { return kind_; }
    static void SetKind(PlatformKind kind) { kind_ = kind; }
    static bool IsMobile() { return kind_ != PlatformKind::Desktop; }

    static int ScreenWidth() { return screenWidth_; }
    static int ScreenHeight() { return screenHeight_; }
    static Rect SafeArea() { return safeArea_; }
    // Sets the screen size; the safe area becomes the whole screen unless given.
    static void SetScreen(int width, int height);
    static void SetSafeArea(Rect area) { safeArea_ = area; }

    // Asks the frame loop to stop after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

    // Opens an http or https address with the desktop's opener, never through a shell.
    // Returns false (and logs) for any other scheme or when no opener could start.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Tests replace the opener to see what would open.
    using UrlOpener = bool (*)(const std::string& url);
    static void SetUrlOpener(UrlOpener opener) { opener_ = opener; }

private:
    static inline PlatformKind kind_ = PlatformKind::Desktop;
    static inline int screenWidth_ = 1920;
    static inline int screenHeight_ = 1080;
    static inline Rect safeArea_{0, 0, 1920, 1080};
    static inline bool quitRequested_ = false;
    static inline UrlOpener opener_ = nullptr;
};

}  // namespace engine

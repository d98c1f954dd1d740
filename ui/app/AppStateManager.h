#pragma once

#include "core/base/SingletonMono.h"
#include "engine/base/Event.h"
#include "engine/text/DateTime.h"

// Writes the player save when the application goes to the background or quits, measures the time
// away when it comes back, and remembers which mode of play the player last entered from the lobby.
class AppStateManager : public SingletonMono<AppStateManager> {
public:
    enum class PlayMode { Song = 0, Map = 1 };

    bool IsInit = false;
    PlayMode NowPlayMode = PlayMode::Song;
    // Raised when the application regains focus, with the whole seconds since the last pause.
    engine::Event<int> OnBackEvent;

    // The first call keeps the object across scene loads; later calls do nothing.
    void Init();
    // The time away since the saved pause time, raised through OnBackEvent.
    void MathOffline();
    // Whole seconds from `from` to `to`: 0 when `from` was never set or lies ahead, at most the int range.
    static int ElapsedSeconds(engine::DateTime from, engine::DateTime to);
    // The quit's save, written on the way out while the game still shows (the leave time, then the
    // save); true when every store wrote. Once it did, the quit notification writes nothing more.
    bool SaveAtQuit();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    bool savedAtQuit_ = false;
};

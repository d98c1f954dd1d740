#pragma once

#include <csignal>

namespace engine {

// SIGINT and SIGTERM quit the game the way closing the window does: the handler only notes the
// signal, and at the end of the frame the loop is asked to stop (Platform::Quit), so the engine's
// shutdown runs and the save is written. Each signal asks again (a quit held by the engine's quit guard
// hears the next one). One object at a time; it puts the previous handlers back.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The last signal that asked to quit, 0 when none did.
    static int Received() { return received_; }

private:
    static void Handle(int signal);
    void EndOfFrame();

    using Handler = void (*)(int);
    Handler previousInterrupt_ = SIG_DFL;
    Handler previousTerminate_ = SIG_DFL;
    int hookId_ = -1;
    std::sig_atomic_t reported_ = 0;
    static inline volatile std::sig_atomic_t received_ = 0;
    // Signals received since the object was made.
    static inline volatile std::sig_atomic_t count_ = 0;
};

}  // namespace engine

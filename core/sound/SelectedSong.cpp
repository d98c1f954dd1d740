#include "core/sound/SelectedSong.h"

#include <utility>

#include "engine/base/FrameHooks.h"

namespace {

struct SelectedSongState {
    SelectedSong::Provider provider;
    int localSongId = SelectedSong::DefaultSongID;
};

SelectedSongState& State() {
    static SelectedSongState state;
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { state = SelectedSongState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

}  // namespace

int SelectedSong::SongID() {
    const SelectedSongState& state = State();
    return state.provider ? state.provider() : state.localSongId;
}

void SelectedSong::SetProvider(Provider provider) {
    State().provider = std::move(provider);
}

void SelectedSong::SetLocalSongID(int songId) {
    State().localSongId = songId;
}

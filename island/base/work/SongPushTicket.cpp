#include "island/base/work/SongPushTicket.h"

#include <optional>

#include "core/services/ServiceSlots.h"
#include "rhythm/MGSysteam.h"

namespace {

struct State {
    std::optional<unsigned> usedPlay;
};

State& TheState() {
    return ResettableSlots<State>();
}

}  // namespace

bool SongPushTicket::Available() {
    const int total = MGSysteam::musicScore->NoteTotal();
    const bool finished = total > 0 && MGSysteam::musicScore->NowNoteTotal() >= total;
    return finished && !MGSysteam::AutoPlayUsed() && TheState().usedPlay != MGSysteam::PlayGeneration();
}

void SongPushTicket::Take() {
    TheState().usedPlay = MGSysteam::PlayGeneration();
}

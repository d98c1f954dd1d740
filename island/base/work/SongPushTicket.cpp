/*
 * Keeps the number of the play that the last push used and compares it with the current play's
 * number, which counts only once that play is finished.
 */
#include "island/base/work/SongPushTicket.h"

#include "core/services/ServiceSlots.h"
#include "island/base/work/IslandRecords.h"
#include "rhythm/MGSysteam.h"

namespace {

struct State {
    std::optional<int64_t> usedPlay;
};

State& TheState() {
    return ResettableSlots<State>();
}

// The current play's number once every note of it was judged without automatic play.
std::optional<int64_t> FinishedPlay() {
    const int total = MGSysteam::musicScore->NoteTotal();
    // Without total > 0 a score with no notes would count as finished, since 0 >= 0.
    const bool finished = total > 0 && MGSysteam::musicScore->NowNoteTotal() >= total;
    if (!finished || MGSysteam::AutoPlayUsed())
        return std::nullopt;
    return static_cast<int64_t>(MGSysteam::PlayGeneration());
}

}  // namespace

bool SongPushTicket::Available() {
    return Allows(FinishedPlay(), TheState().usedPlay);
}

void SongPushTicket::Take() {
    // Stores the number without asking whether the play is finished, so the check comes first:
    // with play 7 finished and 6 stored a push passes, 7 is stored, and the next push is refused.
    TheState().usedPlay = static_cast<int64_t>(MGSysteam::PlayGeneration());
}

ServerAPIResult SongPushTicket::TakeForPush() {
    if (!Available())
        return IslandRecords::NotAllowed("a push needs a song played since the last one");
    Take();
    return ServerAPIResult::Success();
}

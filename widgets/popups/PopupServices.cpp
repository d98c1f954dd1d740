/*
 * Keeps two file-wide slots, one for the popup rules and one for the song lookup, and forwards the
 * static accessors to them, so the code that fills a slot and the code that reads it share one
 * state.
 */
#include "widgets/popups/PopupServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IPopupRules> rulesSlot("PopupServices.Rules");
FunctionSlot<std::optional<RewardSongData>(int)> songsSlot("PopupServices.Songs");

}  // namespace

std::shared_ptr<IPopupRules> PopupServices::Rules() {
    return rulesSlot.Get();
}

void PopupServices::SetRules(std::shared_ptr<IPopupRules> service) {
    rulesSlot.Fill(std::move(service));
}

const PopupServices::SongLookup& PopupServices::Songs() {
    return songsSlot.Get();
}

bool PopupServices::HasSongs() {
    return songsSlot.Filled();
}

void PopupServices::SetSongs(SongLookup lookup) {
    songsSlot.Fill(std::move(lookup));
}

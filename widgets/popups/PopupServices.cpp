#include "widgets/popups/PopupServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"
#include "core/services/ServiceSlots.h"

namespace {

ServiceSlot<IPopupRules> rulesSlot("PopupServices.Rules");

struct Lookups {
    PopupServices::SongLookup songs;
};

Lookups& TheLookups() {
    return ResettableSlots<Lookups>();
}

}  // namespace

std::shared_ptr<IPopupRules> PopupServices::Rules() {
    return rulesSlot.Get();
}

void PopupServices::SetRules(std::shared_ptr<IPopupRules> service) {
    rulesSlot.Fill(std::move(service));
}

const PopupServices::SongLookup& PopupServices::Songs() {
    return TheLookups().songs;
}

void PopupServices::SetSongs(SongLookup lookup) {
    TheLookups().songs = std::move(lookup);
}

#include "widgets/popups/PopupServices.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "widgets/popups/DefaultPopupRules.h"

namespace {

struct Slots {
    std::shared_ptr<IPopupRules> rules;
    PopupServices::SongLookup songs;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IPopupRules> PopupServices::Rules() {
    return SlotOrDefault<DefaultPopupRules>(Registry().rules);
}

void PopupServices::SetRules(std::shared_ptr<IPopupRules> service) {
    Registry().rules = std::move(service);
}

const PopupServices::SongLookup& PopupServices::Songs() {
    return Registry().songs;
}

void PopupServices::SetSongs(SongLookup lookup) {
    Registry().songs = std::move(lookup);
}

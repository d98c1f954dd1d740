#pragma once

#include <memory>

// The manager the game-API chose for a slot, or else the local one kept in `slot` (made once by `make`):
// how a family's rules reach their manager before, or without, the slot's choice.
template <typename Interface, typename Make>
std::shared_ptr<Interface> ChosenOrLocal(const std::shared_ptr<Interface>& chosen,
                                         std::shared_ptr<Interface>& slot, Make make) {
    if (chosen)
        return chosen;
    if (!slot)
        slot = make();
    return slot;
}

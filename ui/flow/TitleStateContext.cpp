/*
 * Switches phases through the base context and reads the current phase back with a checked cast,
 * so a missing state gives None.
 */
#include "ui/flow/TitleStateContext.h"

#include <utility>

void TitleStateContext::SetState(std::shared_ptr<ITitleState> state) {
    std::shared_ptr<ITitleState> starting = state;
    IStateContext::SetState(std::move(state));
}

eTitleState TitleStateContext::GetState() const {
    const auto* current = dynamic_cast<const ITitleState*>(State());
    return current != nullptr ? current->State() : eTitleState::None;
}

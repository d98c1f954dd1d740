#include "core/base/IStateContext.h"

#include <utility>

void IStateContext::SetState(std::shared_ptr<IState> state) {
    // Keeps the ending state alive even if its StateEnd switches again.
    std::shared_ptr<IState> ending = state_;
    if (ending)
        ending->StateEnd();
    state_ = std::move(state);
    if (state_)
        state_->StateStart();
}

void IStateContext::StateUpdate() {
    if (std::shared_ptr<IState> current = state_)
        current->StateUpdate();
}

void IStateContext::StateFixedStep() {
    if (std::shared_ptr<IState> current = state_)
        current->StateFixedStep();
}

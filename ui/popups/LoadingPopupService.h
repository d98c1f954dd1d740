#pragma once

#include <memory>

#include "core/services/ILoadingPopup.h"
#include "engine/tasks/Task.h"

// The full loading page (PopupUI_Loading) for core's scene switch; fire and forget. A Hide that
// comes while the page is still being created keeps it from opening.
class LoadingPopupService : public ILoadingPopup {
public:
    void Show() override;
    void Hide() override;

private:
    struct State {
        bool wanted = false;
    };
    static engine::Task<void> Open(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

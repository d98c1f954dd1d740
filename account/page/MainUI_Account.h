#pragma once

#include <functional>

#include "account/page/PagePlayerAccount.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/MainView.h"

// The screen that holds the account page until the player screen does: its back button and the back
// key close it. Opened from the settings screen.
class MainUI_Account : public MainView {
public:
    static constexpr const char* TemplateName = "MainUI_Account";

    engine::ObjRef<PagePlayerAccount> Page;
    engine::ObjRef<engine::ui::Button> ButtonBack;
    engine::ObjRef<engine::ui::CanvasGroup> Content;

    engine::Task<void> Init(UIStation& station) override;
    void InitSet() override;
    // Opens while hidden; `closeAfter` runs once it has closed.
    void Show(std::function<void()> closeAfter);
    using MainView::Show;
    void ShowAction() override;
    void ClickBack();
    void EscapeDo() override {
        if (!UnderPopup())
            ClickBack();
    }

private:
    engine::ScopedConnection back_;
};

#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "ui/popup/PopupUIBase.h"

// A two-button confirmation for the lookout: confirming runs the caller's action, if any, and closes.
class PopupUI_LookoutAddManpower : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Button> ButtonAddManPower;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::function<void()> AddManPowerCallBack;

    void Show(std::function<void()> addManPowerCallBack);
    using PopupUIBase::Show;
    void ClickAddManPower();
    void ClickX();
    void EscapeDo() override { ClickX(); }
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    std::vector<engine::ScopedConnection> clicks_;
};

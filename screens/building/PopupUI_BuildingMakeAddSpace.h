/*
 * Declares the confirmation popup for a gem purchase, which keeps the caller's action until the
 * confirm button is clicked.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"

// The price of one more production place; confirming runs the caller's action, which pays it.
class PopupUI_BuildingMakeAddSpace : public PopupUIBase {
public:
    engine::ObjRef<::ElementGem> ElementGem;
    engine::ObjRef<engine::ui::Button> ButtonAddSpace;
    engine::ObjRef<engine::ui::Button> ButtonX;
    // Run by ClickAddSpace only; closing leaves it uncalled.
    std::function<void()> AddSpaceCallBack;

    void Show(int costGem, std::function<void()> callback);
    using PopupUIBase::Show;
    void ClickAddSpace();
    void ClickX();
    // Escape goes through ClickX, so it has the same shown check and sound as the close button.
    void EscapeDo() override { ClickX(); }
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    std::vector<engine::ScopedConnection> clicks_;
};

#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "screens/profile/ElementChoosePlayerHead.h"
#include "ui/popup/PopupUIBase.h"

// Picks the player's avatar among the owned ones (in ascending id order, the current one framed).
// Every way out (backdrop, close, confirm, the back key) reports the selected id; there is no cancel.
class PopupUI_ChoosePlayerHead : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_ChoosePlayerHead";

    engine::ObjRef<engine::ui::ScrollRect> ScrollViewChoose;
    std::vector<engine::ObjRef<ElementChoosePlayerHead>> ElementChoosePlayerHeads;
    engine::ObjRef<engine::ui::Button> ButtonBlock;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::ui::Button> ButtonOK;
    std::function<void(int)> ChooseHeadCallBack;
    int SelectHeadID = 0;

    void Show(int currentHeadID, std::function<void(int)> callback);
    using PopupUIBase::Show;
    // The grid built anew from the owned avatars.
    engine::Task<void> SetupPlayerHead();
    void DoChooseHead(int headID);
    void Click_Block_OK();
    void EscapeDo() override { Click_Block_OK(); }

protected:
    void Awake() override;

private:
    void ShowSelectAll();
    std::vector<engine::ScopedConnection> clicks_;
    int build_ = 0;
};

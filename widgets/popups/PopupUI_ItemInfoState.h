#pragma once

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/frames/ElementItemFrame1.h"

// One item, read-only: framed name, icon, type tag, effect, description and, when asked, how many
// the player holds (never for equipment). An id outside the item table shows an empty card.
class PopupUI_ItemInfoState : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<::ElementItemType> ElementItemType;
    engine::ObjRef<engine::ui::Text> TextEffect;
    engine::ObjRef<engine::ui::Text> TextInfo;
    engine::ObjRef<engine::ui::Text> TextHold;
    engine::ObjRef<engine::ui::Button> ButtonX;
    int ItemID = 0;
    bool IsShowHave = true;

    void Show(int itemID, bool isShowHave);
    using PopupUIBase::Show;

    void Hide() override { PopupUIBase::Hide(); }
    void EscapeDo() override { ClickX(); }
    void ClickX();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::ScopedConnection clickX_;
};

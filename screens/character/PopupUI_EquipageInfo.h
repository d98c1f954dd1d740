#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/frames/ElementItemFrame1.h"

// The storage's equipment information: name, description, type, level, effect by quality and level,
// price and the character wearing it; a worn piece is not sold. One sale at a time.
class PopupUI_EquipageInfo : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextInfo;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextLv;
    engine::ObjRef<::ElementItemType> ElementItemType;
    engine::ObjRef<engine::ui::Text> TextEffect;
    engine::ObjRef<engine::ui::Text> TextPrice;
    engine::ObjRef<engine::ui::Button> ButtonSell;
    engine::ObjRef<engine::ui::Button> ButtonX;
    engine::ObjRef<engine::GameObject> WearerGroup;
    engine::ObjRef<engine::ui::Image> ImageCharacter;

    std::string EquipageID;
    int ItemID = 0;
    bool Selling() const { return selling_; }

    void Show(const std::string& equipageID);
    using PopupUIBase::Show;
    void ClickSell();
    void ClickX();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::Task<void> Sell();
    engine::Task<void> RunAPISell(bool isRepeatApi);

    bool selling_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};

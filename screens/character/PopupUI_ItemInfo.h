#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/frames/ElementItemFrame1.h"

// The storage's item information: name, description, type, effect and the sale of a chosen quantity
// (slider, typed number, minus and plus) at the item's price per piece. One sale at a time.
class PopupUI_ItemInfo : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextInfo;
    engine::ObjRef<engine::ui::Text> TextEffect;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<::ElementItemType> ElementItemType;
    engine::ObjRef<engine::ui::Text> TextItemCount;
    engine::ObjRef<engine::ui::Slider> SliderSellCount;
    engine::ObjRef<engine::ui::InputField> InputFieldSellCount;
    engine::ObjRef<engine::ui::Text> TextPrice;
    engine::ObjRef<engine::ui::Button> ButtonSell;
    engine::ObjRef<engine::ui::Button> ButtonReduce;
    engine::ObjRef<engine::ui::Button> ButtonAdd;
    engine::ObjRef<engine::ui::Button> ButtonX;

    int ItemID = 0;
    int SellCount = 1;
    int HeldCount() const { return held_; }
    bool Selling() const { return selling_; }
    std::string PriceText() const { return TextPrice ? TextPrice->GetText() : std::string(); }

    // "◈" + name + " ◈".
    static std::string FramedName(const std::string& name) { return "◈" + name + " ◈"; }

    void Show(int itemID);
    using PopupUIBase::Show;
    void OnSliderSellCountChange(float value);
    // A whole number typed is the quantity (within 0 and the held count) and moves the slider; other
    // text is put back to the slider's value. An emptied field waits for the next digit.
    void OnInputFieldSellCountChange(const std::string& text);
    void ClickReduce();
    void ClickAdd();
    void ClickSell();
    void ClickX();
    void EscapeDo() override { ClickX(); }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void SetupSell();
    void UpdateTexts();
    engine::Task<void> RunAPISell(bool isRepeatApi);

    int held_ = 0;
    bool selling_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};

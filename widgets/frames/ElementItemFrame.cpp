/*
 * Fills a frame in two steps: the background is tinted at once and the icon is loaded through
 * icon_, where a newer load supersedes an older one. Plain items take the common colour, while
 * equipment is first resolved to its record on the current map, which gives both the item id and
 * the quality. Pointer events only start and cancel the long press, which reads itemID_ when it
 * fires.
 */
#include "widgets/frames/ElementItemFrame.h"

#include "widgets/services/WidgetServices.h"

void ElementItemFrame::Tint(engine::Color color) {
    if (engine::ui::Image* back = ImageFrameBack.Get())
        back->SetColor(color);
}

void ElementItemFrame::SetData_Item(int itemID) {
    itemID_ = itemID;
    // Drops the id of an earlier piece, so EquipageID() is empty for a plain item.
    equipageID_.clear();
    Tint(QualityColor_Common);
    SetupIcon();
}

void ElementItemFrame::SetData_Item(int itemID, int itemCount) {
    itemID_ = itemID;
    equipageID_.clear();
    Tint(QualityColor_Common);
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID, itemCount));
}

void ElementItemFrame::SetData_Equipage(const std::string& equipageID) {
    equipageID_ = equipageID;
    auto services = WidgetServices::Inventory();
    const EquipageValueStateData record =
        WidgetServices::Equipment()->GetEquipageValueStateData(services->NowMapID(), equipageID);
    itemID_ = record.ItemID;
    switch (record.Quality) {
        case EquipageValueStateData::Quality_Common:
            Tint(QualityColor_Common);
            break;
        case EquipageValueStateData::Quality_Rare:
            Tint(QualityColor_Rare);
            break;
        case EquipageValueStateData::Quality_Epic:
            Tint(QualityColor_Epic);
            break;
        case EquipageValueStateData::Quality_Legend:
            Tint(QualityColor_Legend);
            break;
        default:
            break;
    }
    // Must follow the assignment of itemID_, since SetupIcon looks up whatever id is stored.
    SetupIcon();
}

void ElementItemFrame::SetupIcon() {
    icon_.Load(Lifetime(), ImageIcon, WidgetServices::Icons()->ItemIcon(itemID_));
}

void ElementItemFrame::OnPointerDown(engine::ui::PointerEventData& /*event*/) {
    longPress_.Press();
}

void ElementItemFrame::OnPointerUp(engine::ui::PointerEventData& /*event*/) {
    longPress_.Release();
}

/*
 * Fills a picker entry with either a piece of equipment or a prop and reports taps to the host.
 * IsSelectEquipage records the kind of the last fill and decides which callback ClickThis uses and
 * which fill RefreshData repeats. Selection is set separately by ShowSelectEquipage or
 * ShowSelectItem, which compare the host's choice with the entry's own ID. The wearer's head loads
 * asynchronously, and headRequest_ keeps an outdated load from touching a refilled entry.
 */
#include "widgets/cells/ElementSelectItemNew.h"

#include <exception>
#include <utility>

#include "core/settings/PreferenceSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/RunOwned.h"
#include "widgets/services/WidgetServices.h"

void ElementSelectItemNew::Show(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

void ElementSelectItemNew::Awake() {
    if (engine::ui::Button* button = ButtonThis.Get())
        click_ = button->OnClick().Connect([this] { ClickThis(); });
}

void ElementSelectItemNew::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // A tap on the selected entry asks for no selection, passed as an empty equipment ID or as
    // prop 0. The flag itself changes only when the host calls one of the ShowSelect methods.
    if (IsSelectThis) {
        if (IsSelectEquipage) {
            if (SelectEquipageCallBack)
                SelectEquipageCallBack("");
        } else if (SelectPropsCallBack) {
            SelectPropsCallBack(0);
        }
        return;
    }
    if (IsSelectEquipage) {
        if (SelectEquipageCallBack)
            SelectEquipageCallBack(equipageID_);
    } else if (SelectPropsCallBack) {
        SelectPropsCallBack(itemID_);
    }
}

void ElementSelectItemNew::SetEquipage(const std::string& equipageID,
                                       EquipageCallBack selectEquipageCallBack) {
    auto equipment = WidgetServices::Equipment();
    const int mapID = WidgetServices::Inventory()->NowMapID();
    const EquipageValueStateData record = equipment->GetEquipageValueStateData(mapID, equipageID);
    // RefreshData passes equipageID_ itself, so the parameter can refer to this very member;
    // clearing the member before this line would empty the parameter too.
    equipageID_ = equipageID;
    itemID_ = record.ItemID;
    SelectEquipageCallBack = std::move(selectEquipageCallBack);
    SelectPropsCallBack = nullptr;
    IsSelectEquipage = true;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetEquipage(equipageID_);
    // A level below 1 shows no text; level 3 shows "+3".
    if (engine::ui::Text* level = TextLevel.Get())
        level->SetText(record.Level < 1 ? std::string() : "+" + std::to_string(record.Level));
    if (engine::ui::Text* count = TextItemCount.Get())
        count->SetText("");
    Show(ObjCharacter, false);
    // Each fill takes a new number. If this fill takes 5 and a refill raises the counter to 6
    // during the load, the load resumes with 5, sees the mismatch and stops.
    const uint64_t request = ++headRequest_;
    if (!equipment->CheckHasCharacterEquipage(equipageID_, -1)) {
        Show(ObjDefProps, false);
        return;
    }
    Show(ObjCharacter, true);
    const int wearer = equipment->CharacterOnEquip(equipageID_);
    engine::RunOwned(Lifetime(), [this, request, wearer]() -> engine::Task<void> {
        SpritePtr head;
        try {
            head = co_await WidgetServices::Icons()->CharacterHead(wearer);
        } catch (const std::exception& error) {
            // A failed load is only logged; head keeps its default value and is still assigned
            // below, so the former wearer's picture does not remain.
            engine::Log::Warning(std::string("ElementSelectItemNew: ") + error.what());
        }
        // A later fill owns the entry now.
        if (request != headRequest_)
            co_return;
        if (engine::ui::Image* image = ImageCharacter.Get())
            image->SetSprite(head);
        Show(ObjDefProps, false);
    }).Forget();
}

void ElementSelectItemNew::SetItem(int itemID, PropsCallBack selectPropsCallBack) {
    // Outdates a head load begun by an earlier SetEquipage, which would otherwise write to this
    // entry after it became a prop.
    ++headRequest_;
    Show(ObjCharacter, false);
    equipageID_.clear();
    itemID_ = itemID;
    SelectEquipageCallBack = nullptr;
    SelectPropsCallBack = std::move(selectPropsCallBack);
    IsSelectEquipage = false;
    if (::ElementItemFrame1* frame = ElementItemFrame1.Get())
        frame->SetItem(itemID);
    if (engine::ui::Text* level = TextLevel.Get())
        level->SetText("");
    auto inventory = WidgetServices::Inventory();
    if (engine::ui::Text* count = TextItemCount.Get())
        count->SetText(std::to_string(inventory->GetItemCount(inventory->NowMapID(), itemID_)));
}

void ElementSelectItemNew::ShowSelectEquipage(const std::string& equipageID) {
    IsSelectThis = equipageID_ == equipageID;
    Show(ObjSelect, IsSelectThis);
    Show(ObjDefProps, false);
}

void ElementSelectItemNew::ShowSelectItem(int itemID) {
    IsSelectThis = itemID == itemID_;
    Show(ObjSelect, IsSelectThis);
    UpdateDefProps();
}

void ElementSelectItemNew::UpdateDefProps() {
    const int mapID = WidgetServices::Inventory()->NowMapID();
    // On map 3 the key is "DefPropsID3". With nothing stored the result is 0, which matches no
    // entry with a nonzero item ID.
    const int defProps = PreferenceSystem::Store().GetInt(DefPropsKey + std::to_string(mapID), 0);
    Show(ObjDefProps, defProps == itemID_);
}

// Repeats the last fill to pick up a changed level, wearer or count. The callbacks are passed by
// value, so the fill can reset the members and then move the copy back in.
void ElementSelectItemNew::RefreshData() {
    if (IsSelectEquipage)
        SetEquipage(equipageID_, SelectEquipageCallBack);
    else
        SetItem(itemID_, SelectPropsCallBack);
}

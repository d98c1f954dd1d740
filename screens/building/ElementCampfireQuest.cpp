/*
 * Shows one slot of the campfire board and passes its taps to the popup that owns the data. Init
 * binds the slot number and popup and must come before SetData, because the order is looked up
 * through them on each use and no copy is kept. SetData fills the whole slot by the clock, while
 * SetState and ShowCD update only the parts that follow the countdown. Presses check the slot
 * again before they reach the popup.
 */
#include "screens/building/ElementCampfireQuest.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "ui/station/UIStation.h"

namespace {

void Show(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    // Objects already in the wanted state are left alone, so frequent refreshes don't switch them
    // needlessly.
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

}  // namespace

void ElementCampfireQuest::Init(int index, PopupUI_BuildingCampfire& popup) {
    Index = index;
    popup_ = &popup;
    // Listens for the element's whole lifetime and reads NeedItems at the time of the event, so a
    // later SetData needs no new connection. Each call of Init adds one more listener.
    connections_.push_back(ItemManager_Fake::OnItemCountChange_Fake().Connect(
        [this](int itemID, int) {
            for (const ItemValueStateData& need : NeedItems)
                if (need.ID == itemID) {
                    // One matching item is enough to stop, as the check covers the full list.
                    CheckItemEnough();
                    return;
                }
        },
        Lifetime()));
}

const CampfireQuestData* ElementCampfireQuest::Slot() const {
    return popup_ != nullptr ? popup_->SlotData(Index) : nullptr;
}

bool ElementCampfireQuest::IsAvailable() const {
    const CampfireQuestData* slot = Slot();
    // The end moment itself counts as available, matching the strict comparison used for waiting
    // in SetData and ClickSkip. With an end at 12:00:00, the slot waits at 11:59:59 and opens at
    // 12:00:00.
    return slot != nullptr && slot->OrderID > 0 && engine::DateTime::UtcNow() >= slot->RefreshEndTIme;
}

void ElementCampfireQuest::SetData() {
    const CampfireQuestData* slot = Slot();
    const OrderData* order = slot != nullptr ? TableManager::OrderTable.GetData(slot->OrderID) : nullptr;
    if (ImageCharacterHead && order != nullptr) {
        engine::ObjRef<engine::ui::Image> head = ImageCharacterHead;
        // The picture arrives later, so the task holds its own reference to the image and a copy
        // of the character id, and tests both image and sprite after the wait. Until then the
        // former picture stays.
        engine::RunOwned(Lifetime(), [head, id = order->Chid]() -> engine::Task<void> {
            SpritePtr sprite = co_await AtlasStation::GetCharacterHeadAtlas(id);
            if (head && sprite) {
                head->SetSprite(sprite);
                head->SetColor(engine::Color::White());
            }
        }).Forget();
    }
    if (TextName) {
        const CharacterInfoData* who =
            order != nullptr ? TableManager::CharacterInfoTable.GetData(order->Chid) : nullptr;
        TextName->SetText(
            who != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Character, who->Localname)
                           : std::string());
    }
    // The wait doesn't depend on an order: a slot without one still shows the remaining time if
    // its end lies ahead. With neither order nor wait, both groups are hidden.
    const bool waiting = slot != nullptr && engine::DateTime::UtcNow() < slot->RefreshEndTIme;
    if (ButtonThis)
        ButtonThis->SetInteractable(IsAvailable());
    Show(ObjectActiveGroup, order != nullptr && !waiting);
    Show(ObjectInactiveGroup, waiting);
    // Without an order the list is emptied, so CheckItemEnough takes the former order's mark away.
    NeedItems = order != nullptr ? CampfireQuestCreatorBase::GetRequireItems(order->Id)
                                 : std::vector<ItemValueStateData>{};
    CheckItemEnough();
}

// Takes the countdown's word for the wait instead of comparing times. Name, picture and needed
// items stay as SetData left them, so a new order in the slot needs SetData. The button may be
// pressable on an empty slot here; ClickThis then drops the press.
void ElementCampfireQuest::SetState(eCDState state) {
    const bool waiting = state == eCDState::CoolDown;
    const CampfireQuestData* slot = Slot();
    Show(ObjectActiveGroup, !waiting && slot != nullptr && slot->OrderID > 0);
    Show(ObjectInactiveGroup, waiting);
    if (ButtonThis)
        ButtonThis->SetInteractable(!waiting);
}

void ElementCampfireQuest::ShowCD(int remainSecond) {
    // The text is formatted only when the second changes. The initial -2 lets a first value of 0
    // or -1 through.
    if (remainSecond == shownSecond_)
        return;
    shownSecond_ = remainSecond;
    if (TextTime)
        TextTime->SetText(LocalizationGameManager::GetTimeFormat(remainSecond));
}

void ElementCampfireQuest::ShowSelect(bool show) {
    Show(ObjectSelect, show);
}

void ElementCampfireQuest::CheckItemEnough() {
    // An empty list means no known order, so it must not pass for a fulfilled one.
    Show(ObjectExchangeTips, !NeedItems.empty() && ItemManager_Fake::IsEnoughItem(NeedItems));
}

void ElementCampfireQuest::ClickThis() {
    if (!IsAvailable() || popup_ == nullptr)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    popup_->ShowExchangeGroup(Index);
}

void ElementCampfireQuest::ClickSkip() {
    const CampfireQuestData* slot = Slot();
    if (popup_ == nullptr || slot == nullptr || engine::DateTime::UtcNow() >= slot->RefreshEndTIme)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The popup can close while the dialog loads, so it is held by a checked reference and tested
    // after the wait. The three callbacks test it again, since the dialog may still be open when
    // the popup has gone.
    engine::ObjRef<PopupUI_BuildingCampfire> popup = popup_;
    const int index = Index;
    engine::RunOwned(Lifetime(), [popup, index]() -> engine::Task<void> {
        PopupUI_BuildingCampfireSkip* skip =
            co_await UIStation::Instance().CallPopup<PopupUI_BuildingCampfireSkip>();
        if (!popup)
            co_return;
        skip->Show(
            popup->CDSystem_Campfire_Fakes[static_cast<size_t>(index)], index,
            [popup](int i) {
                if (popup)
                    popup->SkipGem(i);
            },
            [popup](int i) {
                if (popup)
                    popup->SkipTicket(i);
            },
            [popup](int i) {
                if (popup)
                    popup->SkipAds(i);
            });
    }).Forget();
}

void ElementCampfireQuest::Awake() {
    if (ButtonThis)
        connections_.push_back(ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime()));
    if (ButtonSkip)
        connections_.push_back(ButtonSkip->OnClick().Connect([this] { ClickSkip(); }, Lifetime()));
}

/*
 * Runs the campfire's order popup, where the player exchanges items for an order's rewards, swaps
 * the order or skips a slot's wait. Show clones the building's record and prepares temporary item
 * and map data; the actions change these at once and report to the CampfireQuestCreator, and Hide
 * then starts DoAllEventList for the building. ShowExchangeGroup is the centre of the display:
 * opening, exchanging, refreshing and a finished countdown all lead to it. Since cells, sprites,
 * typed text and fades take time, generation_, dialogueRun_ and fadingOut_ keep late steps of an
 * earlier order out of the present one.
 */
#include "screens/building/PopupUI_BuildingCampfire.h"

#include <cstdio>
#include <string>
#include <utility>

#include "anim/UIAnimation.h"
#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "player/map/MapManager_Fake.h"
#include "screens/building/IBuildingMapObjects.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"
#include "widgets/templates/CellLayout.h"

// Pads the number to at least three digits: 7 gives Ord0_007 and 1234 gives Ord0_1234. A 32-bit
// int needs at most 11 characters, so the buffer is large enough.
std::string PopupUI_BuildingCampfire::DialogueKey(int localDialogue) {
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%03d", localDialogue);
    return std::string("Ord0_") + digits;
}

// Points into the working copy, so writing through the result changes TempBuildingValueStateData.
// The pointer must not be kept across a wait, since the next Show replaces that copy. An index of
// -1, which stands for no selection, gives null like one past the end.
CampfireQuestData* PopupUI_BuildingCampfire::SlotData(int index) {
    auto& slots = TempBuildingValueStateData.BuildingCampfireStateData.CampfireQuestDatas;
    if (index < 0 || static_cast<size_t>(index) >= slots.size())
        return nullptr;
    return &slots[static_cast<size_t>(index)];
}

void PopupUI_BuildingCampfire::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    TempBuildingValueStateData = building.Record().Clone();
    ItemManager_Fake::TempData(building.MapID);
    MapManager_Fake::TempData(building.MapID);
    StopDialogue();
    // A fade-out left running by the last closing ends here, its continuation dropped.
    fadingOut_ = false;
    if (ImageCharacter) {
        engine::Tweens::Kill(&ImageCharacter->GetGameObject());
        ImageCharacter->GetGameObject().SetActive(false);
    }
    // With character and bubble both hidden, the first order comes in by the full path of
    // CharacterShow: fade, short delay, then the line.
    if (DialogueBubble)
        DialogueBubble->SetActive(false);
    for (auto& row : ElementCampfireQuests)
        if (row)
            row->SetData();
    // Has to follow the reset of fadingOut_ above, because CharacterShow returns at once while
    // that flag is set.
    ShowExchangeGroup(FindQuestNoRefreshCD());
    // Dropped before the loop connects again, so reopening the popup does not pile up handlers for
    // the same slot.
    cdConnections_.clear();
    for (int i = 0; i < SlotCount; ++i) {
        CDSystem_Campfire_Fake& cd = CDSystem_Campfire_Fakes[static_cast<size_t>(i)];
        // The events pass just a CDSystem; the handlers read this index to find the slot's row.
        cd.Index = i;
        // Runs before the handlers are connected, so they hear nothing from it; the row therefore
        // gets its first state and time by hand below.
        cd.Init(TempBuildingValueStateData, i);
        cdConnections_.push_back(
            cd.OnCDStateChange.Connect([this](CDSystem& c) { OnCDStateChange(c); }, Lifetime()));
        cdConnections_.push_back(
            cd.OnCDTimeChange.Connect([this](CDSystem& c) { OnCDTimeChange(c); }, Lifetime()));
        cdConnections_.push_back(cd.OnCDFinish.Connect([this](CDSystem& c) { OnCDFinish(c); }, Lifetime()));
        if (ElementCampfireQuests[static_cast<size_t>(i)]) {
            ElementCampfireQuests[static_cast<size_t>(i)]->SetState(cd.State());
            ElementCampfireQuests[static_cast<size_t>(i)]->ShowCD(cd.RemainSecond());
        }
    }
}

// Gives the first slot with an order whose wait is over, or -1. If slot 0 waits until 12:10, slot
// 1 has order 0 and slot 2's wait ended at 12:00, the result at 12:05 is 2. The end time itself
// already counts as over.
int PopupUI_BuildingCampfire::FindQuestNoRefreshCD() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    for (int i = 0; i < SlotCount; ++i) {
        const CampfireQuestData* slot = SlotData(i);
        if (slot != nullptr && slot->OrderID > 0 && now >= slot->RefreshEndTIme)
            return i;
    }
    return -1;
}

void PopupUI_BuildingCampfire::ShowExchangeGroup(int index) {
    SelectIndex = index;
    const CampfireQuestData* slot = SlotData(index);
    // No selection, a slot without data and an order missing from the table all give a null order
    // and share the empty view below.
    const OrderData* order = slot != nullptr ? TableManager::OrderTable.GetData(slot->OrderID) : nullptr;
    for (int i = 0; i < SlotCount; ++i)
        if (ElementCampfireQuests[static_cast<size_t>(i)])
            ElementCampfireQuests[static_cast<size_t>(i)]->ShowSelect(i == SelectIndex && order != nullptr);
    if (order == nullptr) {
        SelectIndex = -1;
        if (ObjectExchangeGroup)
            ObjectExchangeGroup->SetActive(false);
        if (ObjectEmptyGroup)
            ObjectEmptyGroup->SetActive(true);
        StopDialogue();
        if (ImageCharacter)
            ImageCharacter->GetGameObject().SetActive(false);
        if (DialogueBubble)
            DialogueBubble->SetActive(false);
        NowQuestCharacter = -1;
        // Ends a SetupCells still waiting for cells of the order shown before, which would
        // otherwise go on filling the hidden group.
        ++generation_;
        return;
    }
    if (ObjectExchangeGroup)
        ObjectExchangeGroup->SetActive(true);
    if (ObjectEmptyGroup)
        ObjectEmptyGroup->SetActive(false);
    NowQuestCharacter = order->Chid;
    if (ImageCharacter) {
        // The load may end much later, so the task holds its own reference and tests it
        // afterwards. The template creates the image with alpha 0; turning it white makes it
        // visible once it has a sprite.
        engine::ObjRef<engine::ui::Image> image = ImageCharacter;
        engine::RunOwned(Lifetime(), [image, id = order->Chid]() -> engine::Task<void> {
            SpritePtr sprite = co_await AtlasStation::GetCharacterAtlas(id);
            if (image && sprite) {
                image->SetSprite(sprite);
                image->SetColor(engine::Color::White());
            }
        }).Forget();
    }
    // Set before CharacterShow, which animates the text it finds in place.
    if (TextDialogue)
        TextDialogue->SetText(
            LocalizationManager::GetTranslation("OrderDialogue", DialogueKey(order->Localdialogue)));
    CharacterShow();
    // The new number makes an earlier SetupCells give back the cell it waits for and stop.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return SetupCells(generation); }).Forget();
}

// The interval handed to TextProIn depends on the language: 0.04 for Chinese is about three times
// the default of 0.013, with Japanese between them.
float PopupUI_BuildingCampfire::DialogueInterval() {
    switch (LocalizationManager::Language()) {
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return 0.04f;
        case SystemLanguage::Japanese:
            return 0.028f;
        default:
            return 0.013f;
    }
}

void PopupUI_BuildingCampfire::StopDialogue() {
    // Killing the animation would not stop a line that is still waiting for its bubble; the raised
    // number does, as CharacterShow's delayed step compares it before playing.
    ++dialogueRun_;
    if (dialogueAnimation_.IsActive())
        dialogueAnimation_.Kill();
}

// Brings in the selected order's character and line. A character already on screen stays and just
// gets the new line; a hidden one fades in first. ShowExchangeGroup has to set the text
// beforehand.
void PopupUI_BuildingCampfire::CharacterShow() {
    // A character still leaving brings the next order in itself once gone.
    if (fadingOut_)
        return;
    StopDialogue();
    // Taken after StopDialogue has raised the counter; taken earlier, it would be outdated at once
    // and the line would not play.
    const unsigned run = dialogueRun_;
    auto play = [this, run] {
        if (run != dialogueRun_)
            return;
        if (DialogueBubble)
            DialogueBubble->SetActive(true);
        if (TextDialogue)
            dialogueAnimation_ = UIAnimation::TextProIn(*TextDialogue, DialogueInterval(), 0);
    };
    // Without an image there is no fade to wait for, so the line starts immediately.
    if (!ImageCharacter) {
        play();
        return;
    }
    engine::GameObject& character = ImageCharacter->GetGameObject();
    if (character.ActiveSelf()) {
        play();
        return;
    }
    // The character fades in; the line follows it into a bubble that was not already up.
    character.SetActive(true);
    if (auto* group = character.GetComponent<engine::ui::CanvasGroup>()) {
        // A fade still running on this object would go on changing the alpha set here.
        engine::Tweens::Kill(&character);
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, CharacterFadeSeconds);
    }
    if (DialogueBubble && DialogueBubble->ActiveSelf()) {
        play();
        return;
    }
    // The step is captured by value because the local one ends with this call. Its own check of
    // the run number covers an order change or a closing during the delay.
    engine::RunOwned(Lifetime(), [play]() -> engine::Task<void> {
        co_await engine::Delay(BubbleDelayMilliseconds);
        play();
    }).Forget();
}

// Fades the character out and then runs the given continuation. With no visible character, or with
// a fade already under way, the continuation runs at once; in the second case a CharacterShow
// inside it does nothing, and the running fade's own continuation brings the character in. A fade
// killed by Show does not continue.
void PopupUI_BuildingCampfire::CharacterFadeOut(std::function<void()> then) {
    engine::GameObject* character = ImageCharacter ? &ImageCharacter->GetGameObject() : nullptr;
    if (character == nullptr || !character->ActiveSelf() || fadingOut_) {
        then();
        return;
    }
    StopDialogue();
    fadingOut_ = true;
    auto hide = [this, then = std::move(then)] {
        // Cleared before the continuation, which leads to CharacterShow and would be turned away
        // there. The image is hidden first for a similar reason: the next character then takes the
        // fade-in path.
        fadingOut_ = false;
        if (ImageCharacter)
            ImageCharacter->GetGameObject().SetActive(false);
        if (DialogueBubble)
            DialogueBubble->SetActive(false);
        then();
    };
    auto* group = character->GetComponent<engine::ui::CanvasGroup>();
    // With nothing to fade, the end is reached directly, so the continuation still runs and the
    // popup can leave its Wait status.
    if (group == nullptr) {
        hide();
        return;
    }
    // Stops a fade-in that may still be running, so two tweens do not work on the same alpha.
    engine::Tweens::Kill(character);
    engine::ui::UiTweens::FadeTo(*group, 0.0f, CharacterFadeSeconds).OnComplete(std::move(hide));
}

void PopupUI_BuildingCampfire::EndExchangeWait(int index) {
    CharacterFadeOut([this, index] {
        // Only a popup still in Wait goes back to Show; a status set by something else during the
        // fade is left as it is.
        if (IsWait())
            SetStatus(eUIStatus::Show);
        ShowExchangeGroup(index);
    });
}

// Fills the needs, then the experience, then the rewards of the selected order. After each wait
// the generation is compared, so a run that was overtaken adds nothing more.
engine::Task<void> PopupUI_BuildingCampfire::SetupCells(int generation) {
    const CampfireQuestData* slot = SlotData(SelectIndex);
    if (slot == nullptr)
        co_return;
    // Copied out, because the slot can be overwritten or the whole working copy replaced while
    // this task waits.
    const int orderID = slot->OrderID;
    for (auto& cell : ElementNeedMaterials_Fakes)
        PopupCells::Give(cell.Get());
    ElementNeedMaterials_Fakes.clear();
    for (const ItemValueStateData& need : CampfireQuestCreatorBase::GetRequireItems(orderID)) {
        auto* cell = co_await PopupCells::Take<ElementNeedMaterials_Fake>("ElementNeedMaterials_Fake",
                                                                          NeedGroup.Get());
        if (generation != generation_) {
            // The cell was taken but not listed yet, so a newer run does not know of it and cannot
            // give it back.
            PopupCells::Give(cell);
            co_return;
        }
        cell->GetGameObject().GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
        cell->SetData(need.ID, need.Cnt);
        ElementNeedMaterials_Fakes.push_back(cell);
    }
    if (ElementExp)
        ElementExp->SetData(CampfireQuestCreatorBase::RewardExp(orderID));
    // The former reward cells stay listed until the needs are complete. If this run stops before
    // that, a later run finds them here and gives them back.
    for (auto& cell : ElementCampfireRewards)
        PopupCells::Give(cell.Get());
    ElementCampfireRewards.clear();
    for (const ItemValueStateData& reward : CampfireQuestCreatorBase::GetRewardItems(orderID)) {
        auto* cell = co_await PopupCells::Take<ElementRewardItem>("ElementRewardItem", RewardGroup.Get());
        if (generation != generation_) {
            PopupCells::Give(cell);
            co_return;
        }
        cell->GetGameObject().GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
        cell->SetData(reward.ID, reward.Cnt);
        ElementCampfireRewards.push_back(cell);
    }
}

// Carries out the exchange on the temporary data and puts a new order into the slot. Whether the
// needed items are there is not tested here; ClickExchange does that first.
void PopupUI_BuildingCampfire::ExchangeQuest(int index) {
    CampfireQuestData* slot = SlotData(index);
    if (slot == nullptr || !Building())
        return;
    // Read before the slot is overwritten: rewards, needs and experience all belong to the order
    // being handed in.
    const int orderID = slot->OrderID;
    ItemManager_Fake::AddItems(CampfireQuestCreatorBase::GetRewardItems(orderID));
    ItemManager_Fake::ReduceItems(CampfireQuestCreatorBase::GetRequireItems(orderID));
    // Filled by AddExp but not read here; the level-up display is left to DoAllEventList.
    MapAddExpResult result;
    MapManager_Fake::AddExp(Building()->MapID, CampfireQuestCreatorBase::RewardExp(orderID), result);
    // Drawn while the slot still holds the old order: the new one's character differs from all four.
    const int newOrder =
        CampfireQuestCreatorBase::GetRandomOrgerID(Building()->MapID, TempBuildingValueStateData);
    *slot = CampfireQuestData(newOrder);
    // Passes on the order drawn above, so the reported exchange names the same order the slot now
    // holds.
    IslandGameAPI::CampfireQuestCreator()->ExchangeQuest(Building()->MapID, Building()->BuildingID, index,
                                                         newOrder);
    if (ElementCampfireQuests[static_cast<size_t>(index)])
        ElementCampfireQuests[static_cast<size_t>(index)]->SetData();
}

// Replaces a slot's order without payment or reward, and makes the slot wait before the new order
// is ready.
void PopupUI_BuildingCampfire::RefreshQuest(int index) {
    CampfireQuestData* slot = SlotData(index);
    if (slot == nullptr || !Building())
        return;
    const int newOrder =
        CampfireQuestCreatorBase::GetRandomOrgerID(Building()->MapID, TempBuildingValueStateData);
    *slot = CampfireQuestData(newOrder);
    // Set after the new record is in the slot; an end time written earlier would be lost when the
    // record is replaced.
    slot->RefreshEndTIme =
        engine::DateTime::UtcNow().AddMinutes(CampfireQuestCreatorBase::QuestRefreshMinutes);
    IslandGameAPI::CampfireQuestCreator()->RefreshQuest(Building()->MapID, Building()->BuildingID, index,
                                                        newOrder);
    // The countdown gets the very time stored in the slot, so it ends when FindQuestNoRefreshCD
    // begins to accept the slot.
    CDSystem_Campfire_Fakes[static_cast<size_t>(index)].SetCD(slot->RefreshEndTIme);
    if (ElementCampfireQuests[static_cast<size_t>(index)])
        ElementCampfireQuests[static_cast<size_t>(index)]->SetData();
}

void PopupUI_BuildingCampfire::EndWait(int index) {
    // Now is enough as the end time, because FindQuestNoRefreshCD accepts a slot whose end is
    // equal to or before the present moment.
    if (CampfireQuestData* slot = SlotData(index))
        slot->RefreshEndTIme = engine::DateTime::UtcNow();
}

// Ends a slot's wait for gems. The amount the player owns is not tested in this method.
void PopupUI_BuildingCampfire::SkipGem(int index) {
    if (!Building() || SlotData(index) == nullptr)
        return;
    // The slot's wait is ended before SkipCD, so a handler the countdown may call finds the slot
    // ready.
    EndWait(index);
    ItemManager_Fake::ReduceGem(SkipGemPrice);
    IslandGameAPI::CampfireQuestCreator()->SkipGem(Building()->MapID, Building()->BuildingID, index);
    CDSystem_Campfire_Fakes[static_cast<size_t>(index)].SkipCD();
    if (ElementCampfireQuests[static_cast<size_t>(index)])
        ElementCampfireQuests[static_cast<size_t>(index)]->SetData();
}

// Takes the same steps as SkipGem, with one ticket as the price.
void PopupUI_BuildingCampfire::SkipTicket(int index) {
    if (!Building() || SlotData(index) == nullptr)
        return;
    EndWait(index);
    ItemManager_Fake::ReduceItem(ItemValueStateData(SkipTicketID, 1));
    IslandGameAPI::CampfireQuestCreator()->SkipTicket(Building()->MapID, Building()->BuildingID, index);
    CDSystem_Campfire_Fakes[static_cast<size_t>(index)].SkipCD();
    if (ElementCampfireQuests[static_cast<size_t>(index)])
        ElementCampfireQuests[static_cast<size_t>(index)]->SetData();
}

// Takes the same steps as SkipGem, but nothing is deducted from the temporary items.
void PopupUI_BuildingCampfire::SkipAds(int index) {
    if (!Building() || SlotData(index) == nullptr)
        return;
    EndWait(index);
    // The day's count is the replay's to raise; the skip popup counts this queued skip meanwhile.
    IslandGameAPI::CampfireQuestCreator()->SkipAds(Building()->MapID, Building()->BuildingID, index);
    CDSystem_Campfire_Fakes[static_cast<size_t>(index)].SkipCD();
    if (ElementCampfireQuests[static_cast<size_t>(index)])
        ElementCampfireQuests[static_cast<size_t>(index)]->SetData();
}

void PopupUI_BuildingCampfire::ClickExchange() {
    // Turns away taps while the popup is in Wait, which lasts from an exchange or refresh until
    // the character has left.
    if (!IsShow() || SelectIndex == -1)
        return;
    const CampfireQuestData* slot = SlotData(SelectIndex);
    if (slot == nullptr)
        return;
    // ExchangeQuest overwrites the record this pointer leads to, so the ID is kept for the award
    // popup, which must show the old order's rewards.
    const int orderID = slot->OrderID;
    const std::vector<ItemValueStateData> needs = CampfireQuestCreatorBase::GetRequireItems(orderID);
    if (!ItemManager_Fake::IsEnoughItem(needs)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        engine::RunOwned(Lifetime(), [needs]() -> engine::Task<void> {
            PopupUI_ItemNotEnough_Fake* shortage =
                co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough_Fake>();
            // The callbacks capture nothing from this popup; they get map and items as arguments
            // and hand them to the same creator that the exchange reports to.
            shortage->Show(
                needs,
                [](int mapID, std::vector<ItemValueStateData> items) {
                    IslandGameAPI::CampfireQuestCreator()->FullItem(mapID, items);
                },
                [](int mapID, std::vector<ItemValueStateData> items) {
                    IslandGameAPI::CampfireQuestCreator()->FullItemWhiteGem(mapID, items);
                });
        }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_GetMini);
    const int index = SelectIndex;
    ExchangeQuest(index);
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    engine::RunOwned(Lifetime(), [this, rewards = CampfireQuestCreatorBase::GetRewardItemsAndExp(orderID)] {
        return ShowAward(rewards);
    }).Forget();
    // No button acts while the character leaves; the slot's next order comes in after it.
    SetStatus(eUIStatus::Wait);
    // Has to follow the change to Wait. With no visible character the continuation runs inside
    // this call, and it returns the popup to Show only if it finds it in Wait.
    EndExchangeWait(index);
}

// Takes the rewards by value, since the popup is awaited after ClickExchange has returned.
engine::Task<void> PopupUI_BuildingCampfire::ShowAward(std::vector<ItemValueStateData> rewards) {
    PopupUI_ItemAward* award = co_await Station()->CallPopup<PopupUI_ItemAward>();
    award->Show(std::move(rewards));
}

void PopupUI_BuildingCampfire::ClickRefresh() {
    if (!IsShow() || SelectIndex == -1 || SlotData(SelectIndex) == nullptr)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    RefreshQuest(SelectIndex);
    SetStatus(eUIStatus::Wait);
    // The refreshed slot now waits, so the view moves on: if slot 0 was refreshed and slot 1 is
    // ready, slot 1 is shown; if no slot is ready, the index is -1 and the empty view appears.
    CharacterFadeOut([this] {
        if (IsWait())
            SetStatus(eUIStatus::Show);
        ShowExchangeGroup(FindQuestNoRefreshCD());
    });
}

void PopupUI_BuildingCampfire::OnCDStateChange(CDSystem& cd) {
    // The event carries the base type; the cast gives access to the slot index set in Show, and a
    // countdown of another kind gives null and is ignored.
    auto* slot = dynamic_cast<CDSystem_Campfire_Fake*>(&cd);
    if (slot != nullptr && slot->Index >= 0 && slot->Index < SlotCount &&
        ElementCampfireQuests[static_cast<size_t>(slot->Index)])
        ElementCampfireQuests[static_cast<size_t>(slot->Index)]->SetState(cd.State());
}

void PopupUI_BuildingCampfire::OnCDTimeChange(CDSystem& cd) {
    auto* slot = dynamic_cast<CDSystem_Campfire_Fake*>(&cd);
    if (slot != nullptr && slot->Index >= 0 && slot->Index < SlotCount &&
        ElementCampfireQuests[static_cast<size_t>(slot->Index)])
        ElementCampfireQuests[static_cast<size_t>(slot->Index)]->ShowCD(cd.RemainSecond());
}

void PopupUI_BuildingCampfire::OnCDFinish(CDSystem& cd) {
    auto* slot = dynamic_cast<CDSystem_Campfire_Fake*>(&cd);
    if (slot == nullptr || slot->Index < 0 || slot->Index >= SlotCount)
        return;
    if (ElementCampfireQuests[static_cast<size_t>(slot->Index)])
        ElementCampfireQuests[static_cast<size_t>(slot->Index)]->SetData();
    // A finished slot is shown if it is the selected one or if nothing is selected. With slot 2
    // selected, the end of slot 0's wait changes just the row of slot 0 and leaves the view alone.
    if (SelectIndex == slot->Index || SelectIndex == -1)
        ShowExchangeGroup(slot->Index);
}

void PopupUI_BuildingCampfire::Hide() {
    StopDialogue();
    BuildingPopupBase::Hide();
    NowQuestCharacter = -1;
    // From here on a countdown that ends no longer reaches the rows or reopens an order in the
    // closed popup.
    cdConnections_.clear();
    if (Building()) {
        // Copied, because the popup can be opened for another building before the reply arrives.
        const BuildingRef building = *Building();
        engine::RunOwned(Lifetime(), [this, building] { return DoAllEventList(building, false); }).Forget();
    }
}

// Completes the changes made while the popup was open. After a failure, the callback given to Fail
// runs it again for the same building with isRepeatApi set.
engine::Task<void> PopupUI_BuildingCampfire::DoAllEventList(BuildingRef building, bool isRepeatApi) {
    const ServerAPIResult result = co_await IslandGameAPI::CampfireQuestCreator()->DoAllEventList(
        building.MapID, building.BuildingID, isRepeatApi);
    if (!result.IsSuccess) {
        Fail(result, [this, building] {
            engine::RunOwned(Lifetime(), [this, building] {
                return DoAllEventList(building, true);
            }).Forget();
        });
        co_return;
    }
    // Left until after success, because during play the popup changed its own copy and the
    // temporary data. The level-up check follows for the same reason: the experience was added to
    // the temporary map data until now.
    BuildingMapObjects::Get()->RefreshBuilding(building);
    co_await MapManager::CheckShowLevelUp(building.MapID, nullptr);
}

void PopupUI_BuildingCampfire::Awake() {
    BuildingPopupBase::Awake();
    // Gives each row its slot index and this popup once, before Show fills the rows with data.
    for (int i = 0; i < SlotCount; ++i)
        if (ElementCampfireQuests[static_cast<size_t>(i)])
            ElementCampfireQuests[static_cast<size_t>(i)]->Init(i, *this);
    if (ButtonRefresh)
        clicks_.push_back(ButtonRefresh->OnClick().Connect([this] { ClickRefresh(); }, Lifetime()));
    if (ButtonExchange)
        clicks_.push_back(ButtonExchange->OnClick().Connect([this] { ClickExchange(); }, Lifetime()));
}

// Registers the function that builds the popup's objects under the given root and stores them in
// the fields used above. The methods test most of these fields for null, so a part left out here
// is skipped there.
void PopupUI_BuildingCampfire::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingCampfire", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingCampfire>();
            const engine::Vector2 size{1640.0f, 940.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            // Four slots on the left.
            for (int i = 0; i < SlotCount; ++i) {
                // Rows are 190 apart and 170 high, which leaves a gap of 20; with four slots the
                // centres lie at 260, 70, -120 and -310.
                const engine::Vector2 at{-620.0f, 260.0f - 190.0f * static_cast<float>(i)};
                engine::GameObject& slot = CellLayout::Node(
                    group, "ElementCampfireQuest" + std::to_string(i + 1), at, {300.0f, 170.0f});
                // The slot stays inactive until its fields are assigned, so the row is not active
                // with half of its parts missing.
                slot.SetActive(false);
                auto& row = slot.AddComponent<ElementCampfireQuest>();
                auto& back = CellLayout::Box(slot, "ImageBack", {0.0f, 0.0f}, {300.0f, 170.0f},
                                             CellLayout::PlateLight, true);
                auto& tap = slot.AddComponent<engine::ui::Button>();
                tap.SetTargetGraphic(&back);
                row.ButtonThis = tap;
                engine::GameObject& select =
                    CellLayout::Node(slot, "ObjectSelect", {0.0f, 0.0f}, {300.0f, 170.0f});
                // Four bars 6 thick form a frame just inside the plate: half of 300 less half of 6
                // gives 147 at the sides, and half of 170 less 3 gives 82 at top and bottom.
                CellLayout::Box(select, "ImageSelectLeft", {-147.0f, 0.0f}, {6.0f, 170.0f}, CellLayout::Gold);
                CellLayout::Box(select, "ImageSelectRight", {147.0f, 0.0f}, {6.0f, 170.0f}, CellLayout::Gold);
                CellLayout::Box(select, "ImageSelectTop", {0.0f, 82.0f}, {300.0f, 6.0f}, CellLayout::Gold);
                CellLayout::Box(select, "ImageSelectBottom", {0.0f, -82.0f}, {300.0f, 6.0f},
                                CellLayout::Gold);
                row.ObjectSelect = &select;
                engine::GameObject& active =
                    CellLayout::Node(slot, "ObjectActiveGroup", {0.0f, 0.0f}, {300.0f, 170.0f});
                row.ImageCharacterHead = &CellLayout::Box(active, "ImageCharacterHead", {-70.0f, 0.0f},
                                                          {140.0f, 140.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
                row.TextName = &CellLayout::Label(active, "TextName", {72.0f, -30.0f}, {140.0f, 50.0f}, 30,
                                                  CellLayout::Body);
                engine::GameObject& tips =
                    CellLayout::Node(active, "ObjectExchangeTips", {110.0f, 55.0f}, {48.0f, 48.0f});
                CellLayout::AtlasSprite(
                    CellLayout::Box(tips, "ImageTips", {0.0f, 0.0f}, {48.0f, 48.0f}, engine::Color::White()),
                    "Icon_Default");
                row.ObjectExchangeTips = &tips;
                row.ObjectActiveGroup = &active;
                engine::GameObject& inactive =
                    CellLayout::Node(slot, "ObjectInactiveGroup", {0.0f, 0.0f}, {300.0f, 170.0f});
                CellLayout::Box(inactive, "ImageWait", {0.0f, 0.0f}, {300.0f, 170.0f},
                                {0.0f, 0.0f, 0.0f, 0.5f});
                row.TextTime = &CellLayout::Label(inactive, "TextTime", {0.0f, 35.0f}, {280.0f, 50.0f}, 34,
                                                  CellLayout::Gold);
                row.ButtonSkip =
                    PopupLayout::CaptionButton(inactive, "ButtonSkip", {0.0f, -35.0f}, {200.0f, 64.0f},
                                               {0.62f, 0.30f, 0.78f, 1.0f}, "UI", "Skip");
                row.ObjectInactiveGroup = &inactive;
                slot.SetActive(true);
                popup.ElementCampfireQuests[static_cast<size_t>(i)] = &row;
            }
            // The character of the selected order with the line.
            auto& character = PopupLayout::Box(group, "ImageCharacter", {-250.0f, -40.0f}, {360.0f, 640.0f},
                                               {1.0f, 1.0f, 1.0f, 0.0f});
            // Both character fades work on this component; without it the character would appear
            // and vanish at once.
            character.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
            popup.ImageCharacter = &character;
            engine::GameObject& bubble =
                CellLayout::Node(group, "DialogueBubble", {280.0f, 270.0f}, {700.0f, 170.0f});
            CellLayout::Box(bubble, "ImageBubble", {0.0f, 0.0f}, {700.0f, 170.0f},
                            {0.96f, 0.93f, 0.84f, 0.96f});
            // The text is a child of the bubble, so hiding DialogueBubble hides the line with it.
            popup.TextDialogue = &CellLayout::Label(bubble, "TextDialogue", {0.0f, 0.0f}, {660.0f, 150.0f},
                                                    32, {0.25f, 0.17f, 0.10f, 1.0f});
            popup.DialogueBubble = &bubble;
            // The order's needs and rewards.
            engine::GameObject& exchange =
                CellLayout::Node(group, "ObjectExchangeGroup", {280.0f, -140.0f}, {720.0f, 560.0f});
            CellLayout::Box(exchange, "ImageBack", {0.0f, 0.0f}, {720.0f, 560.0f},
                            {0.07f, 0.09f, 0.15f, 0.92f});
            LocalizedText::Attach(CellLayout::Label(exchange, "TextNeed", {0.0f, 240.0f}, {680.0f, 44.0f}, 30,
                                                    CellLayout::Gold),
                                  "UI", "CampfireNeed");
            engine::GameObject& need =
                CellLayout::Node(exchange, "NeedGroup", {0.0f, 140.0f}, {680.0f, 150.0f});
            auto& needLine = need.AddComponent<engine::ui::HorizontalLayoutGroup>();
            // SetupCells scales the cells to 0.7; the negative spacing draws them closer together.
            needLine.SetSpacing(-20.0f);
            needLine.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.NeedGroup = need.GetRectTransform();
            LocalizedText::Attach(CellLayout::Label(exchange, "TextReward", {0.0f, 40.0f}, {680.0f, 44.0f},
                                                    30, CellLayout::Gold),
                                  "UI", "CampfireReward");
            engine::GameObject& reward =
                CellLayout::Node(exchange, "RewardGroup", {-60.0f, -60.0f}, {560.0f, 150.0f});
            auto& rewardLine = reward.AddComponent<engine::ui::HorizontalLayoutGroup>();
            rewardLine.SetSpacing(-10.0f);
            rewardLine.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.RewardGroup = reward.GetRectTransform();
            engine::GameObject& exp =
                CellLayout::Node(exchange, "ElementExp", {290.0f, -35.0f}, {140.0f, 100.0f});
            // Inactive while its text field is still unset, like the slots above.
            exp.SetActive(false);
            auto& expCell = exp.AddComponent<::ElementExp>();
            // The island's experience the order pays, named over its amount.
            LocalizedText::Attach(
                CellLayout::Label(exp, "TextExpTitle", {0.0f, 30.0f}, {140.0f, 36.0f}, 24, CellLayout::Gold),
                "UI", "ExpReward");
            expCell.TextExp = &CellLayout::Label(exp, "TextExp", {0.0f, -25.0f}, {140.0f, 50.0f}, 32,
                                                 {0.55f, 1.0f, 0.55f, 1.0f});
            exp.SetActive(true);
            popup.ElementExp = &expCell;
            // Both buttons belong to the exchange group, so they disappear with it when no order
            // is selected.
            popup.ButtonRefresh =
                PopupLayout::CaptionButton(exchange, "ButtonRefresh", {-170.0f, -210.0f}, {280.0f, 96.0f},
                                           PopupLayout::CancelColor, "UI", "CampfireRefresh");
            popup.ButtonExchange =
                PopupLayout::CaptionButton(exchange, "ButtonExchange", {170.0f, -210.0f}, {280.0f, 96.0f},
                                           PopupLayout::ConfirmColor, "UI", "CampfireExchange");
            popup.ObjectExchangeGroup = &exchange;
            // Has the same place and size as the exchange group; ShowExchangeGroup shows one and
            // hides the other.
            engine::GameObject& empty =
                CellLayout::Node(group, "ObjectEmptyGroup", {280.0f, -140.0f}, {720.0f, 560.0f});
            LocalizedText::Attach(CellLayout::Label(empty, "TextEmpty", {0.0f, 0.0f}, {680.0f, 120.0f}, 36),
                                  "UI", "CampfireEmpty");
            popup.ObjectEmptyGroup = &empty;
        });
}

/*
 * Shows what the next level of a building costs and brings, and carries the upgrade through to the
 * server call. Show fills the sheet and the cost list; ClickUpgrade checks against that list, puts
 * the sheet aside and opens the character assignment. Its confirmation comes back through
 * DoUpgrade, which runs RunUpgrade, while cancelling brings the sheet back. On success the
 * building on the map is refreshed and the sheet closes together with the other building popups.
 * calling_ keeps a second request from starting while one is under way, and generation_ tells an
 * outdated material filling to stop.
 */
#include "screens/building/PopupUI_BuildingUpgrade.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/items/ItemManager.h"
#include "screens/building/BuildingBusy.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/IBuildingMapObjects.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"
#include "widgets/templates/CellLayout.h"

namespace {

// Goes from the building's sheet row through its Upgradeid to the upgrade row. The result is null
// if either row is missing, and callers then show and offer zero cost and time.
const BuildingUpgradeData* UpgradeRow(int sheetID) {
    const BuildingData* row = TableManager::BuildingTable.GetData(sheetID);
    return row != nullptr ? TableManager::BuildingUpgradeTable.GetData(row->Upgradeid) : nullptr;
}

int DurationSeconds(const BuildingUpgradeData* row) {
    return row == nullptr ? 0 : row->Seconds();
}

}  // namespace

void PopupUI_BuildingUpgrade::Show(const BuildingRef& building, std::function<void()> callback) {
    PopupUIBase::Show();
    CloseEvent = std::move(callback);
    building_ = building;
    // A request that failed leaves the flag set, so a new opening has to clear it or the start
    // button would stay dead.
    calling_ = false;
    BuildingSheetTargetID = building.SheetID();
    if (TextTitle)
        TextTitle->SetText(building.Name());
    // The level is the one before the work. Level 0 reads as ruins with the repair heading and
    // Lv.1 as the goal; level 3 reads as an upgrade from 3 to Lv.4.
    const int level = building.Level();
    auto ui = [](const char* key, std::vector<std::string> args = {}) {
        return LocalizationManager::GetTranslation(LocalizationTable::UI, key, args);
    };
    if (TextLevelOld)
        TextLevelOld->SetText(level > 0 ? ui("Level", {std::to_string(level)}) : ui("Ruins"));
    if (TextSubTitle)
        TextSubTitle->SetText(level > 0 ? ui("Upgrade") : ui("Fix"));
    if (TextLevelNew)
        TextLevelNew->SetText("Lv." + std::to_string(level + 1));
    if (ElementUpgradeContent)
        ElementUpgradeContent->SetDataFor(building.MapID, building.BuildingType, level, 1.0f);
    const BuildingUpgradeData* upgrade = UpgradeRow(BuildingSheetTargetID);
    // The whole cost list is in place before any cell is asked for, so a tap checks every material.
    const BuildingData* row = TableManager::BuildingTable.GetData(BuildingSheetTargetID);
    NeedItems = row != nullptr ? TableManager::BuildingUpgradeTable.UpgradeNeedItems(row->Upgradeid)
                               : std::vector<ItemValueStateData>{};
    // A filling still waiting from an earlier opening compares its own number with this one and
    // finds itself outdated.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return SetupMaterials(generation); }).Forget();
    if (ElementTime)
        ElementTime->SetData(DurationSeconds(upgrade));
    BuildingPopupBase::ShowBuildingPicture(ImageBuilding, building.BuildingType);
    if (TextStamina)
        TextStamina->SetText(
            LocalizationManager::GetCountTranslation(LocalizationTable::UI, "BuildingStart_CostStamina",
                                                     upgrade != nullptr ? upgrade->Cost_Stamina : 0));
}

// The cells are refilled asynchronously into a list shared by successive openings, so Refill is
// given a test that turns false as soon as Show has run again.
engine::Task<void> PopupUI_BuildingUpgrade::SetupMaterials(int generation) {
    co_await ElementNeedMaterials::Refill(ElementNeedMaterialss, NeedItems, RectMaterialsGroup.Get(), 0.6f,
                                          [this, generation] { return generation == generation_; });
}

// The checks run in a fixed order, and the first that fails plays the error sound, tells the
// player why and ends the attempt: building busy, nobody free, materials short. Nothing is sent to
// the server from here; that waits for the confirmed character.
void PopupUI_BuildingUpgrade::ClickUpgrade() {
    if (!IsShow() || !building_ || calling_)
        return;
    // Works on a copy, so the checks and the offer speak of the same building throughout.
    const BuildingRef building = *building_;
    if (BuildingBusy::IsMaking(building)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_BuildingMaking().Forget();
        return;
    }
    if (SaveDataSystem::Instance().IsAllCharacterWorking(building.MapID)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_NoCharacterAssign().Forget();
        return;
    }
    if (!ItemManager::IsEnoughItem(building.MapID, NeedItems)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        // The list is captured by value, because the popup is awaited and NeedItems may be
        // replaced by another Show before it arrives.
        engine::RunOwned(Lifetime(), [this, needs = NeedItems]() -> engine::Task<void> {
            PopupUI_ItemNotEnough* popup = co_await Station()->CallPopup<PopupUI_ItemNotEnough>();
            popup->Show(needs, true, nullptr);
        }).Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    const BuildingUpgradeData* upgrade = UpgradeRow(BuildingSheetTargetID);
    // The offer carries what the assignment needs to know of the work: place, stamina, experience
    // and duration. Without an upgrade row the last three are 0.
    IAssignCharacterScreens::WorkOffer offer;
    offer.MapID = building.MapID;
    offer.PlaceID = building.BuildingID;
    offer.CostStamina = upgrade != nullptr ? upgrade->Cost_Stamina : 0;
    offer.AddExp = upgrade != nullptr ? upgrade->Addexp : 0;
    offer.DurationSeconds = DurationSeconds(upgrade);
    offer.WorkDialogueType = building.GetWorkDialogueType();
    // Put aside rather than closed: building_ and the cost list must survive for DoUpgrade, and
    // the second callback resumes the sheet if the assignment is left.
    TempHideAction();
    AssignCharacterScreens::Get()->Show_BuildingUpgrade(
        offer, [this](int charID, int propsID, bool isRepeatApi) { DoUpgrade(charID, propsID, isRepeatApi); },
        [this] { ShowResume(); });
}

// Does not test IsShow, since the sheet is temporarily hidden when the confirmation arrives. A
// second confirmation during a running request is dropped; a repeat gets through although calling_
// is still set.
void PopupUI_BuildingUpgrade::DoUpgrade(int charID, int propsID, bool isRepeatApi) {
    if (!building_ || (calling_ && !isRepeatApi))
        return;
    calling_ = true;
    // The building is copied into the task, so the request keeps its target even if the sheet is
    // opened for another one meanwhile.
    engine::RunOwned(Lifetime(), [this, building = *building_, charID, propsID, isRepeatApi] {
        return RunUpgrade(building, charID, propsID, isRepeatApi);
    }).Forget();
}

// The parameters are taken by value because they are used again after the wait for the server.
engine::Task<void> PopupUI_BuildingUpgrade::RunUpgrade(BuildingRef building, int charID, int propsID,
                                                       bool isRepeatApi) {
    const ServerAPIResult result = co_await IslandGameAPI::BuildingManager()->DoBuildingUpgrade(
        building.MapID, building.BuildingID, charID, propsID, isRepeatApi);
    if (!result.IsSuccess) {
        // The retry handed to Fail asks with the same character and prop and with the repeat flag
        // on. That flag tells the building manager it is a repeat and also passes the guard in
        // DoUpgrade.
        BuildingPopupBase::Fail(result, [this, charID, propsID] { DoUpgrade(charID, propsID, true); });
        co_return;
    }
    calling_ = false;
    BuildingMapObjects::Get()->RefreshBuilding(building);
    // This sheet needs its own Hide: it derives from PopupUIBase and not from BuildingPopupBase,
    // so the sweep on the next line passes over it.
    Hide();
    CheckOtherPopupShow(*Station());
}

// Looks through the station's popups and picks the building ones by type. The temporarily hidden
// and waiting ones count too; otherwise the popup the sheet was opened from could come back
// showing the old level.
void PopupUI_BuildingUpgrade::CheckOtherPopupShow(UIStation& station) {
    for (PopupUIBase* popup : station.Popups()) {
        auto* shown = dynamic_cast<BuildingPopupBase*>(popup);
        if (shown != nullptr && (shown->IsShow() || shown->IsTempHide() || shown->IsWait()))
            shown->Hide();
    }
}

// Serves both the close button and EscapeDo, so the test for being shown covers the two of them.
void PopupUI_BuildingUpgrade::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_BuildingUpgrade::Awake() {
    if (ButtonStartWork)
        clicks_.push_back(ButtonStartWork->OnClick().Connect([this] { ClickUpgrade(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

void PopupUI_BuildingUpgrade::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingUpgrade", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingUpgrade>();
            const engine::Vector2 size{1300.0f, 860.0f};
            // The frame is built here from the reward popup's parts, since BuildFrame belongs to
            // BuildingPopupBase.
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            popup.TextTitle = RewardPopupLayout::Ribbon(group, {0.0f, 420.0f}, 560.0f);
            popup.TextSubTitle = PopupLayout::Label(group, "TextSubTitle", {0.0f, 320.0f}, {600.0f, 56.0f},
                                                    40, PopupLayout::TitleColor);
            // Fully transparent until Show has a picture for it, so no white box appears before
            // that.
            popup.ImageBuilding = PopupLayout::Box(group, "ImageBuilding", {-380.0f, 160.0f},
                                                   {384.0f, 240.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.TextLevelOld =
                PopupLayout::Label(group, "TextLevelOld", {60.0f, 200.0f}, {260.0f, 60.0f}, 40);
            PopupLayout::Label(group, "TextArrow", {220.0f, 200.0f}, {80.0f, 60.0f}, 44,
                               PopupLayout::TitleColor)
                .SetText("→");
            popup.TextLevelNew = PopupLayout::Label(group, "TextLevelNew", {380.0f, 200.0f}, {260.0f, 60.0f},
                                                    44, {0.55f, 1.0f, 0.55f, 1.0f});
            // The text, the festival picture and the product pictures overlap in one area of 700
            // by 150. Show passes the building type and level to SetDataFor, which fills them.
            engine::GameObject& content = engine::GameObject::CreateUI("ElementUpgradeContent", &group);
            content.GetRectTransform()->SetAnchoredPosition({220.0f, 90.0f});
            content.GetRectTransform()->SetSizeDelta({700.0f, 150.0f});
            auto& upgrade = content.AddComponent<WorkResultUpgradeContent>();
            upgrade.TextContent =
                &CellLayout::Label(content, "TextContent", {0.0f, 0.0f}, {680.0f, 140.0f}, 30);
            upgrade.ImageFestival = &CellLayout::Box(content, "ImageFestival", {0.0f, 0.0f}, {240.0f, 130.0f},
                                                     {1.0f, 1.0f, 1.0f, 0.0f});
            // The pictures are 110 wide at a step of 140, which leaves gaps of 30: the first is
            // centred at -280, the second at -140, the third at 0.
            for (size_t i = 0; i < upgrade.ImageProducts.size(); ++i)
                upgrade.ImageProducts[i] = &CellLayout::Box(content, "ImageProduct" + std::to_string(i + 1),
                                                            {-280.0f + 140.0f * static_cast<float>(i), 0.0f},
                                                            {110.0f, 110.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
            popup.ElementUpgradeContent = &upgrade;
            PopupLayout::Box(group, "MaterialsBack", {0.0f, -110.0f}, {1160.0f, 200.0f},
                             {0.08f, 0.10f, 0.16f, 0.9f});
            engine::GameObject& materials = engine::GameObject::CreateUI("RectMaterialsGroup", &group);
            materials.GetRectTransform()->SetAnchoredPosition({0.0f, -110.0f});
            materials.GetRectTransform()->SetSizeDelta({1140.0f, 190.0f});
            // The cells are added at run time under this row, which centres them whatever their
            // number.
            auto& row = materials.AddComponent<engine::ui::HorizontalLayoutGroup>();
            row.SetSpacing(10.0f);
            row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.RectMaterialsGroup = materials.GetRectTransform();
            engine::GameObject& time = engine::GameObject::CreateUI("ElementTime", &group);
            time.GetRectTransform()->SetAnchoredPosition({-360.0f, -300.0f});
            time.GetRectTransform()->SetSizeDelta({300.0f, 60.0f});
            // The leading colons are needed: inside this class the plain name means the member
            // ElementTime, which hides the type.
            auto& timeCell = time.AddComponent<::ElementTime>();
            timeCell.TextTime = PopupLayout::Label(time, "TextTime", {0.0f, 0.0f}, {300.0f, 60.0f}, 38);
            popup.ElementTime = &timeCell;
            // Created with an empty caption, because Show writes the stamina cost there.
            popup.ButtonStartWork = PopupLayout::TextButton(group, "ButtonStartWork", {250.0f, -320.0f},
                                                            {420.0f, 120.0f}, PopupLayout::ConfirmColor, "");
            // If the child is not found, TextStamina stays unset and Show skips the stamina text.
            if (engine::GameObject* caption = popup.ButtonStartWork->GetGameObject().FindChild("Text")) {
                popup.TextStamina = caption->GetComponent<engine::ui::Text>();
                popup.TextStamina->SetFontSize(34);
            }
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}

/*
 * Drives the head shared by the building popups. BuildFrame creates the widgets, Awake connects
 * their clicks, and OpenFor stores the building and fills the head from its saved record. The
 * click handlers act only in the Show status, which SetBusy takes away while a request is awaited.
 * Tutorial and upgrade sheet are fetched from the station asynchronously.
 */
#include "screens/building/BuildingPopupBase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "player/services/PlayerServices.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

// The ids follow no formula, so a new kind needs its own case: kinds 0 and 1 give 2 and 3, but 2
// gives 5, and 6 gives 11 while 7 gives 8. Kind 5 and unknown kinds have none.
std::optional<int> BuildingPopupBase::TutorialID(int buildingType) {
    switch (buildingType) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 5;
        case 3:
            return 6;
        case 4:
            return 7;
        case 6:
            return 11;
        case 7:
            return 8;
        case 8:
            return 9;
        case 9:
            return 10;
        case 10:
            return 12;
        default:
            return std::nullopt;
    }
}

bool BuildingPopupBase::HasTutorial(int buildingType) {
    const std::optional<int> tutorial = TutorialID(buildingType);
    return tutorial && TableManager::TutorialTable.Contain(*tutorial);
}

void BuildingPopupBase::Fail(const ServerAPIResult& result, std::function<void()> repeat) {
    // A batch refused for its event times is still queued: its message, and the island stays.
    std::function<void()> giveUp;
    if (result.FailCode != IAPIErrorStrategy::DeviceClockCode)
        giveUp = [] { PlayerServices::Popups()->ForceBackToLobby(); };
    ScreenWidgetServices::Failures()->DoError(result.FailCode, result.FailMessage, std::move(repeat),
                                              std::move(giveUp));
}

void BuildingPopupBase::OpenFor(const BuildingRef& building, std::function<void()> callback) {
    CloseEvent = std::move(callback);
    // Drops a busy mark left from an earlier opening.
    busy_ = false;
    PopupUIBase::Show();
    // SetupHead does nothing without a building, so it is stored first.
    building_ = building;
    SetupHead();
}

void BuildingPopupBase::SetupHead() {
    if (!building_)
        return;
    if (TextTitle)
        TextTitle->SetText(building_->Name());
    if (TextLevel)
        TextLevel->SetText("Lv." + std::to_string(building_->Level()));
    if (ElementButtonUpgrade)
        ElementButtonUpgrade->SetData(*building_);
    // A kind without a tutorial has no "?" to press.
    if (ButtonInfo)
        ButtonInfo->GetGameObject().SetActive(HasTutorial(building_->BuildingType));
}

void BuildingPopupBase::SetBusy(bool busy) {
    busy_ = busy;
    // Only a shown popup goes to Wait. On the way back the status stays untouched while a show or
    // hide routine runs, so the buttons do not come alive in the middle of an animation.
    if (busy && IsShow())
        SetStatus(eUIStatus::Wait);
    else if (!busy && IsWait() && !ShowActionRoutine.IsRunning() && !HideActionRoutine.IsRunning())
        SetStatus(eUIStatus::Show);
}

void BuildingPopupBase::ClickInfo() {
    if (!IsShow() || !building_)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    engine::Log::Message("BuildingType:" + std::to_string(building_->BuildingType));
    if (!HasTutorial(building_->BuildingType))
        return;
    // HasTutorial is true only when TutorialID has a value, so the dereference holds.
    engine::RunOwned(Lifetime(), [this, id = *TutorialID(building_->BuildingType)]() -> engine::Task<void> {
        PopupUI_Tutorial* popup = co_await Station()->CallPopup<PopupUI_Tutorial>();
        popup->Show(id, nullptr);
    }).Forget();
}

void BuildingPopupBase::ClickUpgrade() {
    if (!IsShow() || !building_)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Fades this popup out before the sheet is requested; ShowResume in the sheet's close callback
    // brings it back. The building is copied into the task because building_ may change during the
    // wait.
    TempHideAction();
    engine::RunOwned(Lifetime(), [this, building = *building_]() -> engine::Task<void> {
        PopupUI_BuildingUpgrade* popup = co_await Station()->CallPopup<PopupUI_BuildingUpgrade>();
        popup->Show(building, [this] { ShowResume(); });
    }).Forget();
}

void BuildingPopupBase::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

// Connects only widgets that are set when Awake runs. The lambdas call the virtual click methods,
// so a derived popup's override is reached. The scoped connections in clicks_ keep the handlers
// attached for as long as the popup holds them.
void BuildingPopupBase::Awake() {
    if (ElementButtonUpgrade)
        ElementButtonUpgrade->SetCallBack([this] { ClickUpgrade(); });
    if (ButtonInfo)
        clicks_.push_back(ButtonInfo->OnClick().Connect([this] { ClickInfo(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

engine::GameObject& BuildingPopupBase::BuildFrame(engine::GameObject& root, BuildingPopupBase& popup,
                                                  engine::Vector2 size) {
    engine::GameObject& group = RewardPopupLayout::Panel(root, size);
    const float top = size.y / 2.0f;
    // The ribbon stays clear of the head's buttons on the right (the upgrade button's left edge lies
    // 430 in from the right side).
    popup.TextTitle =
        RewardPopupLayout::Ribbon(group, {0.0f, top - 10.0f}, std::min(760.0f, size.x - 880.0f));
    popup.TextLevel = PopupLayout::Label(group, "TextLevel", {-size.x / 2.0f + 150.0f, top - 70.0f},
                                         {220.0f, 60.0f}, 40, PopupLayout::TitleColor);
    popup.ElementButtonUpgrade = &ElementButtonUpgrade::Build(group, {size.x / 2.0f - 320.0f, top - 62.0f});
    popup.ButtonInfo = PopupLayout::TextButton(group, "ButtonInfo", {size.x / 2.0f - 150.0f, top - 50.0f},
                                               {72.0f, 72.0f}, {0.25f, 0.45f, 0.75f, 1.0f}, "?");
    popup.ButtonX = PopupLayout::CloseButton(group, size);
    return group;
}

void BuildingPopupBase::ShowBuildingPicture(const engine::ObjRef<engine::ui::Image>& image,
                                            int buildingType) {
    if (!image)
        return;
    image->SetEnabled(false);
    // The callback can come after the popup has gone, so it keeps its own reference and tests it.
    // Without a sprite the image stays hidden.
    engine::ObjRef<engine::ui::Image> shown = image;
    AtlasStation::GetBuildingUIAtlas(buildingType, [shown](SpritePtr sprite) {
        if (shown && sprite) {
            shown->SetSprite(sprite);
            shown->SetColor(engine::Color::White());
            shown->SetEnabled(true);
        }
    });
}

/*
 * Shows one festival row of a building: name, picture, level lock and a mark with a timer while
 * that festival is running. SetData fills the row and starts loading the picture, which may arrive
 * after the row has been given another festival, so a generation counter guards it. The timer
 * moves only between Listen and StopListening, which connect the row to the map's festival
 * countdown and release it. A tap on an unlocked row is passed on through onClick with the
 * festival's id.
 */
#include "screens/building/ElementBuildingMeetingPlace.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/services/PlayerServices.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

bool IsFestivalCountdown(const CDSystem& cd) {
    // The handlers receive the countdown as its base type, so the concrete type is tested at run
    // time and other countdowns are ignored.
    return dynamic_cast<const CDSystem_Festival*>(&cd) != nullptr;
}

}  // namespace

void ElementBuildingMeetingPlace::Awake() {
    if (ButtonFestival)
        click_ = ButtonFestival->OnClick().Connect([this] { ClickFestival(); }, Lifetime());
}

void ElementBuildingMeetingPlace::SetData(int festivalID, const BuildingRef& building) {
    FestivalID = festivalID;
    mapID_ = building.MapID;
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    if (TextFestivalName)
        TextFestivalName->SetText(
            row != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Festival, row->Localname)
                           : std::string());
    // Numbers this fill, so that LoadPicture can tell whether a newer SetData has run while it was
    // waiting.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, festivalID, generation] {
        return LoadPicture(festivalID, generation);
    }).Forget();
    // A festival without a table row counts as locked. Otherwise reaching the level is enough:
    // with a row level of 5, a level 4 building is locked and a level 5 building is open.
    unlocked_ = row != nullptr && building.Level() >= row->Level;
    if (ObjectBlock)
        ObjectBlock->SetActive(!unlocked_);
    if (ButtonFestival)
        ButtonFestival->SetInteractable(unlocked_);
    if (TextCondition) {
        // The label is shown only while the row is locked, and the text is written only when there
        // is a table row to take the level from.
        TextCondition->SetEnabled(!unlocked_);
        if (!unlocked_ && row != nullptr)
            TextCondition->SetText(
                LocalizationManager::GetTranslation(LocalizationTable::UI, "ConditionBuildingLevel",
                                                    {building.Name(), std::to_string(row->Level)}));
    }
    CheckNowFest();
}

engine::Task<void> ElementBuildingMeetingPlace::LoadPicture(int festivalID, int generation) {
    SpritePtr sprite = co_await AtlasStation::GetFestivalAtlas(festivalID);
    // If the row was set to festival 3 and then to 7, a late picture for 3 arrives with the old
    // number and is dropped, so it cannot replace the one for 7.
    if (generation != generation_ || !ImageFestival)
        co_return;
    // The template creates the image with alpha 0. Turning it white together with the sprite keeps
    // a blank white box from showing while the picture loads.
    if (sprite) {
        ImageFestival->SetSprite(std::move(sprite));
        ImageFestival->SetColor(engine::Color::White());
    }
}

void ElementBuildingMeetingPlace::CheckNowFest() {
    if (!RectBuffGroup)
        return;
    const std::shared_ptr<IMissionRules> missions = PlayerServices::Missions();
    // Both conditions are needed: a festival must be running on this map, and it must be the one
    // this row shows, since other rows can belong to the same building.
    RectBuffGroup->SetActive(missions->IsFestivalWorking(mapID_) &&
                             missions->GetNowWorkingFestivalID(mapID_) == FestivalID);
}

std::string ElementBuildingMeetingPlace::TimerText(int remainSecond) {
    const std::string label =
        LocalizationManager::GetTranslation(LocalizationTable::UI, "WorkState_Festival");
    const std::string time = LocalizationGameManager::GetTimeFormat(remainSecond);
    // English puts a space between the label and the time; all other languages join them directly.
    return LocalizationManager::Language() == SystemLanguage::English ? label + " " + time : label + time;
}

void ElementBuildingMeetingPlace::OnCDTimeChange(CDSystem& cd) {
    if (!IsFestivalCountdown(cd) || !TextNowFestTimer)
        return;
    TextNowFestTimer->SetText(TimerText(cd.RemainSecond()));
}

void ElementBuildingMeetingPlace::OnCDFinish(CDSystem& cd) {
    // The mark is hidden straight from the finish event, without asking the mission rules again.
    if (IsFestivalCountdown(cd) && RectBuffGroup)
        RectBuffGroup->SetActive(false);
}

void ElementBuildingMeetingPlace::Listen(int mapID) {
    // Dropping the earlier connections first means a repeated call, or one for another map, does
    // not leave the row updated by two sets of handlers.
    StopListening();
    CDSystem_Festival& countdown = PlayerServices::Missions()->FestivalCountdown(mapID);
    // Written at once so the label shows the remaining time before the first change event arrives.
    if (TextNowFestTimer)
        TextNowFestTimer->SetText(TimerText(countdown.RemainSecond()));
    countdown_.push_back(
        countdown.OnCDTimeChange.Connect([this](CDSystem& cd) { OnCDTimeChange(cd); }, Lifetime()));
    countdown_.push_back(countdown.OnCDFinish.Connect([this](CDSystem& cd) { OnCDFinish(cd); }, Lifetime()));
}

void ElementBuildingMeetingPlace::StopListening() {
    countdown_.clear();
}

void ElementBuildingMeetingPlace::ClickFestival() {
    // A row from the pool keeps its last state until SetData: a locked festival takes no tap.
    if (!unlocked_)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The callback is optional; without one the tap only plays the sound.
    if (onClick)
        onClick(FestivalID);
}

void ElementBuildingMeetingPlace::RegisterTemplate() {
    engine::Templates::RegisterUI(CellTemplates::Group, TemplateName, [](engine::GameObject& root) {
        const engine::Vector2 size{840.0f, 170.0f};
        root.GetRectTransform()->SetSizeDelta(size);
        auto& row = root.AddComponent<ElementBuildingMeetingPlace>();
        auto& back =
            CellLayout::Box(root, "ImageBack", {0.0f, 0.0f}, size, {0.36f, 0.22f, 0.40f, 0.95f}, true);
        auto& tap = root.AddComponent<engine::ui::Button>();
        tap.SetTargetGraphic(&back);
        row.ButtonFestival = tap;
        row.ImageFestival = &CellLayout::Box(root, "ImageFestival", {-290.0f, 0.0f}, {230.0f, 144.0f},
                                             {1.0f, 1.0f, 1.0f, 0.0f});
        row.TextFestivalName = &CellLayout::Label(root, "TextFestivalName", {80.0f, 30.0f}, {460.0f, 60.0f},
                                                  34, CellLayout::Body, engine::TextAnchor::MiddleLeft);
        engine::GameObject& mark = CellLayout::Node(root, "RectBuffGroup", {80.0f, -38.0f}, {460.0f, 52.0f});
        CellLayout::Box(mark, "ImageBuff", {-170.0f, 0.0f}, {120.0f, 44.0f}, PopupLayout::AccentColor);
        LocalizedText::Attach(CellLayout::Label(mark, "TextBuff", {-170.0f, 0.0f}, {116.0f, 44.0f}, 24), "UI",
                              "FestivalRunning");
        row.TextNowFestTimer =
            &CellLayout::Label(mark, "TextNowFestTimer", {70.0f, 0.0f}, {320.0f, 44.0f}, 26,
                               {0.55f, 1.0f, 0.55f, 1.0f}, engine::TextAnchor::MiddleLeft);
        // The mark starts hidden and CheckNowFest shows it when this festival is the running one;
        // the block below likewise waits for SetData.
        mark.SetActive(false);
        row.RectBuffGroup = &mark;
        engine::GameObject& block = CellLayout::Node(root, "ObjectBlock", {0.0f, 0.0f}, size);
        CellLayout::Box(block, "ImageBlock", {0.0f, 0.0f}, size, {0.0f, 0.0f, 0.0f, 0.62f});
        row.TextCondition = &CellLayout::Label(block, "TextCondition", {80.0f, -38.0f}, {460.0f, 52.0f}, 26,
                                               {1.0f, 0.72f, 0.45f, 1.0f}, engine::TextAnchor::MiddleLeft);
        block.SetActive(false);
        row.ObjectBlock = &block;
    });
}

/*
 * Gathers the steps that surround the start of a mission, as static functions without state of
 * their own. Refused is a coroutine that finishes only after its error message has been awaited,
 * so a caller must await its answer before going on. The popup functions hand a callback to
 * UIStation, and that callback picks the Show method that fills the popup.
 */
#include "screens/character/MissionStart.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "island/map/MapStatusActions.h"
#include "player/items/ItemManager.h"
#include "screens/character/ElementAttribute.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionArea_Challenge.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

bool OneOfFour(int type) {
    // The range test includes both ends and relies on the four attributes having consecutive enum
    // values from Strength to Spirituality.
    return type >= static_cast<int>(eCharacterAttributeType::Strength) &&
           type <= static_cast<int>(eCharacterAttributeType::Spirituality);
}

}  // namespace

engine::Task<bool> MissionStart::Refused(int mapID) {
    // Storage is tested first, so when both reasons apply the player sees only the storage
    // message.
    if (ItemManager::IsItemFull(mapID)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        co_await MessageManager::Error_StorageFull();
        co_return true;
    }
    if (SaveDataSystem::Instance().IsAllCharacterWorking(mapID)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        co_await MessageManager::Error_NoCharacterAssign();
        co_return true;
    }
    co_return false;
}

eCharacterAttributeType MissionStart::AdvantageOf(const MissionValueStateData& record,
                                                  const HuntAreaSetting& area) {
    // Calling back() on an empty list is undefined, so a mission without points is logged and
    // takes the area's attribute here.
    if (record.PointDatas.empty()) {
        engine::Log::Error("任務無節點");
        return area.AdvantageAttribute;
    }
    const SearchPointData* row = TableManager::SearchPointTable.GetData(record.PointDatas.back().ID);
    // A missing table row and an attribute outside the four end the same way, with the area's
    // attribute.
    if (row == nullptr || !OneOfFour(row->Attribute1))
        return area.AdvantageAttribute;
    return static_cast<eCharacterAttributeType>(row->Attribute1);
}

void MissionStart::AdvantageLabel(engine::ui::Text* label, eCharacterAttributeType type) {
    if (label == nullptr || !OneOfFour(static_cast<int>(type)))
        return;
    label->SetText(
        LocalizationManager::GetTranslation(LocalizationTable::UI, ElementAttribute::TitleKey(type)));
}

void MissionStart::OpenProgress(int charID, bool gameTasksIn, std::function<void()> fastPassClear) {
    // The callback holds its own copies of the arguments, so it does not depend on the caller's
    // variables.
    UIStation::OpenPopup<PopupUI_MissionProgress>(
        [charID, gameTasksIn, fastPassClear = std::move(fastPassClear)](PopupUI_MissionProgress& popup) {
            // Leaving for a song hides the island's heads-up screen on the way.
            const auto& leave = MapStatusActions::callbackLeave();
            // Only the game-tasks entrance receives fastPassClear; the ordinary one passes null
            // and the callback given is dropped.
            if (gameTasksIn)
                popup.ShowMainMapMode_GameTasksIn(charID, nullptr, leave, leave, fastPassClear);
            else
                popup.ShowMainMapMode(charID, nullptr, leave, leave, nullptr);
        });
}

void MissionStart::OpenTutorial(int tutorialID) {
    // The click sounds even when the table has no such tutorial and nothing opens.
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (TableManager::TutorialTable.Contain(tutorialID))
        PopupUIManager::Tutorial(tutorialID, nullptr);
}

void MissionStart::OpenStartPopup(std::shared_ptr<IMissionMarker> marker, std::function<void()> close) {
    if (!marker)
        return;
    // A hunt area has a popup type of its own; the other kinds share the challenge popup and
    // differ only in the Show method called.
    if (marker->MarkerKind() == IMissionMarker::Kind::HuntArea) {
        UIStation::OpenPopup<PopupUI_MissionArea>(
            [marker, close](PopupUI_MissionArea& popup) { popup.Show_HuntingArea(marker, close); });
        return;
    }
    UIStation::OpenPopup<PopupUI_MissionArea_Challenge>(
        [marker, close](PopupUI_MissionArea_Challenge& popup) {
            // Capturing the shared pointer keeps the marker alive for as long as the callback
            // exists. Kinds not named here fall through to Show_ActivityTask, so a new kind needs
            // its own branch if it should open differently.
            if (marker->MarkerKind() == IMissionMarker::Kind::MissionPoint)
                popup.Show_MissionPoint(marker, close);
            else if (marker->MarkerKind() == IMissionMarker::Kind::GameTask)
                popup.Show_GameTask(marker, close);
            else
                popup.Show_ActivityTask(marker, close);
        });
}

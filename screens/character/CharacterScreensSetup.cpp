/*
 * Connects the character, work and mission screens to the rest of the game and opens three of them
 * on request. Register supplies the templates and installs the service objects through which other
 * code reaches these screens by interface. Opening follows one pattern throughout: UIStation is
 * asked for a popup type, and the callback passed along fills the popup through its Show method.
 */
#include "screens/character/CharacterScreensSetup.h"

#include <functional>
#include <utility>

#include "screens/character/ElementAssignCharacterNew.h"
#include "screens/character/ElementCharacter.h"
#include "screens/character/ElementCharacterChoose.h"
#include "screens/character/ElementMissionAreaInfo.h"
#include "screens/character/ElementMissionTarget.h"
#include "screens/character/IExploreArea.h"
#include "screens/character/PlayedWorkRules.h"
#include "screens/character/PopupAssignCharacterScreens.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/character/PopupUI_CharacterChoose.h"
#include "screens/character/PopupUI_CharacterWorkState.h"
#include "screens/character/PopupUI_CharacterWorkingInfo.h"
#include "screens/character/PopupUI_EquipageInfo.h"
#include "screens/character/PopupUI_ItemInfo.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionAreaInfo.h"
#include "screens/character/PopupUI_MissionAward.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "screens/character/PopupUI_MusicChallenge.h"
#include "screens/character/PopupUI_SelectItemNew.h"
#include "songs/screens/ResultServices.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"
#include "widgets/services/IItemInfoPopups.h"
#include "widgets/services/WidgetServices.h"

namespace {

// The storage's item and equipment information, and the read-only item information of a long press.
class CharacterInfoPopups final : public IItemInfoPopups {
public:
    // The id is captured by value, so the callback does not depend on this call's arguments still
    // being there. The string id of ShowEquipageInfo is copied for the same reason.
    void ShowItemInfoState(int itemID) override {
        UIStation::OpenPopup<PopupUI_ItemInfoState>(
            [itemID](PopupUI_ItemInfoState& popup) { popup.Show(itemID, true); });
    }
    void ShowItemInfo(int itemID) override {
        UIStation::OpenPopup<PopupUI_ItemInfo>([itemID](PopupUI_ItemInfo& popup) { popup.Show(itemID); });
    }
    void ShowEquipageInfo(const std::string& equipageID) override {
        UIStation::OpenPopup<PopupUI_EquipageInfo>(
            [equipageID](PopupUI_EquipageInfo& popup) { popup.Show(equipageID); });
    }
};

}  // namespace

// Has to run before the openers below and before the installed services are used, since the popups
// they ask for are registered here. Rows are registered as well as popups, because a list creates
// its rows from templates of their own.
void CharacterScreensSetup::Register() {
    ElementAssignCharacterNew::RegisterTemplate();
    ElementCharacter::RegisterTemplate();
    ElementCharacterChoose::RegisterTemplate();
    PopupUI_AssignCharacter::RegisterTemplate();
    PopupUI_AreaExploreInfo::RegisterTemplate();
    PopupUI_CharacterChoose::RegisterTemplate();
    PopupUI_Character::RegisterTemplate();
    PopupUI_SelectItemNew::RegisterTemplate();
    PopupUI_ItemInfo::RegisterTemplate();
    PopupUI_EquipageInfo::RegisterTemplate();
    PopupUI_MissionProgress::RegisterTemplate();
    PopupUI_MissionArea::RegisterTemplate();
    PopupUI_MissionAreaInfo::RegisterTemplate();
    PopupUI_MissionAward::RegisterTemplate();
    PopupUI_MusicChallenge::RegisterTemplate();
    // Handed over as a shared pointer to the interface, so the widgets can open these popups
    // without knowing their classes.
    WidgetServices::SetInfoPopups(std::make_shared<CharacterInfoPopups>());
    AssignCharacterScreens::Set(std::make_shared<PopupAssignCharacterScreens>());
    ElementMissionAreaInfo::RegisterTemplate();
    ElementMissionTarget::RegisterTemplate();
    PopupUI_CharacterWorkState::RegisterTemplate();
    PopupUI_CharacterWorkingInfo::RegisterTemplate();
    // Gives the song result screens their work rules, again by interface, so that they need not
    // include the character screens.
    ResultServices::SetWorkRules(std::make_shared<PlayedWorkRules>());
}

// The callback shares ownership of the area, which keeps it alive until the popup is filled even
// if the caller lets go of it. No fallback is passed here, so close is reached only through the
// popup.
void CharacterScreensSetup::OpenAreaExplore(std::shared_ptr<IExploreArea> area, std::function<void()> close) {
    UIStation::OpenPopup<PopupUI_AreaExploreInfo>(
        [area = std::move(area), close = std::move(close)](PopupUI_AreaExploreInfo& popup) {
            popup.Show(area, close);
        });
}

// Without a screen, the openers below are given their taps back at once.
void CharacterScreensSetup::OpenCharacterSheet(std::function<void()> close) {
    // close is needed twice: by the popup, to run when it closes, and by UIStation, for when no
    // screen can open. It is copied into the callback, not moved, because moving it there could
    // leave the second argument empty.
    UIStation::OpenPopup<PopupUI_Character>([close](PopupUI_Character& popup) { popup.Show(close); }, close);
}

void CharacterScreensSetup::OpenCharacterWorkState(std::function<void()> close) {
    // Uses the same pair as the character sheet; a change to how close is passed should be made in
    // both.
    UIStation::OpenPopup<PopupUI_CharacterWorkState>(
        [close](PopupUI_CharacterWorkState& popup) { popup.Show(close); }, close);
}

/*
 * Fills a work-state row and passes its tap on. SetaData keeps the popup, then lets the inherited
 * row code show the character and its work, with ClanName supplying the start of the state text
 * through StatePrefix. A tap hands the popup, work and mission to a start strategy.
 */
#include "screens/character/ElementCharacterWorkState.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "screens/character/CharacterWorkReading.h"
#include "screens/character/IWorkStateStrategy.h"

std::string ElementCharacterWorkState::ClanName() const {
    if (Work().WorkType == eWorkType::None)
        return {};
    // The key counts from one: a MapID of 0 reads "Clan1", a MapID of 2 reads "Clan3".
    return LocalizationManager::GetTranslation(LocalizationTable::Character,
                                               "Clan" + std::to_string(Work().MapID + 1));
}

void ElementCharacterWorkState::SetaData(int charID, engine::ObjRef<PopupUIBase> popup) {
    popup_ = std::move(popup);
    ShowCharacter(charID);
    SetupWorkState();
}

void ElementCharacterWorkState::ShowChallengeWait(const MissionValueStateData& mission,
                                                  const std::string& stateText) {
    // Only mission points get their own text and timer here; other kinds of work keep the base
    // row's display.
    if (mission.WorkType != eWorkType::MissionPoint) {
        ElementCharacterRow::ShowChallengeWait(mission, stateText);
        return;
    }
    ShowTimer(true);
    SetState(
        CharacterWorkReading::UiText(mission.TasksFinish != 0 ? "WorkState_Finish" : "WorkState_Mission"));
    if (Time4)
        Time4->SetWaitChallenge(mission.TasksFinish);
}

void ElementCharacterWorkState::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Built anew for each tap, so it gets what Work() and Mission() return at that moment.
    WorkStateStrategy_Start start(popup_, Work(), Mission());
    start.ClickEvent();
}

void ElementCharacterWorkState::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementCharacterWorkState::RegisterTemplate() {
    // The clan goes before the state: a wider, smaller text than the picker's.
    RegisterRow<ElementCharacterWorkState>(TemplateName, 400.0f, 28);
}

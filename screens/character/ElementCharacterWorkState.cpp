#include "screens/character/ElementCharacterWorkState.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/CharacterWorkReading.h"
#include "screens/character/ElementCharacterChoose.h"
#include "screens/character/IWorkStateStrategy.h"

std::string ElementCharacterWorkState::ClanName() const {
    if (work_.WorkType == eWorkType::None)
        return {};
    return LocalizationManager::GetTranslation(LocalizationTable::Character,
                                               "Clan" + std::to_string(work_.MapID + 1));
}

void ElementCharacterWorkState::SetaData(int charID, engine::ObjRef<PopupUIBase> popup) {
    charID_ = charID;
    popup_ = std::move(popup);
    CharacterLook::LoadHead(ImageCharacterHead, charID);
    ElementCharacterChoose::FillValues(charID, StaminaBar, TextLevel, ExpBar);
    SetupWorkState();
}

void ElementCharacterWorkState::SetupWorkState() {
    const CharacterWorkReading reading = CharacterWorkReading::Of(charID_);
    work_ = reading.work;
    mission_.reset();
    counting_ = false;
    if (work_.WorkType == eWorkType::None) {
        SetState(reading.stateText, false);
        workTypeNow_ = eWorkType::None;
        ShowTimer(false);
        return;
    }
    if (reading.mission == nullptr)
        return;
    mission_ = *reading.mission;
    const MissionValueStateData& mission = *mission_;
    if (reading.Running()) {
        SetState(reading.stateText);
        endTime_ = mission.EndTime;
        workTypeNow_ = mission.WorkType;
        totalSecond_ = mission.TotalSec;
        counting_ = true;
        ShowTimer(true);
        Update();
    } else if (mission.HaveChallenge()) {
        ShowTimer(true);
        if (mission.WorkType == eWorkType::MissionPoint) {
            SetState(CharacterWorkReading::UiText(mission.TasksFinish != 0 ? "WorkState_Finish"
                                                                           : "WorkState_Mission"));
            if (Time4)
                Time4->SetWaitChallenge(mission.TasksFinish);
        } else {
            SetState(reading.stateText);
            if (Time4)
                Time4->SetWaitChallenge(0);
        }
    } else {
        workTypeNow_ = eWorkType::None;
        SetState(CharacterWorkReading::UiText("WorkState_Finish"));
        ShowTimer(false);
    }
}

void ElementCharacterWorkState::Update() {
    if (!counting_)
        return;
    if (Time4 ? Time4->ShowRemaining(totalSecond_, endTime_) : engine::DateTime::UtcNow() < endTime_)
        return;
    counting_ = false;
    Finish();
}

void ElementCharacterWorkState::Finish() {
    if (!mission_ || !mission_->HaveChallenge() || mission_->SPClear != 0) {
        SetState(CharacterWorkReading::UiText("WorkState_Finish"));
        ShowTimer(false);
        return;
    }
    SetState(CharacterWorkReading::UiText(workTypeNow_ == eWorkType::Festival ? "WorkState_Festival"
                                                                              : "WorkState_Mission"));
    if (Time4)
        Time4->SetWaitChallenge(0);
}

void ElementCharacterWorkState::SetState(const std::string& text, bool withClan) {
    if (TextWorkState)
        TextWorkState->SetText(withClan ? ClanName() + " " + text : text);
}

void ElementCharacterWorkState::ShowTimer(bool shown) {
    if (Time4)
        Time4->GetGameObject().SetActive(shown);
}

void ElementCharacterWorkState::ClickThis() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    WorkStateStrategy_Start start(popup_, work_, mission_);
    start.ClickEvent();
}

void ElementCharacterWorkState::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementCharacterWorkState::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& row = root.AddComponent<ElementCharacterWorkState>();
            // The clan goes before the state: a wider, smaller text than the picker's.
            const ElementCharacterChoose::RowParts parts = ElementCharacterChoose::BuildRow(root, 400.0f, 28);
            row.ButtonThis = parts.button;
            row.ImageCharacterHead = parts.head;
            row.TextLevel = parts.level;
            row.ExpBar = parts.exp;
            row.StaminaBar = parts.stamina;
            row.TextWorkState = parts.state;
            row.Time4 = parts.time;
        });
}

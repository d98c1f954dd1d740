#include "screens/character/ElementCharacterChoose.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/CharacterWorkReading.h"
#include "screens/widgets/ScreenLayout.h"
#include "ui/app/AppStateManager.h"

namespace {

std::string UiText(const std::string& key) {
    return CharacterWorkReading::UiText(key);
}

}  // namespace

void ElementCharacterChoose::SetaData(int charID, std::function<void(ElementCharacterChoose&)> onClick) {
    charID_ = charID;
    onClick_ = std::move(onClick);
    if (AppStateManager::Instance().NowPlayMode == AppStateManager::PlayMode::Map) {
        SetupWorkState();
    } else {
        SetState("");
        workTypeNow_ = eWorkType::None;
        counting_ = false;
        ShowTimer(false);
    }
    FillValues(charID, StaminaBar, TextLevel, ExpBar);
    CharacterLook::LoadHead(ImageCharacterHead, charID);
}

void ElementCharacterChoose::FillValues(int charID, const engine::ObjRef<ElementStaminaBar>& stamina,
                                        const engine::ObjRef<engine::ui::Text>& level,
                                        const engine::ObjRef<ElementExpBar2>& exp) {
    if (stamina)
        stamina->SetData(
            static_cast<float>(CharacterManager::GetAttribute(charID, eCharacterAttributeType::Stamina)),
            static_cast<float>(CharacterStaminaSystem::GetRealStamina(charID)), 0.0f);
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    const int levelNow = record != nullptr ? record->Level : 1;
    if (level)
        level->SetText(CharacterLook::LevelText(levelNow));
    if (exp)
        exp->SetCharacter(levelNow, record != nullptr ? record->Exp : 0, 0);
}

void ElementCharacterChoose::SetupWorkState() {
    const CharacterWorkReading reading = CharacterWorkReading::Of(charID_);
    counting_ = false;
    if (reading.work.WorkType == eWorkType::None) {
        SetState(reading.stateText);
        workTypeNow_ = eWorkType::None;
        ShowTimer(false);
        return;
    }
    if (reading.mission == nullptr)
        return;
    const MissionValueStateData* mission = reading.mission;
    const std::string& key = reading.stateText;
    hasChallenge_ = mission->HaveChallenge();
    spCleared_ = mission->SPClear != 0;
    if (engine::DateTime::UtcNow() < mission->EndTime) {
        SetState(key);
        endTime_ = mission->EndTime;
        workTypeNow_ = mission->WorkType;
        totalSecond_ = mission->TotalSec;
        counting_ = true;
        ShowTimer(true);
        Update();
    } else if (hasChallenge_) {
        SetState(key);
        ShowTimer(true);
        if (Time4)
            Time4->SetWaitChallenge(0);
    } else {
        workTypeNow_ = eWorkType::None;
        SetState(UiText("WorkState_Finish"));
        ShowTimer(false);
    }
}

void ElementCharacterChoose::Update() {
    if (!counting_)
        return;
    if (Time4 ? Time4->ShowRemaining(totalSecond_, endTime_) : engine::DateTime::UtcNow() < endTime_)
        return;
    counting_ = false;
    Finish();
}

void ElementCharacterChoose::Finish() {
    if (!hasChallenge_ || spCleared_) {
        SetState(UiText("WorkState_Finish"));
        ShowTimer(false);
        return;
    }
    SetState(UiText(workTypeNow_ == eWorkType::Festival ? "WorkState_Festival" : "WorkState_Mission"));
    if (Time4)
        Time4->SetWaitChallenge(0);
}

void ElementCharacterChoose::SetState(const std::string& text) {
    if (TextWorkState)
        TextWorkState->SetText(text);
}

void ElementCharacterChoose::ShowTimer(bool shown) {
    if (Time4)
        Time4->GetGameObject().SetActive(shown);
}

void ElementCharacterChoose::Awake() {
    if (ButtonThis)
        click_ = ButtonThis->OnClick().Connect(
            [this] {
                if (onClick_)
                    onClick_(*this);
            },
            Lifetime());
}

ElementCharacterChoose::RowParts ElementCharacterChoose::BuildRow(engine::GameObject& root, float stateWidth,
                                                                  int stateFontSize) {
    using L = ScreenLayout;
    root.GetRectTransform()->SetSizeDelta({1000.0f, 150.0f});
    RowParts parts;
    parts.button = &L::Button(root, "ButtonThis", {0.0f, 0.0f}, {996.0f, 146.0f}, L::PanelLight, "", "");
    L::Box(root, "ImageHeadBack", {-420.0f, 0.0f}, {130.0f, 130.0f}, L::Ink);
    parts.head =
        &L::Box(root, "ImageCharacterHead", {-420.0f, 0.0f}, {124.0f, 124.0f}, {0.30f, 0.34f, 0.42f, 1.0f});
    parts.level = &L::Label(root, "TextLevel", {-270.0f, 40.0f}, {140.0f, 44.0f}, 32, L::Title,
                            engine::TextAnchor::MiddleLeft);
    parts.exp = &ElementExpBar2::Build(root, "ElementExpBar2", {-160.0f, -5.0f}, 260.0f, 24.0f);
    parts.stamina = &ElementStaminaBar::Build(root, "ElementStaminaBar", {-160.0f, -45.0f}, 260.0f, 16.0f);
    parts.state = &L::Label(root, "TextWorkState", {170.0f, 30.0f}, {stateWidth, 50.0f}, stateFontSize,
                            L::Body, engine::TextAnchor::MiddleLeft);
    parts.time = &ElementTime4::Build(root, "ElementTime4", {240.0f, -30.0f});
    return parts;
}

void ElementCharacterChoose::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::ElementUI)), TemplateName,
                                  [](engine::GameObject& root) {
                                      auto& row = root.AddComponent<ElementCharacterChoose>();
                                      const RowParts parts = BuildRow(root, 360.0f, 30);
                                      row.ButtonThis = parts.button;
                                      row.ImageCharacterHead = parts.head;
                                      row.TextLevel = parts.level;
                                      row.ExpBar = parts.exp;
                                      row.StaminaBar = parts.stamina;
                                      row.TextWorkState = parts.state;
                                      row.Time4 = parts.time;
                                  });
}

/*
 * Draws a character's values and follows its work until it ends. ShowCharacter stores the
 * character ID, then SetupWorkState reads that character's work and chooses between idle, running,
 * waiting for a challenge and finished. A running work sets counting_, and Update counts it down
 * each frame until Finish switches the texts. Derived rows change the wording through StatePrefix
 * and ShowChallengeWait.
 */
#include "screens/character/ElementCharacterRow.h"

#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/CharacterWorkReading.h"
#include "widgets/screen/ScreenLayout.h"

void ElementCharacterRow::ShowCharacter(int charID) {
    charID_ = charID;
    CharacterLook::LoadHead(ImageCharacterHead, charID);
    if (StaminaBar)
        StaminaBar->SetData(
            static_cast<float>(CharacterManager::GetAttribute(charID, eCharacterAttributeType::Stamina)),
            static_cast<float>(CharacterStaminaSystem::GetRealStamina(charID)), 0.0f);
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    // A character without a saved record is shown at level 1 with no experience.
    const int levelNow = record != nullptr ? record->Level : 1;
    if (TextLevel)
        TextLevel->SetText(CharacterLook::LevelText(levelNow));
    if (TextName)
        TextName->SetText(CharacterLook::Name(charID));
    if (ExpBar)
        ExpBar->SetCharacter(levelNow, record != nullptr ? record->Exp : 0, 0);
}

void ElementCharacterRow::SetupWorkState() {
    const CharacterWorkReading reading = CharacterWorkReading::Of(charID_);
    work_ = reading.work;
    // Clears the mission of an earlier call, so Mission() stays empty when the new work has none.
    mission_.reset();
    if (work_.WorkType == eWorkType::None) {
        ShowIdle(reading.stateText);
        return;
    }
    // Stops a countdown left from an earlier call before the new state is chosen.
    counting_ = false;
    if (reading.mission == nullptr)
        return;
    // The row keeps its own copy, because Finish needs the mission after the reading is gone.
    mission_ = *reading.mission;
    const MissionValueStateData& mission = *mission_;
    if (reading.Running()) {
        SetState(reading.stateText);
        // End time, work type and total are set before Update runs below, since Update and Finish
        // read them.
        endTime_ = mission.EndTime;
        workTypeNow_ = mission.WorkType;
        totalSecond_ = mission.TotalSec;
        counting_ = true;
        ShowTimer(true);
        // Draws the remaining time at once, without waiting for the next frame, and also handles a
        // work that ends just now.
        Update();
    } else if (mission.HaveChallenge()) {
        ShowChallengeWait(mission, reading.stateText);
    } else {
        workTypeNow_ = eWorkType::None;
        SetState(CharacterWorkReading::UiText("WorkState_Finish"));
        ShowTimer(false);
    }
}

// The mission is unused here; it is passed for rows that override this and want to show more of
// it.
void ElementCharacterRow::ShowChallengeWait(const MissionValueStateData&, const std::string& stateText) {
    SetState(stateText);
    ShowTimer(true);
    if (Time4)
        Time4->SetWaitChallenge(0);
}

void ElementCharacterRow::Update() {
    if (!counting_)
        return;
    // The timer element draws the time and tells whether any is left. Without one the clock is
    // compared directly, so the work still ends on time.
    if (Time4 ? Time4->ShowRemaining(totalSecond_, endTime_) : engine::DateTime::UtcNow() < endTime_)
        return;
    // Cleared first, so that Finish runs once for each countdown.
    counting_ = false;
    Finish();
}

void ElementCharacterRow::Finish() {
    // A work counts as finished without a challenge, or when SPClear is not 0. Otherwise it goes
    // on to wait for the challenge.
    if (!mission_ || !mission_->HaveChallenge() || mission_->SPClear != 0) {
        SetState(CharacterWorkReading::UiText("WorkState_Finish"));
        ShowTimer(false);
        return;
    }
    // workTypeNow_ still holds the kind set when the countdown began, and the state key is chosen
    // from it.
    SetState(CharacterWorkReading::UiText(CharacterWorkReading::StateKey(workTypeNow_)));
    if (Time4)
        Time4->SetWaitChallenge(0);
}

void ElementCharacterRow::ShowIdle(const std::string& text) {
    // Without the prefix, since the text here does not describe a work.
    SetState(text, false);
    workTypeNow_ = eWorkType::None;
    counting_ = false;
    ShowTimer(false);
}

void ElementCharacterRow::SetState(const std::string& text, bool withPrefix) {
    if (TextWorkState)
        TextWorkState->SetText(withPrefix ? StatePrefix() + text : text);
}

void ElementCharacterRow::ShowTimer(bool shown) {
    if (Time4)
        Time4->GetGameObject().SetActive(shown);
}

namespace {

// Where a row's work text starts, clear of the experience and stamina bars.
constexpr float StateLeft = 0.0f;

}  // namespace

// The text box is placed by its centre, so half the width is added to keep its left edge fixed: a
// width of 360 gives centre 180 and a span from 0 to 360.
void ElementCharacterRow::Build(engine::GameObject& root, float stateWidth, int stateFontSize) {
    using L = ScreenLayout;
    root.GetRectTransform()->SetSizeDelta({1000.0f, 150.0f});
    ButtonThis = &L::Button(root, "ButtonThis", {0.0f, 0.0f}, {996.0f, 146.0f}, L::PanelLight, "", "");
    L::Box(root, "ImageHeadBack", {-420.0f, 0.0f}, {130.0f, 130.0f}, L::Ink);
    ImageCharacterHead =
        &L::Box(root, "ImageCharacterHead", {-420.0f, 0.0f}, {124.0f, 124.0f}, {0.30f, 0.34f, 0.42f, 1.0f});
    TextLevel = &L::Label(root, "TextLevel", {-270.0f, 40.0f}, {140.0f, 44.0f}, 32, L::Title,
                          engine::TextAnchor::MiddleLeft);
    TextName = &L::Label(root, "TextName", {-115.0f, 40.0f}, {160.0f, 44.0f}, 26, L::Title,
                         engine::TextAnchor::MiddleLeft);
    ExpBar = &ElementExpBar2::Build(root, "ElementExpBar2", {-160.0f, -5.0f}, 159.0f, 24.0f);
    StaminaBar = &ElementStaminaBar::Build(root, "ElementStaminaBar", {-160.0f, -45.0f}, 260.0f, 16.0f);
    // The work text starts a little right of the bars' end (-30), whatever its width.
    TextWorkState = &L::Label(root, "TextWorkState", {StateLeft + stateWidth / 2.0f, 30.0f},
                              {stateWidth, 50.0f}, stateFontSize, L::Body, engine::TextAnchor::MiddleLeft);
    Time4 = &ElementTime4::Build(root, "ElementTime4", {240.0f, -30.0f});
}

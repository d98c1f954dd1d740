/*
 * Moves eight judgement windows between the input fields, the two value arrays and the preference
 * store, and pushes the arrays into the hit area or, when none is set, into the current play
 * session. On start the stored values fill the arrays and fields and are applied. The apply button
 * goes from fields to arrays, and SaveSet then applies and stores them; the restore button starts
 * from the defaults and ends with the same step. An index from 0 to 3 means the same window in the
 * fields, arrays, defaults and keys.
 */
#include "tools/dev/patterntest/UIAccuracySet.h"

#include <optional>

#include "core/settings/PreferenceSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/FloatText.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/PlaySession.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/chart/ChartText.h"

namespace YuxMusicGameEditor {

std::string UIAccuracySet::KeyOf(bool falling, int index) {
    return std::string(falling ? FallKey : WordKey) + std::to_string(index);
}

void UIAccuracySet::Start() {
    auto changed = [this](const std::string&) { Tip(DefTip); };
    for (auto* fields : {&AccuracyInputFields, &FallAccuracyInputFields})
        for (auto& field : *fields)
            if (field)
                connections_.push_back(field->OnValueChanged().Connect(changed, Lifetime()));
    if (ButtonSet)
        connections_.push_back(ButtonSet->OnClick().Connect([this] { SetAccuracy(); }, Lifetime()));
    if (ButtonRecover)
        connections_.push_back(ButtonRecover->OnClick().Connect([this] { RecoverAccuracy(); }, Lifetime()));
    StartSet();
    Tip(DefTip);
}

void UIAccuracySet::StartSet() {
    engine::Preferences& store = PreferenceSystem::Store();
    for (int i = 0; i < 4; ++i) {
        // A key that was never stored falls back to the default of the same index, so on a new
        // device index 2 gives 0.15 for word notes and 0.10 for falling notes.
        AccuracyValue[i] = store.GetFloat(KeyOf(false, i), WordDefaults[i]);
        FallAccuracyValue[i] = store.GetFloat(KeyOf(true, i), FallDefaults[i]);
    }
    UISet();
    if (CheckArea_Word) {
        CheckArea_Word->CheckNoteTimeReset(AccuracyValue);
        CheckArea_Word->CheckFallNoteTimeReset(FallAccuracyValue);
    } else {
        PlaySession::Current().Windows.SetWord(AccuracyValue);
        PlaySession::Current().Windows.SetFall(FallAccuracyValue);
    }
}

void UIAccuracySet::SetAccuracy() {
    // Parsed values wait in local arrays, so bad text at index 3 leaves both member arrays
    // untouched although indexes 0 to 2 were read.
    std::array<float, 4> word{};
    std::array<float, 4> fall{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> a =
            AccuracyInputFields[i] ? ChartText::ParseReal(AccuracyInputFields[i]->GetText()) : std::nullopt;
        // The falling field is tried only after the word field of that index parsed; a field that
        // is not set fails just like unreadable text.
        const std::optional<float> b = a && FallAccuracyInputFields[i]
                                           ? ChartText::ParseReal(FallAccuracyInputFields[i]->GetText())
                                           : std::nullopt;
        if (!a || !b) {
            SoundManager::Instance().PlaySound(eSound::SE_Error);
            Tip(ParseErrorTip);
            return;
        }
        word[i] = *a;
        fall[i] = *b;
    }
    AccuracyValue = word;
    FallAccuracyValue = fall;
    SaveSet();
    Tip(SavedTip);
}

void UIAccuracySet::RecoverAccuracy() {
    // The defaults must be in the arrays before SaveSet, which applies and stores whatever they
    // hold.
    InitSet();
    SaveSet();
    Tip(RecoveredTip);
}

void UIAccuracySet::SaveSet() {
    if (CheckArea_Word) {
        CheckArea_Word->CheckNoteTimeReset(AccuracyValue);
        CheckArea_Word->CheckFallNoteTimeReset(FallAccuracyValue);
    } else {
        PlaySession::Current().Windows.SetWord(AccuracyValue);
        PlaySession::Current().Windows.SetFall(FallAccuracyValue);
    }
    engine::Preferences& store = PreferenceSystem::Store();
    for (int i = 0; i < 4; ++i) {
        store.SetFloat(KeyOf(false, i), AccuracyValue[i]);
        store.SetFloat(KeyOf(true, i), FallAccuracyValue[i]);
    }
}

void UIAccuracySet::InitSet() {
    AccuracyValue = WordDefaults;
    FallAccuracyValue = FallDefaults;
    UISet();
}

// Fills the fields through the silent setter, so writing values from code does not count as an
// edit, the event Start ties to DefTip.
void UIAccuracySet::UISet() {
    for (int i = 0; i < 4; ++i) {
        if (AccuracyInputFields[i])
            AccuracyInputFields[i]->SetTextWithoutNotify(engine::FloatText::Format(AccuracyValue[i]));
        if (FallAccuracyInputFields[i])
            FallAccuracyInputFields[i]->SetTextWithoutNotify(engine::FloatText::Format(FallAccuracyValue[i]));
    }
}

void UIAccuracySet::Tip(const char* key) {
    if (TextTip)
        DevToolTexts::Show(*TextTip, key);
}

}  // namespace YuxMusicGameEditor

/*
 * Measures the play against one condition and writes the result to the panel. SetData and
 * SetDataGameMode store the condition, write its captions and end in ProgressUpdate; later calls
 * to ProgressUpdate refresh only the progress. Compute has to come first there, because it turns
 * the score into the public numbers that the margin text, bar and clear mark are set from.
 */
#include "songs/screens/GroupConditionRate.h"

#include <algorithm>
#include <cmath>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/FloatText.h"
#include "rhythm/ConditionCount.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"

namespace {

constexpr float Top = static_cast<float>(MusicScore::MaxScore);

float Clamp01(float value) {
    // The finite test comes first because std::clamp would hand a NaN straight back.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The share of the starting margin still left. With no margin to begin with (a target at or past the
// top), nothing may be lost: full while nothing was, empty once something was.
float MarginShare(float safe, float margin) {
    if (margin <= 0.0f)
        return safe >= 0.0f ? 1.0f : 0.0f;
    return safe / margin;
}

// The share of the target reached; a target of 0 or less is reached from the start.
float Reached(float value, float target) {
    if (target <= 0.0f)
        return 1.0f;
    return Clamp01(value / target);
}

// 100 × part / total; 0 for a chart without notes.
float Percent(float part, float total) {
    return total > 0.0f ? 100.0f * part / total : 0.0f;
}

std::string MainGameText(const std::string& key) {
    return LocalizationManager::GetTranslation(LocalizationTable::MainGame, key);
}

}  // namespace

std::string GroupConditionRate::NumberText(float value) {
    // The size limit keeps the cast to long long in range; a whole value of 10000000 or more goes
    // to FloatText instead. 15.0 gives 15, while 7.5 goes to FloatText.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1.0e7f)
        return std::to_string(static_cast<long long>(value));
    return engine::FloatText::Format(value);
}

void GroupConditionRate::Show(const MusicConditionData& condition) {
    SetData(condition);
    Show();
}

void GroupConditionRate::Show() {
    GetGameObject().SetActive(true);
}

void GroupConditionRate::Hide() {
    GetGameObject().SetActive(false);
}

engine::Task<void> GroupConditionRate::ShowAction() {
    Show();
    co_await engine::Delay(500);
}

void GroupConditionRate::SetData(const MusicConditionData& condition) {
    data = condition;
    const int kind = data.CondType;
    if (TextCondition) {
        if (kind == 1)
            TextCondition->SetText(MainGameText("Rank"));
        else if (kind == 2)
            TextCondition->SetText(MainGameText("Score"));
        else if (kind == 7)
            TextCondition->SetText(MainGameText("FullConveyed"));
        else if (kind >= 3 && kind <= 6) {
            // For the counting types CondValue2 picks what is counted: 0 is the combo, 1 to 5 are
            // grades whose keys start at 0, so 3 reads Grade2. Other values leave the caption as
            // it was.
            if (data.CondValue2 == 0)
                TextCondition->SetText(MainGameText("Combo"));
            else if (data.CondValue2 >= 1 && data.CondValue2 <= 5)
                TextCondition->SetText(MainGameText("Grade" + std::to_string(data.CondValue2 - 1)));
        }
    }
    if (TextTargetPoint) {
        if (kind == 1)
            TextTargetPoint->SetText(MainGameText("Rank" + std::to_string(data.CondValue1)));
        else if (kind == 5 || kind == 6)
            TextTargetPoint->SetText(std::to_string(data.CondValue1) + "%");
        else if (kind == 7)
            TextTargetPoint->SetText(MainGameText("FullConveyed"));
        else if (kind >= 2 && kind <= 4)
            TextTargetPoint->SetText(std::to_string(data.CondValue1));
    }
    ProgressUpdate();
}

void GroupConditionRate::SetDataGameMode(const MusicConditionData& condition) {
    data = condition;
    // One text from LocalizationGameManager covers the whole condition here; TextTargetPoint is
    // not written.
    if (TextCondition)
        TextCondition->SetText(LocalizationGameManager::GetMusicCondition(data));
    ProgressUpdate();
}

bool GroupConditionRate::CountOf(MusicScore& score, bool atMost, float& count) const {
    return ConditionCount(data, score, atMost, count);
}

// Types 1, 2, 3 and 5 ask for at least the target, 4 and 6 for at most the target, and 7 for no
// miss. In the first group the margin is what may still be lost, in the second what may still be
// added.
void GroupConditionRate::Compute(MusicScore& score) {
    const float target = static_cast<float>(data.CondValue1);
    const float judged = static_cast<float>(score.NowNoteTotal());
    const float total = static_cast<float>(score.NoteTotal());
    switch (data.CondType) {
        case 1: {
            const float need = static_cast<float>(MusicScore::GetRankScore(data.CondValue1));
            // The fraction of the loss is cut, so losing 50000.7 points against a margin of 50000
            // leaves 0 and has not failed yet.
            const float lost = std::trunc(score.TotolMinusScore());
            NowValue = static_cast<float>(score.Rank());
            SafeValue = Top - need - lost;
            ReverseRate = MarginShare(SafeValue, Top - need);
            FinishRate = Reached(score.TotolScore(), need);
            break;
        }
        case 2: {
            const float lost = std::trunc(score.TotolMinusScore());
            NowValue = std::trunc(score.TotolScore());
            SafeValue = Top - target - lost;
            ReverseRate = MarginShare(SafeValue, Top - target);
            FinishRate = Reached(NowValue, target);
            break;
        }
        case 3: {
            CountOf(score, false, NowValue);
            const float margin = total - target;
            // Judged notes that did not count use up the margin. With 500 notes, target 480, 100
            // judged and 95 counted, 95 - 100 + 20 = 15 is left, a share of 0.75.
            SafeValue = NowValue - judged + margin;
            ReverseRate = Clamp01(MarginShare(SafeValue, margin));
            FinishRate = Reached(NowValue, target);
            break;
        }
        case 4:
            CountOf(score, true, NowValue);
            // With a target of 10 and a count of 4, 6 remain and the share is 0.6. A target of 0
            // stays full until the first count, then is empty.
            SafeValue = target - NowValue;
            ReverseRate = Clamp01(MarginShare(SafeValue, target));
            FinishRate = ReverseRate;
            break;
        case 5: {
            // A count that cannot be picked keeps NowValue, and the count behind it.
            float count = NowValue * total / 100.0f;
            if (CountOf(score, false, count))
                NowValue = Percent(count, total);
            // With 400 notes, target 90, 200 judged and 190 counted, the 10 others are 2.5
            // percent, so 100 - 90 - 2.5 = 7.5 remains, a share of 0.75.
            SafeValue = 100.0f - target - Percent(judged - count, total);
            ReverseRate = MarginShare(SafeValue, 100.0f - target);
            FinishRate = Reached(NowValue, target);
            break;
        }
        case 6: {
            float count = NowValue * total / 100.0f;
            if (CountOf(score, true, count))
                NowValue = Percent(count, total);
            SafeValue = target - NowValue;
            ReverseRate = Clamp01(MarginShare(SafeValue, target));
            FinishRate = ReverseRate;
            break;
        }
        case 7:
            NowValue = static_cast<float>(score.Miss);
            // The first miss already fails the condition; -1 only marks that and does not grow
            // with more misses.
            SafeValue = score.Miss == 0 ? 0.0f : -1.0f;
            ReverseRate = score.Miss == 0 ? 1.0f : 0.0f;
            FinishRate = ReverseRate;
            break;
        default:
            // An unknown type leaves the four numbers as they were.
            return;
    }
    if (!std::isfinite(ReverseRate))
        ReverseRate = 0.0f;
    // A NaN is not below 0 and would pass as still possible, so it becomes -1.
    if (!std::isfinite(SafeValue))
        SafeValue = -1.0f;
}

void GroupConditionRate::ProgressUpdate() {
    ProgressUpdate(MGSysteam::musicScore);
}

void GroupConditionRate::ProgressUpdate(MusicScore& score) {
    const int kind = data.CondType;
    Compute(score);
    const bool failed = SafeValue < 0.0f;
    if (TextNowPoint) {
        // Type 1 shows the rank held now, even after the margin is gone; type 7 writes no text
        // here.
        if (kind == 1)
            TextNowPoint->SetText(MainGameText("Rank" + std::to_string(score.Rank())));
        else if (kind == 5 || kind == 6)
            TextNowPoint->SetText(failed ? std::string("Failed") : "+" + NumberText(SafeValue) + "%");
        else if (kind >= 2 && kind <= 4)
            TextNowPoint->SetText(failed ? std::string("Failed") : "+" + NumberText(SafeValue));
        else if (kind != 7)
            TextNowPoint->SetText(failed ? std::string("Failed") : NumberText(SafeValue));
    }
    // Types 1, 2 and 5 leave the share unclamped, so it can be below 0 once the margin is
    // overspent.
    if (ImagePointBar)
        ImagePointBar->SetFillAmount(Clamp01(ReverseRate));
    if (ImageClear && kind >= 1 && kind <= 7)
        ImageClear->GetGameObject().SetActive(ReverseRate > 0.0f);
}

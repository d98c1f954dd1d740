/*
 * Turns the counts of a MusicScore into the state of a condition panel. SetData stores the
 * condition and runs a first ProgressUpdate; later calls recompute the values from the score's
 * totals instead of adding to them. ProgressUpdate works in two steps: the first switch sets
 * NowValue, SafeValue, ReverseRate and FinishRate by CondType, then the text, gauge and marks are
 * drawn from those four. SafeValue below zero brings up the fail mark, FinishRate decides the
 * clear mark, and ReverseRate fills the gauge. Build creates the objects and wires them into the
 * component.
 */
#include "rhythm/GroupConditionRateGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/ConditionCount.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "rhythm/NoteArt.h"
#include "ui/flow/FlowLayout.h"

namespace {

// The upper end of the score gauge in kinds 1 and 2. Their margin starts from
// MusicScore::MaxScore, so the two must agree for a play without losses to give a rate of exactly
// 1.
constexpr float Top = 1000000.0f;

// a / b, or the rule for a zero divisor: 1 while `margin` is not negative, -1 otherwise.
float MarginRate(float a, float b, float margin) {
    // The margin's sign has to decide here, as there is no quotient: a limit of 0 with one note
    // counted against it has margin -1 and gives -1.
    if (b == 0.0f)
        return margin >= 0.0f ? 1.0f : -1.0f;
    return a / b;
}

// a / b limited to 0..1; 1 for a positive a over 0, 0 otherwise.
float Progress(float a, float b) {
    if (b == 0.0f)
        return a > 0.0f ? 1.0f : 0.0f;
    return std::clamp(a / b, 0.0f, 1.0f);
}

const engine::Color PanelColor{0.05f, 0.08f, 0.16f, 0.8f};
const engine::Color GaugeColor{0.35f, 0.85f, 1.0f, 1.0f};
const engine::Color ClearColor{0.35f, 1.0f, 0.45f, 1.0f};
const engine::Color FailColor{1.0f, 0.3f, 0.3f, 1.0f};

}  // namespace

void GroupConditionRateGame::Awake() {
    // Build adds a CanvasGroup before this component, so the lookup finds that one; a panel made
    // another way gets its own.
    if (!Root)
        Root = GetGameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
}

void GroupConditionRateGame::SetData(const MusicConditionData& condition) {
    data = condition;
    if (TextCondition)
        TextCondition->SetText(LocalizationGameManager::GetMusicCondition(data));
    // Set before ProgressUpdate, which puts this title in front of the rank in kind 1.
    RankTitle = LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Rank") + " ";
    // Both marks are hidden before ProgressUpdate runs. Hiding them afterwards would wipe out its
    // result, and PopIn skips a mark that is still active from an earlier condition.
    if (ImageClear)
        ImageClear->GetGameObject().SetActive(false);
    if (ImageFail)
        ImageFail->GetGameObject().SetActive(false);
    ProgressUpdate();
    // ProgressUpdate returns at once for kind 0, so the panel's fixed state is set here: full
    // gauge, clear mark at full size without the pop, and a SafeValue of 1 that keeps IsFailed
    // false.
    if (data.CondType == 0) {
        ReverseRate = FinishRate = NowValue = SafeValue = 1.0f;
        if (ImageClear) {
            ImageClear->GetGameObject().GetTransform().SetLocalScale(engine::Vector3::One());
            ImageClear->GetGameObject().SetActive(true);
        }
        if (ImagePointBar)
            ImagePointBar->SetFillAmount(1.0f);
        if (TextNowPoint)
            TextNowPoint->SetText("----");
    }
}

void GroupConditionRateGame::Show(const MusicConditionData& condition) {
    SetData(condition);
    Show();
}

void GroupConditionRateGame::Show() {
    // HideAction leaves the alpha at 0, so without this a panel shown again would stay invisible.
    if (Root)
        Root->SetAlpha(1.0f);
    GetGameObject().SetActive(true);
}

void GroupConditionRateGame::Hide() {
    GetGameObject().SetActive(false);
}

engine::Task<> GroupConditionRateGame::ShowAction() {
    Show();
    co_await engine::Delay(500);
}

engine::Task<> GroupConditionRateGame::HideAction() {
    // The fade runs while the delay below waits for the same half second; hiding sooner would cut
    // it off.
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, 0.5f);
    co_await engine::Delay(500);
    Hide();
}

bool GroupConditionRateGame::CountOf(MusicScore& score, float& count) const {
    // Kinds 4 and 6 set an upper limit on the count, the other counted kinds a lower one;
    // ConditionCount is told which.
    const bool atMost = data.CondType == 4 || data.CondType == 6;
    return ConditionCount(data, score, atMost, count);
}

// SetData comes through here too, so a condition set in the middle of a play starts from the
// counts reached so far.
void GroupConditionRateGame::ProgressUpdate() {
    ProgressUpdate(MGSysteam::musicScore);
}

void GroupConditionRateGame::ProgressUpdate(MusicScore& score) {
    const int kind = data.CondType;
    if (kind == 0)
        return;
    const float cv1 = static_cast<float>(data.CondValue1);
    const float judged = static_cast<float>(score.NowNoteTotal());
    const float total = static_cast<float>(score.NoteTotal());
    switch (kind) {
        case 1: {
            NowValue = static_cast<float>(score.Rank());
            const int need = MusicScore::GetRankScore(data.CondValue1);
            const int lost = static_cast<int>(score.TotolMinusScore());
            // Points that can still be lost before the rank's score is out of reach. With need
            // 900000 and 50000 points of margin left, the gauge below shows 50000 / 100000 = 0.5.
            SafeValue = static_cast<float>(MusicScore::MaxScore - need - lost);
            ReverseRate = MarginRate(SafeValue, Top - static_cast<float>(need), SafeValue);
            FinishRate = Progress(score.TotolScore(), static_cast<float>(need));
            break;
        }
        case 2: {
            // Losses count in whole points, the fraction dropped, as NowValue does above.
            NowValue = std::trunc(score.TotolScore());
            const int lost = static_cast<int>(score.TotolMinusScore());
            SafeValue = static_cast<float>(MusicScore::MaxScore - data.CondValue1 - lost);
            ReverseRate = MarginRate(SafeValue, Top - cv1, SafeValue);
            FinishRate = Progress(NowValue, cv1);
            break;
        }
        case 3: {
            CountOf(score, NowValue);
            // The notes that may fall outside the count, less those that already did. With 500
            // notes, 450 needed, 100 judged and 80 counted: 80 - 100 + (500 - 450) = 30.
            SafeValue = NowValue - judged + (total - cv1);
            ReverseRate = MarginRate(SafeValue, judged - NowValue, SafeValue);
            FinishRate = Progress(NowValue, cv1);
            break;
        }
        case 4: {
            CountOf(score, NowValue);
            // What is left of the allowance. With a limit of 10 and 4 counted, SafeValue is 6 and
            // both rates are 0.6.
            SafeValue = cv1 - NowValue;
            const float r = MarginRate(SafeValue, cv1, SafeValue);
            ReverseRate = std::clamp(r, -1.0f, 1.0f);
            FinishRate = cv1 == 0.0f ? (SafeValue > 0.0f ? 1.0f : 0.0f) : std::clamp(r, 0.0f, 1.0f);
            break;
        }
        case 5: {
            // A chart without notes counts as 0 % and never fails.
            float count = total > 0.0f ? NowValue * total / 100.0f : 0.0f;
            CountOf(score, count);
            // Notes judged but not counted, as a percentage of the whole chart. With 200 notes, 90
            // % needed, 50 judged and 45 counted, 2.5 % is lost: SafeValue is 10 - 2.5 = 7.5, the
            // gauge 0.75 and NowValue 22.5.
            const float lostShare = total > 0.0f ? (judged - count) * 100.0f / total : 0.0f;
            SafeValue = (100.0f - cv1) - lostShare;
            ReverseRate = MarginRate(SafeValue, 100.0f - cv1, SafeValue);
            NowValue = total > 0.0f ? count * 100.0f / total : 0.0f;
            FinishRate = Progress(NowValue, cv1);
            break;
        }
        case 6: {
            // NowValue holds a percentage between updates, so it is turned back into a count here;
            // that count stands if CountOf does not write a new one.
            float count = total > 0.0f ? NowValue * total / 100.0f : 0.0f;
            CountOf(score, count);
            NowValue = total > 0.0f ? count * 100.0f / total : 0.0f;
            // Measured against the whole chart, not the notes judged so far: 5 counted of 200 is
            // 2.5 %, which leaves 7.5 under a limit of 10 %.
            SafeValue = cv1 - NowValue;
            const float r = MarginRate(SafeValue, cv1, SafeValue);
            ReverseRate = std::clamp(r, -1.0f, 1.0f);
            FinishRate = cv1 == 0.0f ? (SafeValue > 0.0f ? 1.0f : 0.0f) : std::clamp(r, 0.0f, 1.0f);
            break;
        }
        case 7:
            NowValue = static_cast<float>(score.Miss);
            // One miss settles this kind for good. Until then FinishRate is 1, so the clear mark
            // shows from the start.
            if (score.Miss == 0) {
                SafeValue = 0.0f;
                ReverseRate = 1.0f;
                FinishRate = 1.0f;
            } else {
                SafeValue = -1.0f;
                ReverseRate = -1.0f;
                FinishRate = 0.0f;
            }
            break;
        default:
            break;
    }

    if (TextNowPoint) {
        std::string text;
        bool set = true;
        switch (kind) {
            case 1:
                text = score.Rank() < 1 ? std::string("----")
                                        : RankTitle + LocalizationManager::GetTranslation(
                                                          LocalizationTable::MainGame,
                                                          "Rank" + std::to_string(score.Rank()));
                break;
            case 2:
            case 3:
            case 4:
                // The cast drops the fraction of the margin, and a margin of exactly 0 still reads
                // "+0", not "Failed".
                text = SafeValue >= 0.0f ? "+" + std::to_string(static_cast<long long>(SafeValue)) : "Failed";
                break;
            case 5:
            case 6: {
                char buffer[64];
                std::snprintf(buffer, sizeof(buffer), "+%.2f%%", static_cast<double>(SafeValue));
                text = SafeValue >= 0.0f ? std::string(buffer) : "Failed";
                break;
            }
            case 7:
                // Kind 7 has no number to show, so the text is left as it was.
                set = false;
                break;
            default:
                text = SafeValue >= 0.0f ? std::to_string(SafeValue) : "Failed";
                break;
        }
        if (set)
            TextNowPoint->SetText(text);
    }

    // ReverseRate can drop below 0, and in kind 3 it can rise above 1, while the gauge takes 0 to
    // 1.
    if (ImagePointBar)
        ImagePointBar->SetFillAmount(std::clamp(ReverseRate, 0.0f, 1.0f));
    // Nothing in this method hides the fail mark again; SetData does, for the next condition.
    if (SafeValue < 0.0f && ImageFail)
        PopIn(*ImageFail);
    if (ImageClear) {
        bool clear = false;
        bool decided = true;
        // Conditions with a lower bound are clear once the goal is reached in full. Kinds 4 and 6
        // are clear while part of the allowance is left, so their mark can show early and go away
        // later.
        if (kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 7)
            clear = FinishRate >= 1.0f;
        else if (kind == 4 || kind == 6)
            clear = FinishRate > 0.0f;
        else
            decided = false;
        if (decided) {
            if (clear)
                PopIn(*ImageClear);
            else
                ImageClear->GetGameObject().SetActive(false);
        }
    }
}

void GroupConditionRateGame::PopIn(engine::ui::Image& mark) {
    engine::GameObject& object = mark.GetGameObject();
    // Updates repeat while a mark is up; without this return each one would start the pop again
    // from nothing.
    if (object.ActiveSelf())
        return;
    // Shrunk before it is activated, so the mark never appears at full size ahead of the pop.
    // OutBack overshoots the full size a little and then settles.
    object.GetTransform().SetLocalScale(engine::Vector3::Zero());
    object.SetActive(true);
    engine::TransformTween::Scale(object, 1.0f, PopTime).SetEase(engine::Ease::OutBack);
}

GroupConditionRateGame& GroupConditionRateGame::Build(engine::GameObject& parent) {
    // Below the song's title and difficulty in the top left corner.
    engine::GameObject& root = FlowLayout::Node("groupConditionRate", parent, {-620, 300}, {640, 170});
    root.AddComponent<engine::ui::CanvasGroup>();
    NoteArt::Dress(FlowLayout::Panel("Back", root, {0, 0}, {640, 170}, PanelColor), "StageConditionFrame",
                   {48, 48, 48, 48});
    engine::ui::Text& condition = FlowLayout::Label("TextCondition", root, {-6, 45}, {540, 60}, "", 32,
                                                    engine::Color::White(), engine::TextAnchor::MiddleLeft);
    condition.SetRichText(true);
    engine::ui::Image& track =
        FlowLayout::Panel("BarBack", root, {-34, -20}, {508, 22}, engine::Color{1, 1, 1, 0.2f});
    // The larger size belongs to the art; where Dress returns false, the plain panel keeps its 508
    // x 22.
    if (NoteArt::Dress(track, "StageGaugeTrack", {16, 0, 16, 0}))
        track.GetRectTransform().SetSizeDelta({520, 32});
    engine::ui::Image& bar = FlowLayout::Panel("ImagePointBar", root, {-34, -20}, {508, 22}, GaugeColor);
    NoteArt::Dress(bar, "StageGaugeFill");
    // Filled horizontally, so that the amount ProgressUpdate sets shows as the length of the bar.
    bar.SetType(engine::ui::Image::Type::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(1.0f);
    engine::ui::Text& point = FlowLayout::Label("TextNowPoint", root, {-34, -60}, {508, 44}, "", 30,
                                                engine::Color::White(), engine::TextAnchor::MiddleLeft);
    point.SetRichText(true);
    engine::ui::Image& clear = FlowLayout::Panel("ImageClear", root, {270, 0}, {70, 70}, ClearColor);
    engine::ui::Image& fail = FlowLayout::Panel("ImageFail", root, {270, 0}, {70, 70}, FailColor);
    if (NoteArt::Dress(clear, "StageMarkClear"))
        clear.GetRectTransform().SetSizeDelta({84, 84});
    if (NoteArt::Dress(fail, "StageMarkFail"))
        fail.GetRectTransform().SetSizeDelta({84, 84});
    // Both marks share one place and start inactive, which PopIn needs in order to show them.
    clear.GetGameObject().SetActive(false);
    fail.GetGameObject().SetActive(false);
    GroupConditionRateGame& panel = root.AddComponent<GroupConditionRateGame>();
    panel.TextCondition = condition;
    panel.TextNowPoint = point;
    panel.ImagePointBar = bar;
    panel.ImageClear = clear;
    panel.ImageFail = fail;
    panel.Root = root.GetComponent<engine::ui::CanvasGroup>();
    return panel;
}

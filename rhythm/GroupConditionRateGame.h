#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rhythm/MusicConditionData.h"

class MusicScore;

// The challenge condition panel of the play screen: the condition in words, a gauge of the margin
// left, a progress or margin text and a clear and a fail mark, recomputed from the play's hit counts
// after every judged note. The margin falling below zero means the condition can no longer be met.
class GroupConditionRateGame : public engine::Behaviour {
public:
    static constexpr float PopTime = 0.3f;

    engine::ObjRef<engine::ui::Text> TextCondition;
    engine::ObjRef<engine::ui::Text> TextNowPoint;
    engine::ObjRef<engine::ui::Image> ImagePointBar;
    engine::ObjRef<engine::ui::Image> ImageClear;
    engine::ObjRef<engine::ui::Image> ImageFail;
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    MusicConditionData data;
    float ReverseRate = 1.0f;
    float FinishRate = 0.0f;
    float NowValue = 0.0f;
    float SafeValue = 0.0f;
    std::string RankTitle = "Rank";

    bool IsFailed() const { return SafeValue < 0.0f; }

    void SetData(const MusicConditionData& condition);
    void Show(const MusicConditionData& condition);
    void Show();
    void Hide();
    engine::Task<> ShowAction();
    engine::Task<> HideAction();
    // From the current play's counts (MGSysteam::musicScore).
    void ProgressUpdate();
    void ProgressUpdate(MusicScore& score);

    static GroupConditionRateGame& Build(engine::GameObject& parent);

protected:
    void Awake() override;

private:
    // The counted grades of kinds 3 to 6; false for a CondValue2 outside 0 to 5.
    bool CountOf(MusicScore& score, float& count) const;
    void PopIn(engine::ui::Image& mark);
};

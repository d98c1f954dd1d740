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

// The progress of the current play towards a song-challenge condition: the condition and its target,
// the margin still allowed and a bar of the share of that margin left.
class GroupConditionRate : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "GroupConditionRate";

    engine::ObjRef<engine::ui::Text> TextCondition;
    engine::ObjRef<engine::ui::Text> TextTargetPoint;
    engine::ObjRef<engine::ui::Text> TextNowPoint;
    engine::ObjRef<engine::ui::Image> ImagePointBar;
    engine::ObjRef<engine::ui::Image> ImageClear;
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    MusicConditionData data;
    // Share of the allowed margin still left (the bar's fill).
    float ReverseRate = 1.0f;
    // Share of the target reached, 0 to 1.
    float FinishRate = 0.0f;
    float NowValue = 0.0f;
    // Margin still allowed; below 0 the condition has failed.
    float SafeValue = 0.0f;

    void Show(const MusicConditionData& condition);
    void Show();
    void Hide();
    void SetData(const MusicConditionData& condition);
    void SetDataGameMode(const MusicConditionData& condition);
    engine::Task<void> ShowAction();
    // From the current play (MGSysteam::musicScore).
    void ProgressUpdate();
    void ProgressUpdate(MusicScore& score);

    // A number as the panel writes it: whole values without a point, others in their shortest form.
    static std::string NumberText(float value);

    // Registered in the element group (ElementUI).
    static void RegisterTemplate();

private:
    // The judgement count that CondValue2 picks; false for a value outside 0 to 5.
    bool CountOf(MusicScore& score, bool atMost, float& count) const;
    void Compute(MusicScore& score);
};

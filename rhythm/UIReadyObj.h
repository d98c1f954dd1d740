#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The short start count before the first note of a play and every resume: the word "Go" turns in
// between two opening bars, then grows and fades while the bars close and the backing fades; at
// the end it runs its close callback (the stage starts or resumes the play clock) and hides.
class UIReadyObj : public engine::Behaviour {
public:
    static constexpr double FirstWaitMilliseconds = 500.0;
    static constexpr float RotateInTime = 0.5f;
    static constexpr float RotateInInterval = 0.05f;
    static constexpr float OutTime = 0.5f;

    std::vector<engine::ObjRef<engine::ui::Image>> UIBgTweenGroup;
    std::vector<engine::ObjRef<engine::GameObject>> UIPointTweenGroup;
    engine::ObjRef<engine::ui::Text> TextProReady;
    engine::ObjRef<engine::ui::Text> TextProGo;
    std::function<void()> CloseEvent;

    // The whole count's length for a count text of `characters` characters.
    static float CountSeconds(int characters);

    void Init();
    void Show(std::function<void()> callback);
    void Close();
    void ShowReadyGo();
    void ShowReadyGo3();
    // A count runs (from Show until its callback).
    bool Counting() const { return counting_; }

    // Builds the panel's objects (1920 x 1080 layout) under `parent` and the component on them.
    static UIReadyObj& Build(engine::GameObject& parent);

private:
    void ShowGo(bool wait, bool showText);
    void StartOut();
    void OpenBars();
    void Finish();

    std::vector<float> bgAlphas_;
    bool counting_ = false;
    unsigned countId_ = 0;
};

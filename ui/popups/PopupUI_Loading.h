#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjRef.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The full "Loading" page with animated dots. Fades in and out in 0.3 s without scaling; while shown
// the text cycles "Loading", "Loading.", "Loading..", "Loading..." every 0.3 s. It has no close
// callback. Callers close it with Hide when their work is done.
class PopupUI_Loading : public PopupUIBase {
public:
    static constexpr double DotInterval = 0.3;

    engine::ObjRef<engine::ui::Text> TextLoadInfo;
    std::string Info = "Loading";
    int32_t UpdateCount = 0;

    void Show() override;
    engine::Task<void> ShowAction() override;
    engine::Task<void> HideAction() override;

    // One step of the dots; true when the cycle goes on (the popup is shown).
    bool TextInfoStep();

    static void RegisterTemplate();

private:
    void StartDots();
    engine::Task<void> DotsLoop();

    engine::RoutineHandle dots_;
};

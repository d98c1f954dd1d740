#pragma once

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "ui/popup/PopupUIBase.h"

// The spinner panel of the game managers' server calls: slides up from below the screen's bottom
// edge while fading in (0.15 s) and slides back down to close.
class PopupUI_NetLoading2 : public PopupUIBase {
public:
    engine::ObjRef<engine::RectTransform> RectTransformLoading;

    engine::Task<void> ShowAction() override;
    engine::Task<void> HideAction() override;

    static void RegisterTemplate();
};

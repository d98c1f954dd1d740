#pragma once

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "ui/popup/PopupUIBase.h"

// The spinner band of the account and sign-in operations: a full-width band that opens to 160 high
// (0.15 s fade, then 0.25 s growth) and closes the reverse way.
class PopupUI_NetLoading1 : public PopupUIBase {
public:
    static constexpr float BandHeight = 160.0f;

    engine::ObjRef<engine::RectTransform> RectTransformLoading;

    engine::Task<void> ShowAction() override;
    engine::Task<void> HideAction() override;

    static void RegisterTemplate();
};

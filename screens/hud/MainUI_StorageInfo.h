#pragma once

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainUIBase.h"

// The island's storage counter ("{used}/{total}" beside the storage icon). Shown, it stays
// transparent; its arrival display fades it in, flies an item icon into the storage icon and fades it
// out. In development builds the key W starts the display with a fixed test item.
class MainUI_StorageInfo : public MainUIBase {
public:
    static constexpr const char* TemplateName = "MainUI_StorageInfo";
    static constexpr int TestItem = 100000;
    static constexpr int TestCount = 1000;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float FlySeconds = 1.0f;
    static constexpr float ShrinkSeconds = 0.5f;

    engine::ObjRef<engine::RectTransform> RectTransformIcon;
    engine::ObjRef<engine::ui::Text> TextStorageCount;

    // The base show, then transparent.
    void Show() override;
    void ShowStorageCount(int now, int max);
    // The arrival display (fire and forget).
    void ShowAddItem();
    engine::Task<void> RunShowAddItem();

protected:
    void Update() override;
};

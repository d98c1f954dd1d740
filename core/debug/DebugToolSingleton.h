#pragma once

#include "core/base/PersistentSingleton.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Canvas.h"

// Holds the in-game debug console overlay (a canvas named ConsoleObjectName, found in the scene or
// cloned from the template ConsoleTemplateGroup/ConsoleTemplateName) and shows or hides it. The
// console is not offered in this game: IsSupport always answers false.
class DebugToolSingleton : public PersistentSingleton<DebugToolSingleton> {
public:
    static constexpr const char* ConsoleObjectName = "DebugConsole";
    static constexpr const char* ConsoleTemplateGroup = "Debug";
    static constexpr const char* ConsoleTemplateName = "DebugConsole";

    // Cached answers: 0 not asked yet, 1 yes, -1 no.
    static inline int isSupport = 0;
    static inline int isSupportTemplate = 0;

    // False: the first call stores -1 and nothing ever stores 1.
    static bool IsSupport();
    static void checkSupport();
    // Whether the console object exists in the loaded scenes or its template is registered; asked
    // once per run.
    static bool IsSupportTemplate();

    // Finds or clones the console; it starts as TestModeSetting's DebugTool_Default says (hidden).
    // Without console object and template there is no console.
    void Initialize() override;
    void ShowTool(bool isShow);
    void ToggleTool();

    engine::ObjRef<engine::ui::Canvas> DebugToolObj;
    bool DebugisOn = false;

private:
    static void RegisterCacheReset();
    void ApplyVisibility();
};

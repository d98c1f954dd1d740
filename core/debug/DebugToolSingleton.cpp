/*
 * Finds or clones the debug console, then shows or hides it by enabling its canvas. DebugisOn
 * holds the wanted state and ApplyVisibility copies it to the canvas, so every change has to be
 * followed by that call. The two support answers are static and return to "not asked" on an engine
 * reset.
 */
#include "core/debug/DebugToolSingleton.h"

#include "core/settings/TestModeSetting.h"
#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

void DebugToolSingleton::RegisterCacheReset() {
    // The static local makes the hook register once, however often the support queries call this.
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] {
            isSupport = 0;
            isSupportTemplate = 0;
        });
        return true;
    }();
    (void)registered;
}

bool DebugToolSingleton::IsSupport() {
    RegisterCacheReset();
    if (isSupport == 0) {
        checkSupport();
        return false;
    }
    return isSupport == 1;
}

void DebugToolSingleton::checkSupport() {
    RegisterCacheReset();
    isSupport = -1;
}

bool DebugToolSingleton::IsSupportTemplate() {
    RegisterCacheReset();
    // The answer sticks until the reset, so a console that appears after the first call goes
    // unnoticed.
    if (isSupportTemplate == 0) {
        const bool present = engine::GameObject::Find(ConsoleObjectName) != nullptr ||
                             engine::Templates::Has(ConsoleTemplateGroup, ConsoleTemplateName);
        isSupportTemplate = present ? 1 : -1;
    }
    return isSupportTemplate == 1;
}

void DebugToolSingleton::Initialize() {
    engine::GameObject* console = engine::GameObject::Find(ConsoleObjectName);
    if (console == nullptr && engine::Templates::Has(ConsoleTemplateGroup, ConsoleTemplateName)) {
        // Cloned under the holder, so it lives as long as the holder does.
        console = engine::Templates::Instantiate(ConsoleTemplateGroup, ConsoleTemplateName, &GetGameObject());
    }
    if (console == nullptr)
        return;
    DebugToolObj = console->GetComponentInChildren<engine::ui::Canvas>(true);
    DebugisOn = TestModeSetting::Instance().DebugTool_Default();
    ApplyVisibility();
}

void DebugToolSingleton::ShowTool(bool isShow) {
    DebugisOn = isShow;
    ApplyVisibility();
}

void DebugToolSingleton::ToggleTool() {
    DebugisOn = !DebugisOn;
    ApplyVisibility();
}

void DebugToolSingleton::ApplyVisibility() {
    // Without a console the reference is empty: toggling still flips DebugisOn but shows nothing.
    if (engine::ui::Canvas* canvas = DebugToolObj.Get())
        canvas->SetEnabled(DebugisOn);
}

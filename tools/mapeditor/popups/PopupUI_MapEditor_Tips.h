#pragma once

#include <string>

#include "engine/core/ObjRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The editor's one-line message: it opens with the line, stays 2 seconds, fades out over half a
// second and closes itself. A new message replaces the line and starts the wait again. Takes no taps.
class PopupUI_MapEditor_Tips : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_MapEditor_Tips";
    static constexpr float WaitSeconds = 2.0f;
    static constexpr float FadeSeconds = 0.5f;

    engine::ObjRef<engine::ui::Text> TextTips;
    engine::Tween TweenerFade;

    void Show(const std::string& tips);
    using PopupUIBase::Show;
    // The line shown last.
    const std::string& LastTips() const { return lastTips_; }

    // Obtains the popup and shows the message (completes in the frame when the popup exists).
    static void ShowTips(std::string tips);

    static void RegisterTemplate();

private:
    std::string lastTips_;
};

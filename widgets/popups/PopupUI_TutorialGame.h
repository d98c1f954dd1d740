#pragma once

#include <string>

#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupUI_Tutorial.h"

// The rhythm-game tutorial: the paged tutorial after a short opening title (typed in, held, faded),
// with pictures named without a language suffix. Closing it in any way records the preference
// PlayTutorialGame.
class PopupUI_TutorialGame : public PopupUI_Tutorial {
public:
    static constexpr float TitleHoldSeconds = 1.5f;
    static constexpr float TitleFadeSeconds = 0.5f;
    static constexpr float TitleCharacterInterval = 0.1f;

    engine::ObjRef<engine::ui::CanvasGroup> TutorialGroup;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasStartTitle;
    engine::ObjRef<engine::ui::Text> TextStartTitle;

    PopupUI_TutorialGame() { TutorialGroupPos = {0.0f, 110.0f}; }

    engine::Task<void> ShowAction() override;
    engine::Task<void> HideAction() override;
    std::string PictureName(int tutorialID, int page) const override;

    static void RegisterTemplate();
};

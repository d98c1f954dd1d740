#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The daily collection panel: a count out of 1000 that counts up from StartValue to EndValue when an
// addition is shown. The three values come with the placed panel.
class GroupCollectRewards : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "GroupCollectRewards";
    static constexpr float CountSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;

    int AddValue = 0;
    int StartValue = 0;
    int EndValue = 0;
    engine::ObjRef<engine::ui::Text> TextDailyCollect;
    engine::ObjRef<engine::ui::Text> TextAddCollect;
    engine::ObjRef<engine::ui::Button> button;
    engine::ObjRef<engine::ui::CanvasGroup> Root;

    // "250/1000".
    static std::string CollectText(int value);

    void Show();
    void ShowAddAction(int add);
    void HideAction();
    void SetNowCollect(int value);

    // Registered in the element group (ElementUI).
    static void RegisterTemplate();
};

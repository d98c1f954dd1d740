#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The player's rating panel: picture, nick name and rating, with a count-up when the rating changes.
// A screen that places it drives it through Show, ShowAddAction and HideAction.
class GroupRating : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "GroupRating";
    static constexpr int SmallSize = 20;
    static constexpr float CountSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr engine::Color AddColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    float RatingValue = 0.0f;
    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextRating;
    engine::ObjRef<engine::ui::Text> TextAddRating;
    engine::ObjRef<engine::ui::Button> button;
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    std::function<void()> onClickEvent;

    // "12<size=20>.34</size>" for 12.349: the hundredths are cut, never rounded.
    static std::string RatingText(float rating);
    // "+0.12" / "-0.12".
    static std::string AddText(float add);

    void Show();
    void ShowAddAction(float add);
    void HideAction();
    void SetRatingText(float rating);

    // Registered in the element group (ElementUI).
    static void RegisterTemplate();

protected:
    void Awake() override;
};

/*
 * Feeds pointer and drag events into listener lists through the AnimatedButton base, and closes
 * the button with a shrinking animation. The handlers pass a constant true where a listener check
 * could stand, so a list is held back only by the base's own rules. The rest of the code keeps
 * MyRendererType in step with three possible graphics; colour access first goes through
 * HasGraphic, which may fetch the component as a side effect.
 */
#include "ui/buttons/UIButton.h"

#include <array>

#include "engine/core/GameObject.h"

using engine::Color;
using engine::ui::PointerEventData;

void UIButton::UIClose() {
    // Set before the active check, so a button closed while inactive is marked too, though it gets
    // no animation.
    MyStatus = Status::Close;
    if (!GetGameObject().ActiveSelf())
        return;
    // Comes before ScaleTo, since a kill after it could take the new closing tween as well.
    KillOwnTweens();
    // Deactivation waits for the tween's end; done at once, it would hide the shrinking.
    ScaleTo(OriginalScale * 0.0f, AnimTime, engine::Ease::OutQuad).OnComplete(Guarded([this] {
        ActiveOff();
    }));
}

void UIButton::ClickStart() {
    GetTransform().SetLocalScale(OriginalScale);
    AnimatedButton::ClickStart();
}

// ---- input ----

void UIButton::OnPointerDown(PointerEventData& event) {
    SetIsDown(true);
    FireDown(MouseDownEvent, true, event.position);
}

void UIButton::OnPointerClick(PointerEventData& event) {
    FireClick(MouseUpAsButtonEvent, true, event.position);
}

void UIButton::OnPointerUp(PointerEventData&) {
    // The down state is cleared before the list runs, so an up handler already sees the button
    // released.
    SetIsDown(false);
    FireIfNormal(MouseUpEvent, true);
}

void UIButton::OnPointerEnter(PointerEventData&) {
    FireIfNormal(MouseEnterEvent, true);
}

void UIButton::OnPointerExit(PointerEventData&) {
    SetIsDown(false);
    FireIfNormal(MouseExitEvent, true);
}

void UIButton::OnDrag(PointerEventData&) {
    FireIfNormal(MouseDragEvent, true);
}

// ---- graphic ----

void UIButton::FindGraphic() {
    // At most one matches: a missing graphic turns the kind to None.
    FindKind(RendererType::Image, myImage, MyRendererType);
    // The kind is passed again to each call because an earlier one may have changed it to None.
    FindKind(RendererType::Sprite, mySpriteRenderer, MyRendererType);
    FindKind(RendererType::Text, myText, MyRendererType);
}

// Fills only the reference of the current kind, and only when it is unset, so a graphic assigned
// from another object is kept. CheckRendererMode, by contrast, overwrites all three.
void UIButton::FetchMissingGraphic() {
    switch (MyRendererType) {
        case RendererType::Image:
            if (!myImage)
                myImage = GetComponent<engine::ui::Image>();
            break;
        case RendererType::Sprite:
            if (!mySpriteRenderer)
                mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
            break;
        case RendererType::Text:
            if (!myText)
                myText = GetComponent<engine::ui::Text>();
            break;
        case RendererType::None:
            break;
    }
}

// Fetching first means a button whose reference was not yet set can still answer true.
bool UIButton::HasGraphic() {
    FetchMissingGraphic();
    switch (MyRendererType) {
        case RendererType::Image:
            return static_cast<bool>(myImage);
        case RendererType::Sprite:
            return static_cast<bool>(mySpriteRenderer);
        case RendererType::Text:
            return static_cast<bool>(myText);
        case RendererType::None:
            break;
    }
    return false;
}

void UIButton::CheckRendererMode() {
    if (MyRendererType == RendererType::None)
        return;
    myImage = GetComponent<engine::ui::Image>();
    mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
    myText = GetComponent<engine::ui::Text>();
    // Indexed by the RendererType values: None 0, Image 1, Sprite 2, Text 3. Reordering the enum
    // without this array would pick the wrong graphic.
    const bool has[] = {false, static_cast<bool>(myImage), static_cast<bool>(mySpriteRenderer),
                        static_cast<bool>(myText)};
    using R = RendererType;
    // The current kind is tried first, then the others, with Sprite ahead where it is not the
    // current kind. For Image with only a text present, Image and Sprite fail and the kind becomes
    // Text.
    std::array<R, 3> order{R::Sprite, R::Image, R::Text};
    if (MyRendererType == R::Image)
        order = {R::Image, R::Sprite, R::Text};
    else if (MyRendererType == R::Text)
        order = {R::Text, R::Sprite, R::Image};
    // Reset first, so the kind stays None when the loop finds nothing.
    MyRendererType = R::None;
    for (R kind : order) {
        if (has[static_cast<int>(kind)]) {
            MyRendererType = kind;
            break;
        }
    }
}

Color UIButton::GetColor() {
    // This check also fills the reference, which the cases below use without a null test.
    if (!HasGraphic())
        return Color::White();
    switch (MyRendererType) {
        case RendererType::Image:
            return myImage->GetColor();
        case RendererType::Sprite:
            return mySpriteRenderer->GetColor();
        case RendererType::Text:
            return myText->GetColor();
        case RendererType::None:
            break;
    }
    return Color::White();
}

void UIButton::ColorValueSet(Color color) {
    // Without a graphic the colour is dropped, not kept for later.
    if (!HasGraphic())
        return;
    switch (MyRendererType) {
        case RendererType::Image:
            myImage->SetColor(color);
            break;
        case RendererType::Sprite:
            mySpriteRenderer->SetColor(color);
            break;
        case RendererType::Text:
            myText->SetColor(color);
            break;
        case RendererType::None:
            break;
    }
}

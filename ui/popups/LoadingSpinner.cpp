/*
 * Builds a loading spinner from plain boxes and turns it by frame number instead of elapsed time,
 * so its speed follows the frame rate.
 */
#include "ui/popups/LoadingSpinner.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupLayout.h"

void LoadingSpinner::Update() {
    const int64_t frame = engine::Time::FrameCount();
    if (frame % FrameStep != 0)
        return;
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 angles = transform.LocalEulerAngles();
    // Frame 365 gives 5 * -9 = -45 degrees. 360 frames make -3240 degrees, nine full turns, so the
    // remainder's wrap to 0 causes no jump.
    transform.SetLocalEulerAngles({angles.x, angles.y, static_cast<float>(frame % 360) * DegreesPerFrame});
}

engine::RectTransform& LoadingSpinner::BuildIn(engine::GameObject& group) {
    group.AddComponent<engine::ui::Image>().SetColor(PopupLayout::Panel);
    engine::ui::Image& spinner =
        PopupLayout::Box(group, "ImageLoading", {0.0f, 0.0f}, {96.0f, 96.0f}, PopupLayout::PanelEdge);
    spinner.GetGameObject().AddComponent<LoadingSpinner>();
    // As a child of the spinner the mark turns along with it. Centred at 34 and 28 high, it
    // reaches from 20 to 48, the top edge of the 96 high box.
    PopupLayout::Box(spinner.GetGameObject(), "ImageLoadingMark", {0.0f, 34.0f}, {20.0f, 28.0f},
                     PopupLayout::TitleColor);
    return spinner.GetRectTransform();
}

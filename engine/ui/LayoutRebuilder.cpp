/*
 * Applies layout down a UI tree and works out the preferred size of single objects. Rebuild
 * handles an object completely before its children, because a parent's arrangement can change the
 * rectangles that the children then lay out in.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void LayoutRebuilder::Rebuild(GameObject& object) {
    // Ends the recursion here, so the whole subtree of an inactive object is left as it is.
    if (!object.ActiveInHierarchy())
        return;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(&component); fitter && fitter->Enabled())
            fitter->Fit();
    }
    // A second pass, so that groups arrange inside the rectangle the fitters have just sized,
    // whatever the component order.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* group = dynamic_cast<LayoutGroup*>(&component); group && group->Enabled())
            group->Arrange();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* child = object.GetChild(i))
            Rebuild(*child);
    }
}

Vector2 LayoutRebuilder::PreferredSize(const GameObject& object, bool) {
    RectTransform* rect = object.GetRectTransform();
    Vector2 size = rect != nullptr ? rect->Size() : Vector2{};
    bool widthSet = false;
    bool heightSet = false;
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredWidth() >= 0) {
            size.x = element->PreferredWidth();
            widthSet = true;
        }
        if (element->PreferredHeight() >= 0) {
            size.y = element->PreferredHeight();
            heightSet = true;
        }
        // With both axes given, the group or text need not be measured.
        if (widthSet && heightSet)
            return size;
    }
    Vector2 computed = size;
    // The first enabled source in this order supplies both computed axes; a disabled one falls
    // through to the next.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        computed = group->PreferredSize();
    } else if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
        computed = {text->PreferredWidth(), text->PreferredHeight()};
    } else if (auto* image = object.GetComponent<Image>(); image && image->Enabled() && image->GetSprite()) {
        // A 64 x 32 sprite with multiplier 2 gives 32 x 16. Image keeps the multiplier above zero.
        computed = image->GetSprite()->PixelSize() * (1.0f / image->PixelsPerUnitMultiplier());
    }
    // Each axis is overridden separately: an element width of 80 with no height, over a 120 x 30
    // text, gives 80 x 30.
    if (!widthSet)
        size.x = computed.x;
    if (!heightSet)
        size.y = computed.y;
    return size;
}

}  // namespace engine::ui

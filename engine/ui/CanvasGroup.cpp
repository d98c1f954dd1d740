/*
 * Clamps a group's alpha to 0..1 and decides whether an object may be interacted with by climbing
 * its parents through the enabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

using namespace Mathf;

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        for (int i = 0; i < current->ComponentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(&current->GetComponentAt(i));
            if (group == nullptr || !group->Enabled())
                continue;
            if (!group->Interactable())
                return false;
            // Comes after the group's own flag: an interactable group that ignores its parents
            // allows interaction even below a blocking one.
            if (group->IgnoreParentGroups())
                return true;
        }
    }
    return true;
}

}  // namespace engine::ui

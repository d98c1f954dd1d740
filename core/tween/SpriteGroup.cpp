#include "core/tween/SpriteGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace {

// The object's sprites, then those of its active children, depth first. Walked by the children's own
// flags: while the object wakes, its children may not count as active in the hierarchy yet.
void Gather(const engine::GameObject& object, std::vector<engine::ObjRef<engine::SpriteRenderer>>& into) {
    for (engine::SpriteRenderer* sprite : object.GetComponents<engine::SpriteRenderer>())
        into.emplace_back(*sprite);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::GameObject* child = object.GetChild(i);
        if (child->ActiveSelf())
            Gather(*child, into);
    }
}

}  // namespace

void SpriteGroup::Awake() {
    SpriteRenderers.clear();
    Gather(GetGameObject(), SpriteRenderers);
    WriteAlpha();
}

void SpriteGroup::alpha(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _Alpha)
        return;
    _Alpha = value;
    WriteAlpha();
}

void SpriteGroup::WriteAlpha() {
    for (const auto& ref : SpriteRenderers) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (sprite == nullptr)
            continue;  // destroyed since the group woke
        TempColor = sprite->GetColor().WithAlpha(_Alpha);
        sprite->SetColor(TempColor);
    }
}

/*
 * Borrows flying icons from the pool and gives them back; both calls must name the same bundle.
 */
#include "screens/hud/HudFlyIcons.h"

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"

engine::Task<ElementFlyItem*> HudFlyIcons::Take(engine::RectTransform& top, engine::Vector2 start, int itemID,
                                                int count) {
    TemplateCloneOption option;
    option.Position = {start.x, start.y, 0.0f};
    option.Parent = &top;
    ElementFlyItem* fly =
        co_await PoolSystem::Get<ElementFlyItem>(eBundle::ElementUI, "ElementFlyItem", option);
    // Set on each take, since a reused icon may still carry its previous item and count.
    fly->SetData(itemID, count);
    co_return fly;
}

void HudFlyIcons::Recover(const engine::ObjRef<ElementFlyItem>& icon) {
    if (icon)
        PoolSystem::Recover(eBundle::ElementUI, icon.Get());
}

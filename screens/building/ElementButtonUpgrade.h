#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/building/BuildingRef.h"

namespace engine {
class GameObject;
}

// The upgrade button of every building popup: hidden at the last level; "Upgrade" while the building
// is idle, "Upgrading" (not pressable) while an upgrade runs, "UpgradeFinish" once it has ended. A
// press runs the popup's own action.
class ElementButtonUpgrade : public engine::Behaviour {
public:
    static constexpr float ButtonWidth = 220.0f;
    // The caption's room inside the button, and its sizes.
    static constexpr float TextWidth = ButtonWidth - 24.0f;
    static constexpr int FontSize = 34;
    static constexpr int MinFontSize = 20;

    engine::ObjRef<engine::ui::Button> ButtonUpgrade;
    engine::ObjRef<engine::ui::Text> TextUpgrade;
    std::function<void()> ShowUpgradeCallBack;

    void SetData(const BuildingRef& building);
    void SetCallBack(std::function<void()> callback) { ShowUpgradeCallBack = std::move(callback); }

    // The button placed in a popup's head.
    static ElementButtonUpgrade& Build(engine::GameObject& parent, engine::Vector2 position);

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};

#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"

// Binds a button of a heads-up screen to one of the screen's handlers for the screen's lifetime (a
// button the layout leaves out is skipped).
template <typename Screen>
void WireButton(Screen& screen, std::vector<engine::ScopedConnection>& connections,
                const engine::ObjRef<engine::ui::Button>& button, void (Screen::*click)()) {
    if (button)
        connections.emplace_back(
            button->OnClick().Connect([&screen, click] { (screen.*click)(); }, screen.Lifetime()));
}

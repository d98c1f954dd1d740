#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
class ElementIAP_ButtonBuy;
class GroupAccountTop;
class GroupPageSideArea;
class GroupPlayerInfo;

// Builds the shared widgets into a screen's template, on the 1920 × 1080 reference canvas.
class WidgetTemplates {
public:
    struct Tab {
        std::string table;
        std::string key;
    };
    // Where the tabs stand: the centre of the first, the step down to the next, their height and the
    // size of their label.
    struct TabColumn {
        float firstY = 280.0f;
        float pitch = 150.0f;
        float height = 104.0f;
        int fontSize = 38;
    };

    // The top bar, hanging from the top edge (its local y is the panel position: 540 on, 705 off).
    static GroupAccountTop& AccountTop(engine::GameObject& parent);
    // A column of tabs on the left edge with the back button above them; each tab gets an empty
    // page object under `pages` (returned through the bar's PageSideOption).
    static GroupPageSideArea& PageSideArea(engine::GameObject& parent, engine::GameObject& pages,
                                           const std::vector<Tab>& tabs);
    static GroupPageSideArea& PageSideArea(engine::GameObject& parent, engine::GameObject& pages,
                                           const std::vector<Tab>& tabs, const TabColumn& column);
    static GroupPlayerInfo& PlayerInfo(engine::GameObject& parent, engine::Vector2 position);
    static ElementIAP_ButtonBuy& PriceButton(engine::GameObject& parent, engine::Vector2 position,
                                             engine::Vector2 size);
};

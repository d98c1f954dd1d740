#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/ObjRef.h"

class ElementMissionAward2;

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

// Building blocks of the character screens' templates on the 1920 x 1080 canvas.
class CharacterLayout {
public:
    // A masked, vertically scrolling grid whose content places its cells `columns` to a line.
    static engine::ui::ScrollRect& ScrollGrid(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position, engine::Vector2 size, int columns,
                                              engine::Vector2 cell);
    // The panel of a character list: its title, the line counting the free characters and the list of
    // 1000 x 150 rows.
    struct RowList {
        engine::ui::Text* countLine = nullptr;
        engine::ui::ScrollRect* list = nullptr;
    };
    static RowList CharacterList(engine::GameObject& group, const std::string& titleKey);
    // `count` hidden reward cells "RewardItem<i>" at three quarters of their size, 120 apart from the
    // first one's place to the right.
    static std::vector<engine::ObjRef<ElementMissionAward2>> RewardRow(engine::GameObject& group, int count,
                                                                       engine::Vector2 first);
    // The popup's root: stretched, dimmed behind, and its "PopupGroup" panel of that size.
    static engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size,
                                          const std::string& titleKey);
};

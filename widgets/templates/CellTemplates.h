#pragma once

#include <string>

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
class ElementItemFrame;
class ElementItemFrame1;
class ElementItemFrame1_2;
class ElementItemFrame2;
class ElementItemFrame2_Fake;
class ElementItemFrame3;
class ElementItemFrame4;
class ElementItemFrame5;
class ElementItemFrame6;
class ElementItemType;
class ElementMissionAward2;
class ElementMissionAward3;
class ElementNotEnough;
class ElementGem;
class ElementMoney;

// The templates of the item frames and the list cells, in the pool group ElementUI under their class
// names, laid out on the 1920 × 1080 reference canvas. The builders below put a frame or a cell into
// another template; each is built inactive and activated last, so it wakes with its references set.
class CellTemplates {
public:
    static constexpr const char* Group = "ElementUI";
    static constexpr float FrameSize = 140.0f;

    static void Register();

    static ElementItemFrame& ItemFrame(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                       float size = FrameSize);
    static ElementItemFrame1& ItemFrame1(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame1_2& ItemFrame1_2(engine::GameObject& parent, std::string name,
                                             engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame2& ItemFrame2(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame2_Fake& ItemFrame2_Fake(engine::GameObject& parent, std::string name,
                                                   engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame3& ItemFrame3(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame4& ItemFrame4(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame5& ItemFrame5(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);
    static ElementItemFrame6& ItemFrame6(engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, float size = FrameSize);

    // The type tag of an item.
    static ElementItemType& ItemType(engine::GameObject& parent, std::string name, engine::Vector2 position);

    // The cell that a host places itself (the pooled ones come from the templates).
    static ElementGem& Gem(engine::GameObject& parent, std::string name, engine::Vector2 position,
                           bool whiteStone = false);
};

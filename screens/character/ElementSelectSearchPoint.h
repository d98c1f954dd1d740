#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A selectable card of one search point: its name and the picture of its first reward item; a tap
// plays the click and hands the point's id to the owner.
class ElementSelectSearchPoint : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextName;
    std::function<void(int)> SelectSearchPointCallBack;

    int SearchPointID() const { return searchPointID_; }
    void SetSearchPointID(int id) { searchPointID_ = id; }

    void ClickThis();
    void SetData(int searchPointID, std::function<void(int)> callback);

    static ElementSelectSearchPoint& Build(engine::GameObject& parent, const char* name,
                                           engine::Vector2 position);

protected:
    void Start() override;

private:
    int searchPointID_ = 0;
    engine::ScopedConnection click_;
};

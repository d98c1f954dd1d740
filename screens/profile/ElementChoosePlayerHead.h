#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One owned avatar of the picker; a tap selects it.
class ElementChoosePlayerHead : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementChoosePlayerHead";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::GameObject> ObjectSelect;
    int HeadID = 0;
    std::function<void(int)> ChooseCallBack;

    void SetData(int headID, std::function<void(int)> callback);
    // The frame only on the cell of that id.
    void ShowSelect(int selectedID);
    void ClickThis();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

// One possible target of a mission in the assignment popup: the search point's picture. It takes taps
// on itself and does nothing with them, so nothing behind it is reached.
class ElementMissionTarget : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TemplateName = "ElementMissionTarget";

    engine::ObjRef<engine::ui::Image> ImageIcon;

    int SearchPointID() const { return searchPointID_; }
    void SetData(int searchPointID);
    void OnPointerClick(engine::ui::PointerEventData& event) override { event.used = true; }

    static void RegisterTemplate();

private:
    int searchPointID_ = 0;
    unsigned load_ = 0;
};

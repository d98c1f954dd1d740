#pragma once

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A cell of the list of places where an item can be obtained. Inert: clicking and the place setters do
// nothing.
class ElementGetPlace : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementGetPlace";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImagePlaceIcon;
    engine::ObjRef<engine::ui::Text> TextPlaceName;

    void ClickThis() {}
    // The place kinds: production building, hunting point, planting point, material point.
    void SetBuildingMake() {}
    void SetHuntPoint() {}
    void SetPlantPoint() {}
    void SetMaterialPoint() {}

    // Registers the cell's template in group ElementUI: an icon and a name on a button.
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    engine::ScopedConnection clickConnection_;
};

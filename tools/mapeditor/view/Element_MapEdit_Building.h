#pragma once

#include <array>
#include <string>

#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/mapeditor/view/MapEditMarker.h"

// A building of the layout on the map: its picture at the previewed level, its id and its type's caption.
// Tinted cyan while selected.
class Element_MapEdit_Building : public MapEditMarkerOf<BuildingSetting> {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_Building";
    static constexpr int TypeCount = 12;
    static constexpr engine::Color SelectedTint{0.0f, 1.0f, 1.0f, 1.0f};

    engine::ObjRef<engine::ui::Image> ImageBuilding;
    engine::ObjRef<engine::ui::Text> TextID;
    engine::ObjRef<engine::ui::Text> TextType;
    // The level whose picture is shown; the marker's own preview, never written to the document.
    int BuildingLevel = 0;

    void ChangeBuildingLevel(int buildingLevel);
    void DataChange() override;
    // The type caption from the type; a type outside 0 to 11 leaves it.
    void SetType();
    // The caption key of a type ("BuildingType_0"), or empty outside 0 to 11.
    static std::string TypeKey(int type);

    static void RegisterTemplate();

protected:
    void ApplySelectLook(bool select) override;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/mapeditor/view/MapEditMarker.h"

// A hunting area on the map: the icon its IconID picks and its id; a red ring while selected.
class Element_Mapedit_HuntArea : public MapEditMarkerOf<::HuntAreaSetting> {
public:
    static constexpr const char* TemplateName = "Element_Mapedit_HuntArea";
    static constexpr engine::Color SelectedColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color UnselectedColor{0.0f, 0.0f, 0.0f, 0.0f};

    engine::ObjRef<engine::ui::Image> ImageThis;
    // The icon pictures; IconID indexes them.
    std::vector<std::string> SpritesIcon;
    engine::ObjRef<engine::ui::Image> ImageSelect;
    engine::ObjRef<engine::ui::Text> TextID;

    void DataChange() override;
    static void RegisterTemplate();

protected:
    void ApplySelectLook(bool select) override;
};

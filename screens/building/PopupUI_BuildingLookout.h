#pragma once

#include <functional>

#include "screens/building/BuildingPopupBase.h"

// The lookout's popup: its name and level (read by the search-point rules), the upgrade button, the
// tutorial and the close button.
class PopupUI_BuildingLookout : public BuildingPopupBase {
public:
    engine::ObjRef<engine::ui::Text> TextInfo;

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    static void RegisterTemplate();
};

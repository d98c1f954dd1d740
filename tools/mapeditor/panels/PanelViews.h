#pragma once

#include "engine/base/Vector2.h"

class MainUI_MapEdit_Edit;
class MainUI_MapEdit_MapBase;
class MainUI_MapEdit_View;

// The editor's screens as the panels reach them (null before they exist).
class PanelViews {
public:
    static MainUI_MapEdit_View* View();
    static MainUI_MapEdit_MapBase* Toolbar();
    static MainUI_MapEdit_Edit* Host();
    // The map point under the centre of the view (where new elements go).
    static engine::Vector2 ViewCentre();
};

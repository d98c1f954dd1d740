/*
 * Looks up the editor's screens on the UIStation at each call instead of keeping pointers, so a
 * panel can't hold on to a screen that is gone. Callers must handle null, which is also the answer
 * without a station.
 */
#include "tools/mapeditor/panels/PanelViews.h"

#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/station/UIStation.h"

namespace {

template <typename Screen>
Screen* Find() {
    UIStation* station = UIStation::ExistingInstance();
    return station != nullptr ? station->FindMainUI<Screen>() : nullptr;
}

}  // namespace

MainUI_MapEdit_View* PanelViews::View() {
    return Find<MainUI_MapEdit_View>();
}

MainUI_MapEdit_MapBase* PanelViews::Toolbar() {
    return Find<MainUI_MapEdit_MapBase>();
}

MainUI_MapEdit_Edit* PanelViews::Host() {
    return Find<MainUI_MapEdit_Edit>();
}

engine::Vector2 PanelViews::ViewCentre() {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr || station->RectTransformMainUI() == nullptr)
        return {};
    // The origin of the main UI's rect becomes a world position, and its z is dropped.
    const engine::Vector3 world = UIStation::UIToWorld(*station->RectTransformMainUI(), {0.0f, 0.0f, 0.0f});
    return {world.x, world.y};
}

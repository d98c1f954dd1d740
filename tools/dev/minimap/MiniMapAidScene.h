#pragma once

#include <string_view>

class Main_MiniMapPointEditTool;
class WorkMapEditView;

// The mini-map point aid's scene: the widget, the point-count and path dropdowns, the load, save,
// place-anew, spread and redraw buttons and the result line, on the 1920 x 1080 canvas.
class MiniMapAidScene {
public:
    static constexpr std::string_view SceneName = "MiniMapPointEdit";
    static constexpr int PathChoices = 10;

    struct Built {
        Main_MiniMapPointEditTool* tool = nullptr;
        WorkMapEditView* map = nullptr;
    };

    static void Register();
    static Built Build();
};

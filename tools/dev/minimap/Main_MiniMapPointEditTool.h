#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/MiniMapPosSetting.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

class WorkMapEditView;

// The mini-map point aid: shows one path of the mini-map path settings (MiniMapPosSetting, by point
// count 1 to 8 and path id) on the widget, selects and moves its points with the mouse and the
// arrow keys (steps of 10, a held key repeating from every 40 frames down to every 8), places them
// anew or spreads them along x, and stores the path back into the settings; each save also writes the
// whole settings document to the aid's file, so the edits outlive the run.
class Main_MiniMapPointEditTool : public engine::Behaviour {
public:
    static constexpr float Step = 10.0f;
    static constexpr int WriteBackPeriod = 240;
    static constexpr int WriteBackFrame = 235;

    engine::ObjRef<WorkMapEditView> groupWorkMap;
    engine::ObjRef<engine::ui::Text> Text_Info;
    engine::ObjRef<engine::ui::Dropdown> DropdownPointCount;
    engine::ObjRef<engine::ui::Dropdown> DropdownPath;
    engine::ObjRef<engine::ui::Button> ButtonLoad;
    engine::ObjRef<engine::ui::Button> ButtonSave;
    engine::ObjRef<engine::ui::Button> ButtonAutoReSetPos;
    engine::ObjRef<engine::ui::Button> ButtonAutoSetPos;
    MiniMapPosSetting::MiniMapPath miniMapPath;
    int editUpdateMaxFrame = 40;
    int editUpdateMinFrame = 8;
    int EditUpdateFrame = 40;
    bool isShowCharacter = false;

    // The file the settings are written to on every save and read from when the aid starts: the
    // settings document of the content folder is copied there on first use.
    static void SetPathFile(std::filesystem::path file);
    static std::filesystem::path PathFile();
    // Reads the aid's file into the settings (a file that does not read is kept aside and the
    // content's settings stay); copies the content's settings there when it is missing.
    static void LoadPathFile();

    int PointCount() const;
    int PathId() const;

    void LoadPath();
    void SavePath();
    void AutoReSetPos();
    void AutoSetPos();
    void MapPointUpdate();

protected:
    void Start() override;
    void Update() override;

private:
    void ArrowKey(int key, float x, float y);
    void Info(const char* key);

    std::vector<engine::ScopedConnection> connections_;
};

/*
 * Turns dropdown choices, buttons and keys into edits of one mini-map path and keeps the settings
 * in a file. The view holds the points being edited, while miniMapPath is the tool's own copy:
 * loading goes from the settings through the copy to the view, saving from the view through the
 * copy to the settings and then the file. LoadPathFile is a step of its own that replaces the
 * settings instance, so it has to run before a path is loaded if the file's edits are to show.
 */
#include "tools/dev/minimap/Main_MiniMapPointEditTool.h"

#include <array>
#include <memory>
#include <system_error>

#include "core/base/SettingAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/minimap/WorkMapEditView.h"

namespace {

std::filesystem::path& PathFileSetting() {
    // Built on the first call, so a path can be set at any point of start-up. Empty means that no
    // path was set, and PathFile then falls back to the data folder.
    static std::filesystem::path file;
    return file;
}

// The order is shared with the steps in Update, which pairs key and direction by index; change
// both together.
constexpr std::array<engine::KeyCode, 4> Arrows{engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                                engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};

}  // namespace

void Main_MiniMapPointEditTool::SetPathFile(std::filesystem::path file) {
    PathFileSetting() = std::move(file);
}

std::filesystem::path Main_MiniMapPointEditTool::PathFile() {
    if (!PathFileSetting().empty())
        return PathFileSetting();
    return engine::DataFolder::Path() / "MiniMapAid" / "MiniMapPosSetting.json";
}

void Main_MiniMapPointEditTool::LoadPathFile() {
    const std::filesystem::path file = PathFile();
    engine::FileReadResult read = engine::TextFile::Read(file);
    if (!read) {
        // Only a missing file is filled with the content's paths. One that exists but cannot be
        // read stays untouched, since writing over it would lose the edits in it.
        if (read.failure != engine::FileReadFailure::Missing) {
            engine::Log::Warning("The mini-map paths " + file.string() + " cannot be read (" + read.error +
                                 "); the content's paths are shown");
            return;
        }
        // First use: the content's paths, written where the saves go.
        engine::TextFile::WriteText(file, engine::JsonText::Write(MiniMapPosSetting::Instance()));
        return;
    }
    const std::string text(read.bytes->begin(), read.bytes->end());
    std::string error;
    std::optional<engine::OrderedJson> document = engine::JsonText::Parse(text, &error);
    // Text that parses but is no object, such as [1, 2], is refused too.
    if (!document || !document->is_object()) {
        engine::Log::Warning("The mini-map paths " + file.string() + " are no settings document (" + error +
                             "); kept aside, the content's paths are shown");
        engine::KeptAside::Keep(file, text);
        return;
    }
    // The document is read into a new object that becomes the instance only afterwards, so the
    // settings in use are never half filled. The methods here fetch Instance() anew at each use
    // and keep no reference across this swap.
    auto setting = std::make_unique<MiniMapPosSetting>();
    engine::JsonReadContext context;
    engine::JsonText::FromJson(*document, *setting, context);
    MiniMapPosSetting::SetInstance(std::move(setting));
}

int Main_MiniMapPointEditTool::PointCount() const {
    // The first option stands for one point, so index 3 means 4 points. Without a dropdown the
    // count is 1.
    return (DropdownPointCount ? DropdownPointCount->Value() : 0) + 1;
}

int Main_MiniMapPointEditTool::PathId() const {
    return DropdownPath ? DropdownPath->Value() : 0;
}

void Main_MiniMapPointEditTool::Start() {
    MiniMapPosSetting::Instance();
    // The handler copies the member pointer, because it outlives this call. An unset button is
    // skipped and gets no connection later.
    auto bind = [this](engine::ObjRef<engine::ui::Button>& button,
                       void (Main_MiniMapPointEditTool::*action)()) {
        if (button)
            connections_.push_back(
                button->OnClick().Connect([this, action] { (this->*action)(); }, Lifetime()));
    };
    bind(ButtonLoad, &Main_MiniMapPointEditTool::LoadPath);
    bind(ButtonSave, &Main_MiniMapPointEditTool::SavePath);
    bind(ButtonAutoReSetPos, &Main_MiniMapPointEditTool::AutoReSetPos);
    bind(ButtonAutoSetPos, &Main_MiniMapPointEditTool::AutoSetPos);
    // The view opens with an automatic layout for the chosen count; a stored path appears only
    // after LoadPath.
    AutoReSetPos();
    if (groupWorkMap)
        groupWorkMap->EditEventSet();
}

void Main_MiniMapPointEditTool::Update() {
    if (!groupWorkMap)
        return;
    const int64_t frame = engine::Time::FrameCount();
    // With these constants the write-back falls on frames 235, 475, 715 and so on.
    if (frame % WriteBackPeriod == WriteBackFrame)
        groupWorkMap->MapPointUpdate_Edit();
    const std::array<std::pair<float, float>, 4> steps{
        {{-Step, 0.0f}, {Step, 0.0f}, {0.0f, Step}, {0.0f, -Step}}};
    for (size_t i = 0; i < Arrows.size(); ++i)
        ArrowKey(static_cast<int>(i), steps[i].first, steps[i].second);
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) {
        isShowCharacter = !isShowCharacter;
        // A move by zero applies the new visibility at once. With no point selected the view
        // ignores the call, and the flag takes effect at the next move of a point.
        groupWorkMap->MapPointMove_Edit(0.0f, 0.0f, isShowCharacter);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // Relies on the digit key codes being consecutive: digit 7 is Alpha0 + 7.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
        if (engine::Input::GetKeyDown(key)) {
            // The dropdown changes silently because LoadPath is called right below and reads the
            // new id from it. If two digits go down in one frame, the lower one wins.
            if (DropdownPath)
                DropdownPath->SetValueWithoutNotify(digit);
            LoadPath();
            break;
        }
    }
}

// A press moves at once and sets the interval back to its maximum; a held key then moves on frame
// numbers divisible by the interval, which shrinks by 2 after each move. Pressed at frame 130 with
// interval 40, it repeats at 160, then with 38 at 190, then with 36 at 216. The interval is shared
// by the four arrows, so pressing one also slows another that is held.
void Main_MiniMapPointEditTool::ArrowKey(int key, float x, float y) {
    const engine::KeyCode code = Arrows[static_cast<size_t>(key)];
    if (engine::Input::GetKeyDown(code)) {
        groupWorkMap->MapPointMove_Edit(x, y, isShowCharacter);
        EditUpdateFrame = editUpdateMaxFrame;
        return;
    }
    // An interval of zero must not reach the modulo below, which would divide by it.
    if (!engine::Input::GetKey(code) || EditUpdateFrame <= 0)
        return;
    if (engine::Time::FrameCount() % EditUpdateFrame == 0) {
        groupWorkMap->MapPointMove_Edit(x, y, isShowCharacter);
        if (EditUpdateFrame > editUpdateMinFrame)
            EditUpdateFrame -= 2;
    }
}

void Main_MiniMapPointEditTool::Info(const char* key) {
    if (Text_Info)
        DevToolTexts::Show(*Text_Info, key, {std::to_string(PathId())});
}

void Main_MiniMapPointEditTool::LoadPath() {
    const MiniMapPosSetting& setting = MiniMapPosSetting::Instance();
    // When nothing is stored, the shown points stay as they are, so a save that follows stores
    // them under the chosen count and id.
    if (!setting.IsExistData(PointCount(), PathId())) {
        Info("MiniMap_Missing");
        return;
    }
    miniMapPath = setting.GetData(PointCount(), PathId());
    if (groupWorkMap)
        groupWorkMap->SetMiniMapPath_Edit(miniMapPath);
    Info("MiniMap_Loaded");
}

void Main_MiniMapPointEditTool::SavePath() {
    // The points as they stand now, not as the last periodic write-back left them.
    if (groupWorkMap) {
        groupWorkMap->MapPointUpdate_Edit();
        miniMapPath = groupWorkMap->CurrentPath();
    }
    MiniMapPosSetting& setting = MiniMapPosSetting::Instance();
    // The settings take the path before the file is written. If the write fails, the edit still
    // holds for this run and goes out with the next save that succeeds.
    setting.SetData(PointCount(), PathId(), miniMapPath);
    const engine::FileWriteResult written =
        engine::TextFile::WriteText(PathFile(), engine::JsonText::Write(setting));
    if (!written) {
        engine::Log::Warning("The mini-map paths were not written: " + written.error);
        Info("MiniMap_NotWritten");
        return;
    }
    Info("MiniMap_Saved");
}

void Main_MiniMapPointEditTool::AutoReSetPos() {
    if (!groupWorkMap)
        return;
    // Replaces the shown path only; the stored one stays until SavePath.
    groupWorkMap->AutoPointPosSet_Edit(PointCount());
}

void Main_MiniMapPointEditTool::AutoSetPos() {
    if (groupWorkMap)
        groupWorkMap->AutoPointPosSet_X_Edit();
}

void Main_MiniMapPointEditTool::MapPointUpdate() {
    if (groupWorkMap)
        groupWorkMap->MapPointUpdate_Edit();
}

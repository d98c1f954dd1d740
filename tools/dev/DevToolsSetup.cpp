/*
 * Hooks the development tools into the game: Register registers the scenes and popup templates and
 * hands service objects to the settings screen and the debug tool. The developer popup is reached
 * only through the interface object given to the settings screen.
 */
#include "tools/dev/DevToolsSetup.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "tools/dev/debugtool/DeveloperToolServices.h"
#include "tools/dev/debugtool/IslandBaseTests.h"
#include "tools/dev/debugtool/PopupUI_DebugTool.h"
#include "tools/dev/debugtool/StoryDialogueTests.h"
#include "tools/dev/loctest/PopupUI_Test.h"
#include "tools/dev/minimap/MiniMapAidScene.h"
#include "tools/dev/patterntest/PatternTestScene.h"
#include "ui/station/UIStation.h"

namespace {

// Opens the debug popup on request; it keeps no state, so one shared instance serves every call.
class DeveloperToolPopup final : public IDeveloperToolPopup {
public:
    void Open(std::function<void()> closed) override {
        UIStation& station = UIStation::Instance();
        // The popup call is awaited in a task tied to the station's lifetime, and Open returns
        // without waiting for the popup to close.
        engine::RunOwned(station.GetGameObject().Lifetime(),
                         [closed = std::move(closed)]() -> engine::Task<void> {
                             // A null popup means none was opened, so closed is called at once;
                             // otherwise the caller would wait for a notice that never comes.
                             PopupUI_DebugTool* popup =
                                 co_await UIStation::Instance().CallPopup<PopupUI_DebugTool>();
                             if (popup != nullptr)
                                 popup->Show(closed);
                             else if (closed)
                                 closed();
                         })
            .Forget();
    }
};

}  // namespace

void DevToolsSetup::Register() {
    YuxMusicGameEditor::PatternTestScene::Register();
    MiniMapAidScene::Register();
    PopupUI_DebugTool::RegisterTemplate();
    PopupUI_Test::RegisterTemplate();
    SettingsScreenServices::SetDeveloperTool(std::make_shared<DeveloperToolPopup>());
    DeveloperToolServices::SetIslandTests(std::make_shared<IslandBaseTests>());
    DeveloperToolServices::SetStoryTests(std::make_shared<StoryDialogueTests>());
}

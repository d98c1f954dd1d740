#include "app/GameSetup.h"

#include "anim/AnimSetup.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/remote/AnnouncementManager.h"
#include "data/remote/DesktopHttpClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Resources.h"
#include "rhythm/RhythmSetup.h"
#include "ui/UiSetup.h"
#include "widgets/WidgetsSetup.h"

namespace brim {

std::optional<std::string> GameSetup::Register(const AppOptions& options) {
    engine::Resources::SetRoot(options.contentDirectory);

    // Pointer events for every scene.
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    engine::SceneManager::DontDestroyOnLoad(events);

    // The animation toolkit first: the core's persistent objects already carry its components.
    AnimSetup::Register();
    std::string firstScene = CoreSetup::Register();
    DataSetup::Register();
    // Headless runs (tests, CI) stay offline.
    if (!options.headless)
        AnnouncementManager::SetHttpClient(std::make_shared<DesktopHttpClient>());
    UiSetup::Register();
    WidgetsSetup::Register();
    RhythmSetup::Register();
    return firstScene;
}

std::unique_ptr<engine::ui::UiRenderer> GameSetup::CreateUiRenderer() {
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    if (device == nullptr)
        return nullptr;  // headless: nothing to draw into
    auto renderer = std::make_unique<engine::ui::UiRenderer>(*device);
    renderer->AttachAfterWorld();
    return renderer;
}

}  // namespace brim

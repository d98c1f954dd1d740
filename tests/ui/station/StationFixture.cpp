/*
 * Registers the UI templates that the station tests request by type or name, then builds the UI
 * root. A template pairs a category and a type name with a lambda that fills a fresh root object,
 * so leaving out a component or child yields a broken template on purpose. SetUp registers them
 * all before BuildRoot steps the root's first frame.
 */
#include "tests/ui/station/StationFixture.h"

#include "engine/tasks/Awaitables.h"
#include "engine/ui/CanvasGroup.h"

engine::Task<void> PopupUI_StationSlow::Init(UIStation& station) {
    // The base runs first, so inits is already raised while the frame below is pending.
    co_await TestPopup::Init(station);
    co_await engine::NextFrame();
}

void MainUI_StationView::InitSet() {
    if (engine::GameObject* content = GetGameObject().FindChild("Content"))
        SetContentRoot(content->GetComponent<engine::ui::CanvasGroup>());
}

namespace {

template <typename T>
void RegisterPopup(bool withComponent = true, bool withGroup = true) {
    // The flags are captured by value because the lambda can run after this function has returned.
    engine::Templates::RegisterUI("PopupUI", TypeFullName<T>(),
                                  [withComponent, withGroup](engine::GameObject& root) {
                                      if (withComponent)
                                          root.AddComponent<T>();
                                      if (withGroup)
                                          engine::GameObject::CreateUI("PopupGroup", &root);
                                  });
}

template <typename T>
void RegisterScreen() {
    engine::Templates::RegisterUI("MainUI", TypeFullName<T>(), [](engine::GameObject& root) {
        root.AddComponent<T>();
        // A scale other than one lets a test see that the station resets it.
        root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        engine::GameObject& content = engine::GameObject::CreateUI("Content", &root);
        content.AddComponent<engine::ui::CanvasGroup>();
    });
}

}  // namespace

void StationFixture::SetUp() {
    SettingsTestFixture::SetUp();
    RegisterPopup<PopupUI_StationA>();
    RegisterPopup<PopupUI_StationB>();
    RegisterPopup<PopupUI_StationC>();
    RegisterPopup<PopupUI_StationSlow>();
    RegisterPopup<PopupUI_StationBare>(false, true);
    RegisterPopup<PopupUI_StationNoGroup>(true, false);
    RegisterScreen<MainUI_StationScreen>();
    RegisterScreen<MainUI_StationOther>();
    RegisterScreen<MainUI_StationView>();
    BuildRoot();
}

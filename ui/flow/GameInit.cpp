/*
 * Drives the loading screen from data initialisation to the title scene. Awake starts the
 * initialisation; Start either reports a failed start-up or runs the preload, whose callbacks feed
 * the status text and progress bar. When the preload ends, the layouts start loading and the
 * screen fades out before the scene changes. Callbacks handed to the preload hold an ObjRef, so
 * they do nothing once this object is gone.
 */
#include "ui/flow/GameInit.h"

#include <locale>
#include <memory>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/services/CoreServices.h"
#include "core/settings/BaseSetting.h"
#include "core/startup/GameInitSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "ui/services/UiServices.h"

GameInit::GameInit(GameInitReferences references) : references_(std::move(references)) {}

bool GameInit::UsesClassicNumberFormat() {
    // A default-constructed std::locale is a copy of the current global locale.
    return std::locale() == std::locale::classic();
}

void GameInit::Awake() {
    if (engine::ui::Slider* slider = references_.SlideLoading.Get()) {
        slider->SetMaxValue(1.0f);
        // Set without notifying, as this is the starting position and not progress.
        slider->SetValueWithoutNotify(0.0f);
    }
    if (engine::ui::Text* version = references_.TextVer.Get())
        version->SetText(BaseSetting::Instance().VerString());
    // Texts format numbers with '.' whatever the device language: the game never installs a
    // global locale, so the classic one must be in place.
    if (!UsesClassicNumberFormat()) {
        engine::Log::Warning("GameInit: a global locale is installed; the classic one is put back");
        // This reaches only streams created from now on; existing ones keep the locale they were
        // built with.
        std::locale::global(std::locale::classic());
    }
    GameInitSystem::DataInitialize().Forget();
}

void GameInit::Start() {
    if (GameInitSystem::StartupFailed()) {
        ShowStartupFailure();
        // Leaving here means neither the retry handler nor the preload is started, so PreloadEnd
        // is not reached from this path.
        return;
    }
    // Must be in place before RunPreload, so that a group failing early already finds the handler.
    GameInitSystem::PreloadFailedAction = &GameInit::AskRetry;
    engine::ObjRef<GameInit> self(this);
    GameInitSystem::RunPreload(
        [self] {
            if (GameInit* init = self.Get())
                init->PreloadEnd();
        },
        [self](const std::string& text) {
            if (GameInit* init = self.Get())
                init->SetStatusText(text);
        },
        [self](float rate) {
            if (GameInit* init = self.Get())
                init->SetProgress(rate);
        });
}

void GameInit::Update() {
    const long long frame = engine::Time::FrameCount();
    if (frame % SpinnerFrames != 0)
        return;
    if (engine::RectTransform* spinner = references_.RectTransformLoading.Get()) {
        const engine::Vector3 angles = spinner->LocalEulerAngles();
        // The angle comes from the frame number rather than from adding steps, so it cannot drift.
        // Frame 5 gives -45 degrees, frame 10 gives -90, and a full turn takes 40 frames in eight
        // jumps.
        spinner->SetLocalEulerAngles({angles.x, angles.y, static_cast<float>(frame) * SpinnerStepDegrees});
    }
}

void GameInit::OnDestroy() {
    using Handler = engine::Task<bool> (*)(eBundle, const std::string&);
    // target returns null when the action is empty or holds another type, so Handler must match
    // AskRetry's signature exactly. Only our own handler is removed; one installed by somebody
    // else stays.
    const Handler* installed = GameInitSystem::PreloadFailedAction.target<Handler>();
    if (installed != nullptr && *installed == &GameInit::AskRetry)
        GameInitSystem::PreloadFailedAction = nullptr;
}

void GameInit::SetProgress(float rate) {
    engine::ui::Slider* slider = references_.SlideLoading.Get();
    if (slider == nullptr)
        return;
    engine::ObjRef<engine::ui::Slider> target(slider);
    // Ends the previous progress tween first, or two tweens would pull the bar to different
    // values. Kill finds it through the SetTarget below.
    engine::Tweens::Kill(slider);
    engine::Tween::To([target] { return target ? target->Value() : 0.0f; },
                      [target](float value) {
                          if (engine::ui::Slider* bar = target.Get())
                              bar->SetValue(value);
                      },
                      rate, ProgressTweenTime)
        .SetTarget(slider);
}

void GameInit::SetStatusText(const std::string& text) {
    if (engine::ui::Text* label = references_.TextLoadState.Get())
        label->SetText(text);
}

void GameInit::ShowStartupFailure() {
    // Failures other than Settings are reported with the tables text.
    const char* key = GameInitSystem::Failure() == GameInitSystem::StartupFailure::Settings
                          ? SettingsFailedKey
                          : TablesFailedKey;
    engine::Log::Error(std::string("GameInit: the game cannot start (") + key + "); the player is told");
    SetStatusText(LocalizationManager::GetTranslation(LocalizationTable::UI, key));
    UiServices::Messages()->Notice("UI", key, [] { engine::Platform::Quit(); });
}

void GameInit::PreloadEnd() {
    LoadData();
    MoveToMainTitle();
}

void GameInit::LoadData() {
    // Not awaited and not bound to this object's lifetime, so the move to the title does not wait
    // for the layouts.
    LoadLayouts(CoreServices::MapDataSystem()).Forget();
}

// The pointer is taken by value so that the coroutine itself keeps the map system alive across the
// wait.
engine::Task<void> GameInit::LoadLayouts(std::shared_ptr<IMapDataSystem> maps) {
    co_await maps->InitMapData();
    // A save loaded before the layouts holds islands without their first records.
    CoreServices::SaveDataSystem()->SeedIslandsFromLayouts();
}

void GameInit::MoveToMainTitle() {
    // Bound to this object's lifetime because the task uses this.
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        if (engine::ui::CanvasGroup* root = references_.Root.Get())
            engine::ui::UiTweens::FadeTo(*root, 0.0f, FadeTime);
        // Matches the fade: 500 ms for FadeTime's 0.5 s. Lengthening only the fade would cut it
        // off at the scene change.
        co_await engine::Delay(TitleWaitMilliseconds);
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Title);
    }).Forget();
}

engine::Task<bool> GameInit::AskRetry(eBundle bundle, const std::string& error) {
    engine::Log::Warning("GameInit: " + std::string(BundleName(bundle)) + " did not load (" + error +
                         "); the player is asked to try again");
    // Shared by this coroutine and the message's callback, as either may be the last to need it.
    // The error text is a reference and is therefore used before the wait.
    auto closed = std::make_shared<engine::TaskCompletionSource<>>();
    UiServices::Messages()->Notice("UI", PreloadFailedKey, [closed] { closed->SetResult(); });
    co_await closed->Task();
    // There is no way to decline: closing the message means another try.
    co_return true;
}

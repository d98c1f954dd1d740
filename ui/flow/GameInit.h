#pragma once

#include <memory>
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class IMapDataSystem;

// The scene objects of the loading screen (set by the scene's builder).
struct GameInitReferences {
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    engine::ObjRef<engine::RectTransform> RectTransformLoading;
    engine::ObjRef<engine::ui::Text> TextLoadState;
    engine::ObjRef<engine::ui::Slider> SlideLoading;
    engine::ObjRef<engine::ui::Text> TextVer;
};

// The loading screen the application opens with: starts the start-up sequence, shows the preload
// progress and, when the preload has ended, starts loading the island layouts and fades to the title.
// When the start-up stopped short it shows why, both on the screen and in a message, and goes no
// further.
class GameInit : public engine::Behaviour {
public:
    static constexpr int SpinnerFrames = 5;
    static constexpr float SpinnerStepDegrees = -9.0f;
    static constexpr float ProgressTweenTime = 0.1f;
    static constexpr float FadeTime = 0.5f;
    static constexpr double TitleWaitMilliseconds = 500.0;
    // The body of the message offered when a preload group failed (string table UI).
    static constexpr const char* PreloadFailedKey = "PreloadFailed";
    // The bodies of the message shown instead of the title when the start-up stopped short; closing
    // it quits.
    static constexpr const char* SettingsFailedKey = "StartupSettingsFailed";
    static constexpr const char* TablesFailedKey = "StartupTablesFailed";

    explicit GameInit(GameInitReferences references);

    const GameInitReferences& References() const { return references_; }

    // The completion of the preload.
    void PreloadEnd();
    // Fire and forget: the island layouts, once per run.
    static void LoadData();
    // Fire and forget: the fade to the title scene.
    void MoveToMainTitle();

    // Whether number formatting follows the classic ("C") locale, as every text of the game expects.
    static bool UsesClassicNumberFormat();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetProgress(float rate);
    void SetStatusText(const std::string& text);
    void ShowStartupFailure();
    // Shows the failure and answers, once the player closed the message, that the group is tried again.
    static engine::Task<bool> AskRetry(eBundle bundle, const std::string& error);
    static engine::Task<void> LoadLayouts(std::shared_ptr<IMapDataSystem> maps);

    GameInitReferences references_;
};

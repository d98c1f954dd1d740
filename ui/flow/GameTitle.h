#pragma once

#include <string>

#include "core/base/IStateObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/flow/TitleStateContext.h"
#include "ui/flow/eTitleState.h"

// The scene objects the title component works on (set by the scene's builder).
struct GameTitleReferences {
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    engine::ObjRef<engine::GameObject> logo;
    engine::ObjRef<engine::GameObject> tapTarget;
    engine::ObjRef<engine::GameObject> startHint;
    engine::ObjRef<engine::ui::Text> TextWaitInfo;
    engine::ObjRef<engine::ui::CanvasGroup> GroupWaitInfo;
};

// The title scene: the title animation and the version gate, the wait for the start-up sign-in,
// the tap, the network check, the sign-in popup and the fade to the lobby, one state per phase.
class GameTitle : public engine::Behaviour, public IStateObject {
public:
    static constexpr int WaitInfoFrames = 30;
    static constexpr float WaitInfoFadeTime = 0.5f;
    // Shown until the translation arrives at start.
    static constexpr const char* InitialWaitInfo = "連線中";

    explicit GameTitle(GameTitleReferences references);

    const GameTitleReferences& References() const { return references_; }
    engine::ui::CanvasGroup* Root() const { return references_.Root.Get(); }

    // The phase copied from the context once per frame.
    eTitleState State() const { return state; }
    TitleStateContext& Context() { return titleStateContext_; }

    // Values 1 to 4 start a fresh state of that phase; any other value does nothing.
    void SetState(eTitleState value);
    // The tap on the title picture.
    void ClickPic(engine::GameObject& tapped);
    void SetWaitInfo(const std::string& text) { WaitInfo = text; }
    void TextWaitInfoShow();
    void TextWaitInfoClose();

    void ShowLogo(bool show);
    void ShowStartHint(bool show);

    bool ShowWaitInfo = false;
    std::string WaitInfo = InitialWaitInfo;

    // The wait text for a frame count that is a multiple of WaitInfoFrames.
    static std::string WaitInfoText(const std::string& waitInfo, long long frameCount);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    GameTitleReferences references_;
    TitleStateContext titleStateContext_;
    eTitleState state = eTitleState::None;
};

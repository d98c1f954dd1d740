/*
 * Builds and drives the pause panel: a character picture beside a frame with resume, retry and
 * quit buttons. Build creates the objects and wires the references, Init hides the panel and loads
 * the picture, Play shows it, and Out sends the parts away one after another before hiding it.
 * Button clicks pass through the On methods to callbacks that the owner supplies, and a click does
 * not close the panel by itself.
 */
#include "rhythm/UIPauseOptionObj.h"

#include "core/assets/AtlasStation.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "rhythm/NoteArt.h"
#include "ui/flow/FlowLayout.h"
#include "ui/layout/LocalizedText.h"

namespace {

const engine::Color Backing{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color PanelColor{0.10f, 0.14f, 0.26f, 0.95f};
const engine::Color ButtonColor{0.95f, 0.95f, 0.98f, 1.0f};
const engine::Color ButtonText{0.10f, 0.16f, 0.30f, 1.0f};
const engine::Color LockedGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color TitleColor{1.0f, 0.86f, 0.35f, 1.0f};

UIShowAnimation& Animated(engine::GameObject& object, float delay) {
    object.AddComponent<engine::ui::CanvasGroup>();
    UIShowAnimation& animation = object.AddComponent<UIShowAnimation>();
    animation.Delay = delay;
    return animation;
}

}  // namespace

// Connects just the buttons assigned by now, so the references have to be set before this runs.
// The callbacks are looked up at click time, so the owner may set or replace them later.
void UIPauseOptionObj::Awake() {
    if (ResumeButton)
        resumeClick_ = ResumeButton->OnClick().Connect([this] { OnResume(); });
    if (RetryButton)
        retryClick_ = RetryButton->OnClick().Connect([this] { OnRetry(); });
    if (QuitButton)
        quitClick_ = QuitButton->OnClick().Connect([this] { OnQuit(); });
}

void UIPauseOptionObj::Init(int CharID) {
    GetGameObject().SetActive(false);
    // Without an ImageCharacter nothing is loaded and the fallback stays as it was.
    if (!ImageCharacter)
        return;
    ImageCharacter->GetGameObject().SetActive(false);
    if (ImageFallback)
        ImageFallback->GetGameObject().SetActive(true);
    // Numbers each load so that a late picture cannot replace a newer one. If Init for one
    // character takes number 1 and Init for another takes 2, the first picture finds 1 != 2 on
    // arrival and is dropped.
    const unsigned request = ++pictureRequest_;
    engine::RunOwned(Lifetime(), [this, CharID, request]() -> engine::Task<> {
        SpritePtr picture = co_await AtlasStation::GetCharacterAtlas(CharID);
        // The image is tested again because it may have gone during the wait. On this exit the
        // fallback stays visible.
        if (picture == nullptr || request != pictureRequest_ || !ImageCharacter)
            co_return;
        ImageCharacter->SetSprite(picture);
        ImageCharacter->GetGameObject().SetActive(true);
        if (ImageFallback)
            ImageFallback->GetGameObject().SetActive(false);
    }).Forget();
}

void UIPauseOptionObj::Play() {
    GetGameObject().SetActive(true);
}

void UIPauseOptionObj::Out() {
    if (!GetGameObject().ActiveSelf())
        return;
    engine::Routines::Start({Lifetime(), this}, [this] { return HideAction(); });
}

// Plays the exits in steps: character and resume together, then retry, then quit, then the root
// that holds them all. A missing animation is skipped but its wait is kept, so the timing stays
// the same.
engine::Task<> UIPauseOptionObj::HideAction() {
    if (AnimationCharacter)
        AnimationCharacter->PlayBackward();
    if (AnimationResume)
        AnimationResume->PlayBackward();
    co_await engine::Delay(StepMilliseconds);
    if (AnimationRetry)
        AnimationRetry->PlayBackward();
    co_await engine::Delay(StepMilliseconds);
    if (AnimationQuit)
        AnimationQuit->PlayBackward();
    co_await engine::Delay(StepMilliseconds);
    if (Root)
        Root->PlayBackward();
    co_await engine::Delay(RootMilliseconds);
    // Has to come last: deactivating the object sooner would cut the exits short.
    GetGameObject().SetActive(false);
}

void UIPauseOptionObj::OnResume() {
    if (ResumeBtnEvent)
        ResumeBtnEvent();
}

void UIPauseOptionObj::OnQuit() {
    if (QuitBtnEvent)
        QuitBtnEvent();
}

void UIPauseOptionObj::OnRetry() {
    // The lock takes effect here. LockRetrySet changes the flag and the look, while the button
    // itself stays connected.
    if (isLockRetry)
        return;
    if (RetryBtnEvent)
        RetryBtnEvent();
}

// Writes both looks on each call, so unlocking restores full text alpha and a white background
// tint.
void UIPauseOptionObj::LockRetrySet(bool isLock) {
    isLockRetry = isLock;
    if (RetryText)
        RetryText->SetAlpha(isLock ? LockedTextAlpha : 1.0f);
    if (RetryBg)
        RetryBg->SetColor(isLock ? LockedGrey : engine::Color::White());
}

UIPauseOptionObj& UIPauseOptionObj::Build(engine::GameObject& parent) {
    engine::GameObject& root = FlowLayout::Stretched("UI_PauseOption", parent);
    // Hangs on the root beside the animated panel, not inside it, so the panel's scale does not
    // carry over to the backing.
    engine::ui::Image& backing = FlowLayout::FullScreenPanel("Backing", root, Backing);
    backing.SetRaycastTarget(true);  // the play field takes no taps under the panel
    engine::GameObject& panel = FlowLayout::Node("Root", root, {0, 0}, {1920, 1080});
    UIShowAnimation& rootAnimation = Animated(panel, 0.0f);
    rootAnimation.FromScale = {1.0f, 1.0f, 1.0f};

    engine::ui::Image& frame = FlowLayout::Panel("Frame", panel, {200, 0}, {820, 640}, PanelColor);
    NoteArt::Dress(frame, "StagePauseFrame", {64, 64, 64, 64});
    engine::ui::Image& trim =
        FlowLayout::Panel("TitleTrim", frame.GetGameObject(), {0, 250}, {700, 90}, engine::Color{0, 0, 0, 0});
    NoteArt::Dress(trim, "StagePauseTitle");
    LocalizedText::Attach(
        FlowLayout::Label("Title", frame.GetGameObject(), {0, 250}, {700, 90}, "", 64, TitleColor),
        "MainGame", "Pause");

    engine::GameObject& character = FlowLayout::Node("Character", panel, {-560, -40}, {560, 900});
    UIShowAnimation& characterAnimation = Animated(character, 0.05f);
    // The stand-in cover shows until the character's picture arrives; the frame lies over both.
    engine::ui::Image& fallback =
        FlowLayout::Panel("ImageFallback", character, {0, 0}, {560, 900}, engine::Color{0, 0, 0, 0});
    NoteArt::Dress(fallback, "StagePictureFallback");
    engine::ui::Image& picture =
        FlowLayout::Panel("ImageCharacter", character, {0, 0}, {560, 900}, engine::Color::White());
    // The character stands in the frame at its own proportions.
    picture.SetPreserveAspect(true);
    // Measures 52 units more than the picture each way, so the border reaches 26 past each edge.
    engine::ui::Image& pictureFrame =
        FlowLayout::Panel("PictureFrame", character, {0, 0}, {612, 952}, engine::Color{0, 0, 0, 0});
    NoteArt::Dress(pictureFrame, "StagePictureFrame", {44, 44, 44, 44});

    // Builds one button row inside the frame and returns pointers to the parts wired up below. The
    // game objects own those parts, so the pointers are just for use within Build.
    auto button = [&frame](const char* name, float y, const char* key, const char* icon, float delay) {
        engine::GameObject& holder = FlowLayout::Node(name, frame.GetGameObject(), {0, y}, {560, 110});
        UIShowAnimation& animation = Animated(holder, delay);
        engine::ui::Image& background = FlowLayout::Panel("Bg", holder, {0, 0}, {560, 110}, ButtonColor);
        NoteArt::Dress(background, "StageButtonPlate", {44, 40, 44, 40});
        background.SetRaycastTarget(true);
        engine::ui::Button& pressed = background.GetGameObject().AddComponent<engine::ui::Button>();
        engine::ui::Image& mark =
            FlowLayout::Panel("Icon", holder, {-196, 0}, {84, 84}, engine::Color{0, 0, 0, 0});
        NoteArt::Dress(mark, icon);
        engine::ui::Text& label = FlowLayout::Label("Text", holder, {30, 0}, {440, 110}, "", 54, ButtonText);
        LocalizedText::Attach(label, "MainGame", key);
        struct Parts {
            UIShowAnimation* animation;
            engine::ui::Image* background;
            engine::ui::Button* button;
            engine::ui::Text* label;
        };
        return Parts{&animation, &background, &pressed, &label};
    };
    // Rows 110 high stand 140 apart, which leaves 30 between them; the lowest ends at -245, above
    // the frame's bottom edge at -320. The delays rise by 0.05 from the character's 0.05 to 0.20
    // for Quit, so the parts enter from the character down to the last button.
    auto resume = button("Resume", 90, "Resume", "StageIconResume", 0.10f);
    auto retry = button("Retry", -50, "Retry", "StageIconRetry", 0.15f);
    auto quit = button("Quit", -190, "Quit", "StageIconQuit", 0.20f);

    root.SetActive(false);
    UIPauseOptionObj& pause = root.AddComponent<UIPauseOptionObj>();
    pause.Root = rootAnimation;
    pause.AnimationCharacter = characterAnimation;
    pause.AnimationResume = *resume.animation;
    pause.AnimationRetry = *retry.animation;
    pause.AnimationQuit = *quit.animation;
    pause.ImageCharacter = picture;
    pause.ImageFallback = fallback;
    pause.RetryText = *retry.label;
    pause.RetryBg = *retry.background;
    pause.ResumeButton = *resume.button;
    pause.RetryButton = *retry.button;
    pause.QuitButton = *quit.button;
    return pause;
}

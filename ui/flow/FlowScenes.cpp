/*
 * Builds the flow's scenes in code and registers a builder for each scene name with GameScenes.
 * The loading and title screens are laid out with FlowLayout, and their objects are then gathered
 * in a references struct handed to the GameInit or GameTitle component that drives them. The lobby
 * and song scenes get just an object with their component. Within a screen the order of creation
 * matters, since later siblings are drawn over earlier ones.
 */
#include "ui/flow/FlowScenes.h"

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/assets/sFileExtension.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "ui/flow/FlowLayout.h"
#include "ui/flow/GameInit.h"
#include "ui/flow/GameTitle.h"
#include "ui/flow/MainLobby.h"
#include "ui/flow/Main_Com.h"
#include "ui/station/UiRoot.h"

namespace {

constexpr const char* GameName = "Brim";

const engine::Color LoadingBackground{0.07f, 0.09f, 0.16f, 1.0f};
const engine::Color TitleArtColor{0.11f, 0.52f, 0.60f, 1.0f};
const engine::Color SpinnerColor{0.98f, 0.62f, 0.18f, 1.0f};
const engine::Color TrackColor{0.25f, 0.27f, 0.33f, 1.0f};
const engine::Color FillColor{0.30f, 0.75f, 0.95f, 1.0f};
const engine::Color SoftWhite{0.92f, 0.94f, 0.97f, 1.0f};
const engine::Color TitleSky{0.16f, 0.38f, 0.66f, 1.0f};
const engine::Color TitleSea{0.05f, 0.24f, 0.45f, 1.0f};
const engine::Color TitleSand{0.96f, 0.80f, 0.45f, 1.0f};
const engine::Color LogoPlate{0.99f, 0.97f, 0.90f, 1.0f};
const engine::Color LogoText{0.10f, 0.20f, 0.36f, 1.0f};
const engine::Color WaitBacking{0.0f, 0.0f, 0.0f, 0.55f};

// Puts the picture on the panel once it has loaded (the panel keeps its colour until then, and when the
// picture is missing).
void ShowPicture(engine::ui::Image& panel, eBundle bundle, std::string name, std::string extension) {
    // The load may end after the panel is gone, so the task keeps an ObjRef and tests it after the
    // wait instead of holding a plain reference.
    engine::ObjRef<engine::ui::Image> target = &panel;
    engine::RunOwned(
        panel.GetGameObject().Lifetime(),
        [target, bundle, name = std::move(name), extension = std::move(extension)]() -> engine::Task<void> {
            auto load = ResourceStation::LoadAsset<engine::Sprite>(bundle, name, extension);
            std::shared_ptr<const engine::Sprite> picture = co_await load;
            if (picture && target) {
                target->SetSprite(std::move(picture));
                // White replaces the placeholder colour, which would otherwise go on tinting the
                // picture.
                target->SetColor(engine::Color::White());
            }
        })
        .Forget();
}

}  // namespace

void FlowScenes::Register() {
    GameScenes::AddBuilder(GameScenes::FirstScene, [] { BuildGameInitScene(); });
    GameScenes::AddBuilder("Title", [] { BuildTitleScene(); });
    GameScenes::AddBuilder("MainLobby", [] { BuildMainLobbyScene(); });
    GameScenes::AddBuilder("Song", [] { BuildSongScene(); });
    // Result shares the song scene's builder, so a change to BuildSongScene affects both scenes.
    GameScenes::AddBuilder("Result", [] { BuildSongScene(); });
}

GameInit& FlowScenes::BuildGameInitScene() {
    // The UI root is added here and not in BuildLoadingScreen, so the loading screen can also be
    // built without it.
    UiRoot::Build();
    return BuildLoadingScreen();
}

GameInit& FlowScenes::BuildLoadingScreen() {
    engine::GameObject& canvas = FlowLayout::Canvas("LoadingCanvas");
    auto& root = canvas.AddComponent<engine::ui::CanvasGroup>();
    FlowLayout::FullScreenPanel("Background", canvas, LoadingBackground);

    engine::ui::Image& art = FlowLayout::Panel("TitleArt", canvas, {0, 200}, {960, 280}, TitleArtColor);
    FlowLayout::Label("GameName", art.GetGameObject(), {0, 0}, {960, 280}, GameName, 150, SoftWhite);

    engine::ui::Image& spinner = FlowLayout::Panel("Spinner", canvas, {0, -90}, {96, 96}, SpinnerColor);
    // The mark sits 30 above the centre of the 96-unit square, within its half size of 48. It
    // makes the turning visible, as a plain square looks the same after each quarter turn.
    FlowLayout::Panel("SpinnerMark", spinner.GetGameObject(), {0, 30}, {24, 24}, LoadingBackground);

    engine::ui::Image& track = FlowLayout::Panel("Progress", canvas, {0, -230}, {1200, 28}, TrackColor);
    // Created with no size of its own; the slider gets it below as its fill rect.
    engine::ui::Image& fill = FlowLayout::Panel("Fill", track.GetGameObject(), {0, 0}, {0, 0}, FillColor);
    auto& slider = track.GetGameObject().AddComponent<engine::ui::Slider>();
    // The track takes no pointer (its image is no raycast target), so the player cannot drag it.
    slider.SetFillRect(&fill.GetRectTransform());

    engine::ui::Text& status =
        FlowLayout::Label("LoadState", canvas, {0, -300}, {1400, 60}, "", 34, SoftWhite);
    // Centre 700 and width 480 put the right edge at 940, 20 units inside the 960 edge of the
    // reference canvas; the right alignment keeps the text there whatever its length.
    engine::ui::Text& version = FlowLayout::Label("Version", canvas, {700, -500}, {480, 50}, "", 28,
                                                  SoftWhite, engine::TextAnchor::MiddleRight);
    version.SetRichText(true);

    GameInitReferences references;
    references.Root = root;
    references.RectTransformLoading = spinner.GetGameObject().GetRectTransform();
    references.TextLoadState = status;
    references.SlideLoading = slider;
    references.TextVer = version;
    // Added last because the constructor takes the references as they are now; anything set in the
    // struct afterwards would not reach the component.
    return canvas.AddComponent<GameInit>(references);
}

GameTitle& FlowScenes::BuildTitleScene() {
    engine::GameObject& canvas = FlowLayout::Canvas("TitleCanvas");
    auto& root = canvas.AddComponent<engine::ui::CanvasGroup>();

    // The picture is the tap target: the whole screen, drawn first.
    engine::ui::Image& picture = FlowLayout::FullScreenPanel("TitlePicture", canvas, TitleSky);
    // FlowLayout turns raycasts off, so this has to be switched on again. The panels and labels
    // above it stay off and let a tap on the logo or the sea through to the picture.
    picture.SetRaycastTarget(true);
    // Reaches from -540, the bottom edge of the reference canvas, up to -120. The island's foot at
    // -235 therefore overlaps it by 115 units, and the island must be created after the sea to
    // show in front.
    FlowLayout::Panel("Sea", canvas, {0, -330}, {1920, 420}, TitleSea);
    // The isle with its palms, rising from the sea into the sky.
    engine::ui::Image& island = FlowLayout::Panel("Island", canvas, {0, -155}, {720, 160}, TitleSand);
    // Until the load succeeds the sand-coloured panel stands in for the isle.
    ShowPicture(island, eBundle::BgAtlas, "TitleIsland", sFileExtension::Sprite_PNG);

    engine::ui::Image& logo = FlowLayout::Panel("Logo", canvas, {0, 220}, {1000, 300}, LogoPlate);
    FlowLayout::Label("LogoText", logo.GetGameObject(), {0, 0}, {1000, 300}, GameName, 170, LogoText);

    engine::ui::Text& hint = FlowLayout::Label(
        "StartHint", canvas, {0, -330}, {1000, 90},
        LocalizationManager::GetTranslation(LocalizationTable::UI, "TapToStart"), 60, SoftWhite);

    // Spans -480 to -400, just below the start hint, which ends at -375, so the two can show
    // together.
    engine::GameObject& waitGroup = FlowLayout::Node("GroupWaitInfo", canvas, {0, -440}, {1000, 80});
    auto& waitAlpha = waitGroup.AddComponent<engine::ui::CanvasGroup>();
    // The group lies over the tap target and must not swallow taps.
    waitAlpha.SetBlocksRaycasts(false);
    // Created before the text so that it stays behind it.
    FlowLayout::FullScreenPanel("WaitBacking", waitGroup, WaitBacking);
    engine::ui::Text& waitText =
        FlowLayout::Label("TextWaitInfo", waitGroup, {0, 0}, {1000, 80}, "", 38, SoftWhite);
    // GameTitle::WaitInfoText greys out dots with color tags, which would show as plain characters
    // without rich text.
    waitText.SetRichText(true);

    GameTitleReferences references;
    references.Root = root;
    // The plate is the label's parent, so hiding this object hides the logo text too.
    references.logo = logo.GetGameObject();
    references.tapTarget = picture.GetGameObject();
    references.startHint = hint.GetGameObject();
    references.TextWaitInfo = waitText;
    references.GroupWaitInfo = waitAlpha;
    return canvas.AddComponent<GameTitle>(references);
}

void FlowScenes::BuildMainLobbyScene() {
    engine::GameObject::Create("MainLobby").AddComponent<MainLobby>();
}

void FlowScenes::BuildSongScene() {
    engine::GameObject::Create("Main_Com").AddComponent<Main_Com>();
}

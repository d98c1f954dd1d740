// The song intro card's template on the 1920 × 1080 canvas: a framed card with the album on the left
// and the title, artist, chart designer and difficulty badge on the right.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/SongDifficultyBadge.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

// Registers a builder under the MainUI bundle and TemplateName. The lambda captures nothing and
// builds the whole card on the root it is handed, so no state is shared between the cards it
// builds.
void MainUI_SongInfo::RegisterTemplate() {
    using L = ScreenLayout;
    using engine::TextAnchor;
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            root.AddComponent<engine::ui::CanvasGroup>();
            L::Box(root, "ImageVeil", {0.0f, 0.0f}, {1920.0f, 1080.0f},
                   engine::Color{0.02f, 0.03f, 0.08f, 0.55f});
            engine::ui::Image& frame = L::Box(root, "ImageFrame", {0.0f, 0.0f}, {1100.0f, 560.0f}, L::Panel);
            SongScreenArt::Put(frame, SongScreenArt::CardFrame);
            engine::GameObject& card = frame.GetGameObject();
            // Positions are offsets from the parent's centre. In the 1100 wide card, whose left
            // edge is at -550, the album runs from -500 to -100, which leaves a margin of 50.
            engine::ui::Image& album =
                L::Box(card, "ImageMusicPicture", {-300.0f, 0.0f}, {400.0f, 400.0f}, L::PanelLight);
            // A label 600 wide centred on 230 runs from -70 to 530, so left-aligned text starts 30
            // to the right of the album. The labels below share that centre and width, which keeps
            // their left edges in one column.
            engine::ui::Text& name = L::Label(card, "TextSongName", {230.0f, 170.0f}, {600.0f, 80.0f}, 60,
                                              L::Title, TextAnchor::MiddleLeft);
            engine::ui::Text& artist = L::Label(card, "TextArtistName", {230.0f, 95.0f}, {600.0f, 50.0f}, 38,
                                                L::Body, TextAnchor::MiddleLeft);
            L::Caption(card, "TextDesignTitle", {230.0f, 20.0f}, {600.0f, 36.0f}, 26, "MainGame",
                       "LevelDesign", L::Dim, TextAnchor::MiddleLeft);
            engine::ui::Text& designer = L::Label(card, "TextLevelDesignName", {230.0f, -20.0f},
                                                  {600.0f, 44.0f}, 32, L::Body, TextAnchor::MiddleLeft);
            const SongDifficultyBadge::Parts badge = SongDifficultyBadge::Build(card, {40.0f, -150.0f});

            // The screen component goes on the root once the children exist, and its references
            // are then set one by one; another child the screen has to drive needs its own line
            // here.
            auto& screen = root.AddComponent<MainUI_SongInfo>();
            screen.ImageMusicPicture = album;
            screen.TextSongName = name;
            screen.TextArtistName = artist;
            screen.TextLevelDesignName = designer;
            screen.TextDifficulty = badge.name;
            screen.TextDifficultyNumber = badge.level;
            screen.TextPlus = badge.plus;
            screen.ImageDifficulty = badge.badge;
        });
}

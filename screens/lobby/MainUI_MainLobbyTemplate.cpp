// The lobby screen's template on the 1920 × 1080 canvas.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "ui/buttons/LockedTapHint.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

// Carries the parts of one tile from MainCard to the field wiring at the end of RegisterTemplate.
// The pointers own nothing; they point into the tree being built. MainCard always fills button and
// title, but tip stays null for a card made without a tip key.
struct Card {
    engine::ui::Button* button = nullptr;
    engine::ui::Text* title = nullptr;
    engine::GameObject* tip = nullptr;
};

// A large tile of the main row: its colour, its picture, its name and, for the locked kinds, a tip.
Card MainCard(engine::GameObject& parent, const char* name, float x, engine::Color color, const char* icon,
              const char* titleKey, const char* tipKey) {
    Card card;
    // The cards are 470 wide and their centres 520 apart, which leaves a gap of 50 between
    // neighbours. A width above 520 makes them overlap unless the x values passed by
    // RegisterTemplate move too.
    const engine::Vector2 size{470.0f, 560.0f};
    engine::ui::Button& button = L::Button(parent, name, {x, -40.0f}, size, color, "", "");
    engine::GameObject& object = button.GetGameObject();
    // The band is 200 high around -180, so it darkens the card from -80 down to its lower edge at
    // -280. The title (-195 to -105) and the tip (-260 to -200) both lie inside it.
    L::Box(object, "ImageShade", {0.0f, -180.0f}, {size.x, 200.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.22f});
    engine::ui::Image& picture =
        L::Box(object, "ImageIcon", {0.0f, 70.0f}, {300.0f, 300.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.3f});
    L::AtlasSprite(picture, ScreenArt::Atlas, icon);
    card.button = &button;
    card.title = &L::Caption(object, "TextTitle", {0.0f, -150.0f}, {440.0f, 90.0f}, 64, "UI", titleKey,
                             engine::Color::White());
    // A null tipKey skips the tip and the LockedTapHint together, so a card has both or neither.
    if (tipKey != nullptr) {
        engine::GameObject& tip = L::Node(object, "ObjectTip", {0.0f, -230.0f}, {440.0f, 60.0f});
        engine::ui::Image& lock = L::Box(tip, "ImageLock", {-180.0f, 0.0f}, {52.0f, 52.0f}, L::Title);
        L::AtlasSprite(lock, ScreenArt::Atlas, ScreenArt::IconLock);
        L::Caption(tip, "TextTip", {30.0f, 0.0f}, {360.0f, 60.0f}, 28, "UI", tipKey, L::Title,
                   TextAnchor::MiddleLeft);
        // The lock picture and the text are children of this node, so switching it on or off shows
        // or hides both at once. It starts off, and the card looks open until the tip is
        // activated.
        tip.SetActive(false);
        card.tip = &tip;
        // A tap on the locked card tells how it opens.
        object.AddComponent<LockedTapHint>();
    }
    return card;
}

}  // namespace

void MainUI_MainLobby::RegisterTemplate() {
    // The builder captures nothing and works only on the root it is given, so it does not depend
    // on anything local to this call.
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            // Each node below hangs under this group, directly or through a parent, so the alpha
            // of Content fades the bar, the cards, the selector and the strip together.
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& contentObject = content.GetGameObject();

            GroupAccountTop& top = WidgetTemplates::AccountTop(contentObject);

            // The button spans x 785 to 915 and y 225 to 355. The selector panel, 1560 wide around
            // 0, ends at x 780 and reaches up to y 280, so only 5 units separate them where their
            // heights overlap.
            engine::ui::Button& settings = L::Button(contentObject, "ButtonSettings", {850.0f, 290.0f},
                                                     {130.0f, 130.0f}, L::PanelLight, "", "");
            engine::ui::Image& gear = L::Box(settings.GetGameObject(), "ImageIcon", {0.0f, 0.0f},
                                             {104.0f, 104.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.3f});
            L::AtlasSprite(gear, ScreenArt::Atlas, ScreenArt::IconSettings);

            // The cards and the selector use the same area of the screen, so each has a
            // CanvasGroup of its own and can be faded without the other.
            engine::ui::CanvasGroup& mainButtons = L::Group(contentObject, "GroupMainButton");
            engine::GameObject& row = mainButtons.GetGameObject();
            const Card island = MainCard(row, "ButtonIsland", -520.0f, L::Island, ScreenArt::IconIsland,
                                         "Lobby_Island", "Lobby_IslandTip");
            // The null tip key makes this the card without a lock: its tip pointer stays null, and
            // the lobby has no tip or title field for it.
            const Card music =
                MainCard(row, "ButtonMusic", 0.0f, L::Music, ScreenArt::IconMusic, "Lobby_Music", nullptr);
            const Card shop = MainCard(row, "ButtonIAP", 520.0f, L::Shop, ScreenArt::IconShop, "Lobby_Shop",
                                       "Lobby_ShopTip");

            engine::ui::CanvasGroup& selector = L::Group(contentObject, "GroupSelectMap");
            engine::GameObject& selectorObject = selector.GetGameObject();
            // Narrower than the row of cards, so the settings button beside the top bar stays clear.
            L::Framed(selectorObject, "ImagePanel", {0.0f, -40.0f}, {1560.0f, 640.0f}, L::Panel);
            L::Caption(selectorObject, "TextTitle", {0.0f, 220.0f}, {900.0f, 80.0f}, 52, "UI",
                       "Lobby_SelectIsland", L::Title);
            // No cells are placed here; the lobby receives this node's RectTransform as the parent
            // to fill.
            engine::GameObject& cells =
                L::Node(selectorObject, "ContentSelectMap", {0.0f, -70.0f}, {1480.0f, 400.0f});
            auto& layout = cells.AddComponent<engine::ui::HorizontalLayoutGroup>();
            // The spacing counts against the 1480 width: three cells lose 2 × 60 = 120, which
            // leaves about 453 for each, and four cells leave 325.
            layout.SetSpacing(60.0f);
            layout.SetChildAlignment(TextAnchor::MiddleCenter);
            engine::ui::Button& back = L::Button(selectorObject, "ButtonSelectMapBack", {-650.0f, 220.0f},
                                                 {200.0f, 90.0f}, L::Cancel, "UI", "Back", 38);
            // The selector starts both clear and inactive. Opening it takes both steps, since
            // activating it alone leaves it invisible at alpha 0.
            selector.SetAlpha(0.0f);
            selectorObject.SetActive(false);

            // The strip covers x -930 to -150 and y -495 to -395, which leaves 75 units below the
            // cards, whose lower edge is at -320.
            engine::GameObject& announce =
                L::Node(contentObject, "GroupAnnounce", {-540.0f, -445.0f}, {780.0f, 100.0f});
            engine::ui::Button& announceButton =
                L::Button(announce, "ButtonAnnounce", {0.0f, 0.0f}, {780.0f, 100.0f}, L::Panel, "", "");
            engine::GameObject& strip = announceButton.GetGameObject();
            engine::ui::Image& bell = L::Box(strip, "ImageIcon", {-340.0f, 0.0f}, {76.0f, 76.0f}, L::Title);
            L::AtlasSprite(bell, ScreenArt::Atlas, ScreenArt::IconAnnounce);
            engine::ui::Text& announceText = L::Label(strip, "TextAnnounce", {-20.0f, 12.0f}, {540.0f, 56.0f},
                                                      34, L::Body, TextAnchor::MiddleLeft);
            engine::ui::Text& announcePage = L::Label(strip, "TextAnnouncePage", {-20.0f, -30.0f},
                                                      {540.0f, 36.0f}, 26, L::Title, TextAnchor::MiddleLeft);
            announce.SetActive(false);

            // The component sits on the root, above Content, and is added once the tree is
            // complete, so each reference below already has its object.
            auto& lobby = root.AddComponent<MainUI_MainLobby>();
            lobby.Content = content;
            lobby.groupAccountTop = top;
            lobby.ButtonSettings = settings;
            lobby.CanvasGroupMainButton = mainButtons;
            lobby.ButtonIsland = *island.button;
            // The tips are handed over as pointers because Card allows null there. The island and
            // shop cards both pass a tip key, so both are set.
            lobby.ObjectIslandTip = island.tip;
            lobby.TextIslandTitle = *island.title;
            lobby.ButtonIAP = *shop.button;
            lobby.ObjectIAPTip = shop.tip;
            lobby.TextIAPTitle = *shop.title;
            lobby.ButtonMusic = *music.button;
            lobby.CanvasGroupSelectMap = selector;
            lobby.RectTransformContentSelectMap = cells.GetRectTransform();
            lobby.ButtonSelectMapBack = back;
            lobby.GroupAnnounce = announce;
            lobby.TextAnnounce = announceText;
            lobby.TextAnnouncePage = announcePage;
            lobby.ButtonAnnounce = announceButton;
        });
}

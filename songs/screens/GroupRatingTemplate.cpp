// The rating panel's template: the player's picture on the left, the nick name and rating on the
// right, the change above the rating; the whole panel is its button.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/GroupRating.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

// Registers a builder under the ElementUI bundle name and TemplateName. The visible parts are
// children of the button's object, and the component is added last and given the ones it updates.
void GroupRating::RegisterTemplate() {
    using L = ScreenLayout;
    using engine::TextAnchor;
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& group = root.AddComponent<engine::ui::CanvasGroup>();
            engine::ui::Button& back =
                L::Button(root, "Button", {0.0f, 0.0f}, {520.0f, 160.0f}, L::Panel, "", "");
            if (auto* image = back.GetGameObject().GetComponent<engine::ui::Image>())
                SongScreenArt::Put(*image, SongScreenArt::ScorePanel);
            engine::GameObject& panel = back.GetGameObject();
            // Frame and picture share a centre; 128 against 120 leaves an edge of 4 on each side.
            L::Box(panel, "ImageHeadFrame", {-185.0f, 0.0f}, {128.0f, 128.0f}, L::Edge);
            // PanelLight fills the place until a picture has loaded and Show's callback turns the
            // tint white.
            engine::ui::Image& head =
                L::Box(panel, "ImagePlayerHead", {-185.0f, 0.0f}, {120.0f, 120.0f}, L::PanelLight);
            // Keeps a picture that is not square from being stretched to the 120 by 120 box.
            head.SetPreserveAspect(true);
            engine::ui::Text& name = L::Label(panel, "TextName", {70.0f, 40.0f}, {320.0f, 48.0f}, 32, L::Body,
                                              TextAnchor::MiddleLeft);
            // Doubles as a caption: Show writes Rating here in white, ShowAddAction the change in
            // AddColor.
            engine::ui::Text& add = L::Label(panel, "TextAddRating", {150.0f, -12.0f}, {160.0f, 36.0f}, 26,
                                             engine::Color::White(), TextAnchor::MiddleRight);
            engine::ui::Text& rating = L::Label(panel, "TextRating", {50.0f, -40.0f}, {280.0f, 64.0f}, 52,
                                                L::Title, TextAnchor::MiddleLeft);
            // RatingText wraps the decimals in a size tag, which plain text would show as
            // characters.
            rating.SetRichText(true);

            auto& component = root.AddComponent<GroupRating>();
            component.ImagePlayerHead = head;
            component.TextName = name;
            component.TextRating = rating;
            component.TextAddRating = add;
            component.button = back;
            component.Root = group;
        });
}

// The collection panel's template: the daily count out of 1000, the addition above it at the right;
// the whole panel is its button.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/GroupCollectRewards.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

// Registers, under the ElementUI bundle name and TemplateName, a builder that creates the panel
// below the given root and then hands the parts to the component. Title, count and addition are
// children of the button's object, so they belong to its background.
void GroupCollectRewards::RegisterTemplate() {
    using L = ScreenLayout;
    using engine::TextAnchor;
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& group = root.AddComponent<engine::ui::CanvasGroup>();
            engine::ui::Button& back =
                L::Button(root, "Button", {0.0f, 0.0f}, {440.0f, 130.0f}, L::Panel, "", "");
            if (auto* image = back.GetGameObject().GetComponent<engine::ui::Image>())
                SongScreenArt::Put(*image, SongScreenArt::ScorePanel);
            engine::GameObject& panel = back.GetGameObject();
            // Title and count share a left edge at -200: -60 minus half of 280, and -40 minus half
            // of 320.
            L::Caption(panel, "TextTitle", {-60.0f, 28.0f}, {280.0f, 40.0f}, 26, "MainGame", "DailyCollect",
                       L::Dim, TextAnchor::MiddleLeft);
            engine::ui::Text& daily = L::Label(panel, "TextDailyCollect", {-40.0f, -22.0f}, {320.0f, 56.0f},
                                               44, L::Title, TextAnchor::MiddleLeft);
            // The colour has the same values as GroupRating::AddColor, so additions look alike on
            // both panels.
            engine::ui::Text& add =
                L::Label(panel, "TextAddCollect", {150.0f, 28.0f}, {120.0f, 40.0f}, 30,
                         engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}, TextAnchor::MiddleRight);
            // Hidden until ShowAddAction switches it on for an addition other than 0.
            add.GetGameObject().SetActive(false);

            // The component tests its texts and group before use, so one left unset here would go
            // undrawn without an error.
            auto& component = root.AddComponent<GroupCollectRewards>();
            component.TextDailyCollect = daily;
            component.TextAddCollect = add;
            component.button = back;
            component.Root = group;
        });
}

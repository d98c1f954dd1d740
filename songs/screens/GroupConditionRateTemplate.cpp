// The condition panel's template: the condition and its target along the top, the margin bar below
// with the margin text, and the clear mark at the right.
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songs/screens/GroupConditionRate.h"
#include "songs/screens/SongScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

// Registers a builder under the ElementUI bundle name and TemplateName. It creates the parts on
// the framed background first and adds the component last, handing it the ones that change with
// the condition or the play.
void GroupConditionRate::RegisterTemplate() {
    using L = ScreenLayout;
    using engine::TextAnchor;
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            auto& group = root.AddComponent<engine::ui::CanvasGroup>();
            engine::ui::Image& back = L::Framed(root, "ImageBack", {0.0f, 0.0f}, {640.0f, 180.0f}, L::Panel);
            engine::GameObject& panel = back.GetGameObject();
            // Condition, bar and margin text share a left edge at -280: -120 minus half of 320,
            // and -40 minus half of 480.
            engine::ui::Text& condition = L::Label(panel, "TextCondition", {-120.0f, 50.0f}, {320.0f, 48.0f},
                                                   32, L::Body, TextAnchor::MiddleLeft);
            engine::ui::Text& target = L::Label(panel, "TextTargetPoint", {120.0f, 50.0f}, {200.0f, 48.0f},
                                                34, L::Title, TextAnchor::MiddleRight);
            // Same place and size as the bar created next, so the share of the margin already used
            // shows as this faint strip. It never changes, so the component gets no reference to
            // it.
            L::Box(panel, "ImageBarBack", {-40.0f, -10.0f}, {480.0f, 26.0f},
                   engine::Color{1.0f, 1.0f, 1.0f, 0.2f});
            engine::ui::Image& bar = L::Box(panel, "ImagePointBar", {-40.0f, -10.0f}, {480.0f, 26.0f},
                                            engine::Color{0.35f, 0.85f, 1.0f, 1.0f});
            // Filled and horizontal, so that SetFillAmount in ProgressUpdate shortens the bar
            // along its length.
            bar.SetType(engine::ui::Image::Type::Filled);
            bar.SetFillMethod(engine::FillMethod::Horizontal);
            // Full to match ReverseRate, which starts at 1.
            bar.SetFillAmount(1.0f);
            engine::ui::Text& now = L::Label(panel, "TextNowPoint", {-40.0f, -55.0f}, {480.0f, 44.0f}, 30,
                                             L::Body, TextAnchor::MiddleLeft);
            engine::ui::Image& clear = L::Box(panel, "ImageClear", {255.0f, -20.0f}, {70.0f, 70.0f},
                                              engine::Color{0.35f, 1.0f, 0.45f, 1.0f});
            // The art is fixed here; ProgressUpdate only switches the object on and off.
            SongScreenArt::Put(clear, SongScreenArt::Mark(1));

            auto& component = root.AddComponent<GroupConditionRate>();
            component.TextCondition = condition;
            component.TextTargetPoint = target;
            component.TextNowPoint = now;
            component.ImagePointBar = bar;
            component.ImageClear = clear;
            component.Root = group;
        });
}

/*
 * Builds the UI template of one list cell, a button with an icon and a label as child objects, and
 * fills the references through which Start connects the button to ClickThis.
 */
#include "core/debug/ElementGetPlace.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"

void ElementGetPlace::Start() {
    // An empty ButtonThis leaves the cell without a click handler. The handler captures a bare
    // this, so it must not run once the cell is gone; hence the stored connection and the
    // Lifetime() argument.
    if (engine::ui::Button* button = ButtonThis.Get())
        clickConnection_ = button->OnClick().Connect([this] { ClickThis(); }, Lifetime());
}

void ElementGetPlace::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta({320.0f, 72.0f});
            auto& button = root.AddComponent<engine::ui::Button>();
            engine::GameObject& icon = engine::GameObject::CreateUI("ImagePlaceIcon", &root);
            icon.GetRectTransform()->SetSizeDelta({64.0f, 64.0f});
            icon.GetRectTransform()->SetAnchoredPosition({-120.0f, 0.0f});
            auto& image = icon.AddComponent<engine::ui::Image>();
            engine::GameObject& label = engine::GameObject::CreateUI("TextPlaceName", &root);
            label.GetRectTransform()->SetSizeDelta({220.0f, 64.0f});
            label.GetRectTransform()->SetAnchoredPosition({40.0f, 0.0f});
            auto& text = label.AddComponent<engine::ui::Text>();
            auto& cell = root.AddComponent<ElementGetPlace>();
            // Start reads ButtonThis, so these references have to be set before it runs.
            cell.ButtonThis = button;
            cell.ImagePlaceIcon = image;
            cell.TextPlaceName = text;
        });
}

/*
 * Opens an information popup for a building that shows one localized text and adds no action of
 * its own to the base popup.
 */
#include "screens/building/PopupUI_BuildingLookout.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"

void PopupUI_BuildingLookout::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
}

void PopupUI_BuildingLookout::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingLookout", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingLookout>();
            const engine::Vector2 size{1300.0f, 600.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            popup.TextInfo = PopupLayout::Label(group, "TextInfo", {0.0f, -40.0f}, {960.0f, 300.0f}, 36);
            // The text is bound to its table key once, when the template is built, so Show has
            // nothing to fill in. The label must be created first, as it is dereferenced here.
            LocalizedText::Attach(*popup.TextInfo, "UI", "LookoutInfo");
        });
}

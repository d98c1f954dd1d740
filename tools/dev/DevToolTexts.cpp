/*
 * Looks up the development tools' texts in their string table and binds labels to its entries
 * through a LocalizedText component.
 */
#include "tools/dev/DevToolTexts.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/layout/LocalizedText.h"

std::string DevToolTexts::Get(std::string_view key) {
    return LocalizationManager::GetTranslation(std::string_view(Table), key);
}

std::string DevToolTexts::Get(std::string_view key, const std::vector<std::string>& arguments) {
    return LocalizationManager::GetTranslation(std::string_view(Table), key, arguments);
}

void DevToolTexts::Show(engine::ui::Text& label, std::string key, std::vector<std::string> arguments) {
    LocalizedText* localized = label.GetGameObject().GetComponent<LocalizedText>();
    // The first Show on a label attaches the component; later calls reuse it, so a label never
    // collects a second one here.
    if (localized == nullptr) {
        LocalizedText::Attach(label, Table, std::move(key), std::move(arguments));
        return;
    }
    localized->Table = Table;
    // All three fields must be set before Refresh, which runs last.
    localized->Key = std::move(key);
    localized->Arguments = std::move(arguments);
    localized->Refresh();
}

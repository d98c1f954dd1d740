/*
 * Looks up a string by Table and Key and writes it to the text component; Attach, enabling and a
 * language change all lead to Refresh. Attaching again reuses the component and replaces table,
 * key and arguments together, so repeated calls do not pile up components.
 */
#include "ui/layout/LocalizedText.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"

LocalizedText& LocalizedText::Attach(engine::ui::Text& text, std::string table, std::string key,
                                     std::vector<std::string> arguments) {
    auto* existing = text.GetGameObject().GetComponent<LocalizedText>();
    auto& localized = existing != nullptr ? *existing : text.GetGameObject().AddComponent<LocalizedText>();
    localized.text_ = &text;
    localized.Table = std::move(table);
    localized.Key = std::move(key);
    localized.Arguments = std::move(arguments);
    localized.Refresh();
    return localized;
}

void LocalizedText::Refresh() {
    if (!text_)
        text_ = GetGameObject().GetComponent<engine::ui::Text>();
    // With an empty Key the text keeps what it shows.
    if (!text_ || Key.empty())
        return;
    text_->SetText(Arguments.empty() ? LocalizationManager::GetTranslation(Table, Key)
                                     : LocalizationManager::GetTranslation(Table, Key, Arguments));
}

void LocalizedText::Awake() {
    languageChange_ = LocalizationManager::LanguageChangeEvent().Connect([this] { Refresh(); }, Lifetime());
}

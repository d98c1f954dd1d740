/*
 * Rebuilds a dropdown's option texts from pairs of table and key. Attach, enabling the component
 * and a language change all end in Refresh, which replaces the whole list.
 */
#include "ui/layout/LocalizedDropdown.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"

LocalizedDropdown& LocalizedDropdown::Attach(engine::ui::Dropdown& dropdown, std::vector<Option> options) {
    auto* existing = dropdown.GetGameObject().GetComponent<LocalizedDropdown>();
    auto& localized =
        existing != nullptr ? *existing : dropdown.GetGameObject().AddComponent<LocalizedDropdown>();
    localized.dropdown_ = &dropdown;
    localized.Options = std::move(options);
    localized.Refresh();
    return localized;
}

void LocalizedDropdown::Refresh() {
    // A component that was not set up through Attach finds the dropdown on its own object.
    if (!dropdown_)
        dropdown_ = GetGameObject().GetComponent<engine::ui::Dropdown>();
    // Empty Options leave the dropdown as it is instead of clearing it.
    if (!dropdown_ || Options.empty())
        return;
    std::vector<std::string> texts;
    texts.reserve(Options.size());
    for (const Option& option : Options)
        texts.push_back(LocalizationManager::GetTranslation(option.table, option.key));
    // The index is read before the list is emptied, so restoring it does not depend on what
    // ClearOptions does to it.
    const int value = dropdown_->Value();
    dropdown_->ClearOptions();
    dropdown_->AddOptions(texts);
    dropdown_->SetValueWithoutNotify(value);
}

void LocalizedDropdown::Awake() {
    languageChange_ = LocalizationManager::LanguageChangeEvent().Connect([this] { Refresh(); }, Lifetime());
}

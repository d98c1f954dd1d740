/*
 * Fills a dropdown with the translated names of the unlocked clans and rebuilds it when the
 * language changes, keeping the selection. Start runs the same handler once for the first fill.
 */
#include "ui/layout/DropdownClan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

void DropdownClan::Start() {
    languageChange_ =
        LocalizationManager::LanguageChangeEvent().Connect([this] { OnLanguageChange(); }, Lifetime());
    OnLanguageChange();
}

void DropdownClan::OnDestroy() {
    languageChange_.Disconnect();
}

int DropdownClan::DropdownValue() const {
    const engine::ui::Dropdown* dropdown = DropdownThis();
    return dropdown != nullptr ? dropdown->Value() : 0;
}

// Without a dropdown the handler is dropped; otherwise its connection is tied to this component's
// lifetime.
void DropdownClan::AddListener(std::function<void(int)> handler) {
    if (engine::ui::Dropdown* dropdown = DropdownThis())
        dropdown->OnValueChanged().Connect(std::move(handler), Lifetime());
}

void DropdownClan::OnLanguageChange() {
    engine::ui::Dropdown* dropdown = DropdownThis();
    if (dropdown == nullptr) {
        engine::Log::Warning("DropdownClan on " + Name() + " has no dropdown");
        return;
    }
    // Read before ClearOptions, since the rebuild can lose the selection.
    LastValue = dropdown->Value();
    dropdown->ClearOptions();
    const int count = BaseSetting::Instance().UnlockClanCount();
    std::vector<std::string> names;
    // A negative count would become a huge size_t, so it is raised to zero.
    names.reserve(static_cast<size_t>(std::max(count, 0)));
    // Translation keys count from 1 and options from 0: value 0 shows Clan1.
    for (int i = 1; i <= count; ++i)
        names.push_back(LocalizationManager::GetTranslation("Character", "Clan" + std::to_string(i)));
    dropdown->AddOptions(names);
    // The same selection as before the rebuild: nothing to announce.
    dropdown->SetValueWithoutNotify(LastValue);
    // With one clan or none there is nothing to choose, so the dropdown is hidden.
    dropdown->GetGameObject().SetActive(count > 1);
}

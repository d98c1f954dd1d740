/*
 * Keeps one original font size from Start and derives the shown size from it by language, for the
 * plain text and the world text alike. LocalizationFontSizeSet runs once directly and then on each
 * language change.
 */
#include "ui/layout/LocalizationFontSize.h"

#include <cmath>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"

void LocalizationFontSize::Start() {
    text_ = GetGameObject().GetComponent<engine::ui::Text>();
    worldText_ = GetGameObject().GetComponent<engine::WorldText>();
    // The last text present (plain text, then the world text) gives the original size.
    if (auto* text = text_.Get())
        orgSize_ = static_cast<float>(text->FontSize());
    if (auto* world = worldText_.Get())
        orgSize_ = static_cast<float>(world->Settings().fontSize);
    LocalizationFontSizeSet();
    languageChange_ =
        LocalizationManager::LanguageChangeEvent().Connect([this] { LocalizationFontSizeSet(); }, Lifetime());
}

void LocalizationFontSize::OnDestroy() {
    languageChange_.Disconnect();
}

void LocalizationFontSize::LocalizationFontSizeSet() {
    // The original size goes back first, so a language without an entry does not keep the size of
    // the previous one.
    SetSize(orgSize_, false);
    const SystemLanguage language = LocalizationManager::Language();
    for (const FloatSet& set : SizeSet) {
        if (set.Language == language) {
            SetSize(set.value, true);
            return;
        }
    }
}

void LocalizationFontSize::SetSize(float size, bool floorForUiText) {
    // An entry's size is cut down while the original is rounded to the nearest: 27.6 gives 27 from
    // SizeSet but 28 from orgSize_.
    const int rounded = static_cast<int>(floorForUiText ? std::floor(size) : std::lround(size));
    if (auto* text = text_.Get())
        text->SetFontSize(rounded);
    if (auto* world = worldText_.Get())
        world->SetFontSize(rounded);
}

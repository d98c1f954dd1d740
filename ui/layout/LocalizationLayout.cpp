/*
 * Captures the element's scale, position and size once in Start, then rebuilds the layout from
 * those values for the current language. The capture has to come before the first
 * LocalizationLayoutSet, which writes the captured values back before it applies an entry.
 */
#include "ui/layout/LocalizationLayout.h"

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"

namespace {

template <typename Set>
const Set* ForLanguage(const std::vector<Set>& sets, SystemLanguage language) {
    // The first entry for a language wins; a later duplicate is ignored.
    for (const Set& set : sets) {
        if (set.Language == language)
            return &set;
    }
    return nullptr;
}

}  // namespace

void LocalizationLayout::Start() {
    rectTransform_ = GetGameObject().GetRectTransform();
    engine::Transform& transform = GetTransform();
    orgScale_ = transform.LocalScale();
    orgPos_ = transform.LocalPosition();
    // Without a RectTransform the size is neither read nor written; scale and position still work.
    if (auto* rect = rectTransform_.Get())
        orgSize_ = rect->SizeDelta();
    LocalizationLayoutSet();
    languageChange_ =
        LocalizationManager::LanguageChangeEvent().Connect([this] { LocalizationLayoutSet(); }, Lifetime());
}

void LocalizationLayout::OnDestroy() {
    languageChange_.Disconnect();
}

void LocalizationLayout::LocalizationLayoutSet() {
    engine::Transform& transform = GetTransform();
    engine::RectTransform* rect = rectTransform_.Get();
    transform.SetLocalScale(orgScale_);
    transform.SetLocalPosition(orgPos_);
    if (rect != nullptr)
        rect->SetSizeDelta(orgSize_);

    const SystemLanguage language = LocalizationManager::Language();
    if (const auto* scale = ForLanguage(ScaleSet, language))
        transform.SetLocalScale({scale->value, scale->value, scale->value});
    // The offset is added to the position just restored, so repeated changes do not add up: from x
    // = 100 an offset of 20 gives 120 each time.
    if (const auto* offset = ForLanguage(PosOffsetSet, language))
        transform.SetLocalPosition(transform.LocalPosition() + offset->value);
    if (const auto* size = ForLanguage(SizeSet, language); size != nullptr && rect != nullptr)
        rect->SetSizeDelta(size->value);
}

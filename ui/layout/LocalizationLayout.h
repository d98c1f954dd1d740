/*
 * Holds per-language values beside the element's own, which Start captures and
 * LocalizationLayoutSet returns to on each run. The three lists are searched separately, so a
 * language may have an entry in one and none in the others.
 */
#pragma once

#include <vector>

#include "core/localization/SystemLanguage.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"

// Changes an element's scale, position and size by language, and again on every language change.
class LocalizationLayout : public engine::Behaviour {
public:
    // The value replaces the original scale on all three axes; it is not multiplied with it.
    struct FloatSet {
        SystemLanguage Language = SystemLanguage::English;
        float value = 1.0f;
    };
    // The value is added to the original local position.
    struct Vector3Set {
        SystemLanguage Language = SystemLanguage::English;
        engine::Vector3 value;
    };
    // The value replaces the original size delta and has no effect on an object without a
    // RectTransform.
    struct Vector2Set {
        SystemLanguage Language = SystemLanguage::English;
        engine::Vector2 value;
    };

    std::vector<FloatSet> ScaleSet;
    std::vector<Vector3Set> PosOffsetSet;
    std::vector<Vector2Set> SizeSet;

    engine::Vector3 OrgScale() const { return orgScale_; }
    engine::Vector3 OrgPos() const { return orgPos_; }
    engine::Vector2 OrgSize() const { return orgSize_; }
    // The original values back, then the current language's entries.
    void LocalizationLayoutSet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ObjRef<engine::RectTransform> rectTransform_;
    engine::Vector3 orgScale_ = engine::Vector3::One();
    engine::Vector3 orgPos_;
    engine::Vector2 orgSize_;
    engine::ScopedConnection languageChange_;
};

#pragma once

#include <vector>

#include "core/localization/SystemLanguage.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"

// Sets the font size of the texts on its object by language, and again on every language change.
class LocalizationFontSize : public engine::Behaviour {
public:
    struct FloatSet {
        SystemLanguage Language = SystemLanguage::English;
        float value = 0.0f;
    };

    std::vector<FloatSet> SizeSet;

    float OrgSize() const { return orgSize_; }
    // OrgSize back, then the current language's entry (if any).
    void LocalizationFontSizeSet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetSize(float size, bool floorForUiText);

    engine::ObjRef<engine::ui::Text> text_;
    engine::ObjRef<engine::WorldText> worldText_;
    float orgSize_ = 0.0f;
    engine::ScopedConnection languageChange_;
};

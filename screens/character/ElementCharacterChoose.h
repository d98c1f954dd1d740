#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "screens/character/ElementCharacterRow.h"

// One row of the character picker: head, level, experience and stamina, and on the island what the
// character is doing now with the countdown of its running work.
class ElementCharacterChoose : public ElementCharacterRow {
public:
    static constexpr const char* TemplateName = "ElementCharacterChoose";

    void SetaData(int charID, std::function<void(ElementCharacterChoose&)> onClick);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    std::function<void(ElementCharacterChoose&)> onClick_;
    engine::ScopedConnection click_;
};

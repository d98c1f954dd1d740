#pragma once

#include <memory>

#include "core/localization/IGameTextTables.h"

// Where the game texts find the data tables and the equipment bonus text. Nothing is registered
// until the owning subsystems start; the engine's reset forgets both.
class GameTextSources {
public:
    static void SetTables(std::unique_ptr<IGameTextTables> tables);
    static const IGameTextTables* Tables();
    static void SetAttributeText(std::unique_ptr<IEquipageAttributeText> attributeText);
    static const IEquipageAttributeText* AttributeText();
};

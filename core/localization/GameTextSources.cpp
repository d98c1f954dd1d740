/*
 * Owns the one registered data-table reader and the one equipment bonus text, and lends them out
 * as raw pointers that are null until set. Registering again destroys the earlier object.
 */
#include "core/localization/GameTextSources.h"

#include <utility>

#include "core/base/SingletonReset.h"

namespace {

struct Sources {
    std::unique_ptr<IGameTextTables> tables;
    std::unique_ptr<IEquipageAttributeText> attributeText;
};

Sources& Registered() {
    static Sources sources;
    return sources;
}

// The comma expression makes the registration a bool initialiser, so it runs during static
// initialisation. After a reset both getters return null.
const bool registerReset = (SingletonReset::Register([] {
                                Registered().tables.reset();
                                Registered().attributeText.reset();
                            }),
                            true);

}  // namespace

void GameTextSources::SetTables(std::unique_ptr<IGameTextTables> tables) {
    Registered().tables = std::move(tables);
}

const IGameTextTables* GameTextSources::Tables() {
    return Registered().tables.get();
}

void GameTextSources::SetAttributeText(std::unique_ptr<IEquipageAttributeText> attributeText) {
    Registered().attributeText = std::move(attributeText);
}

const IEquipageAttributeText* GameTextSources::AttributeText() {
    return Registered().attributeText.get();
}

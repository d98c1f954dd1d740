/*
 * Writes a building's translated name and fits the plate behind it. SetData and the language event
 * lead to the same refresh, which looks the row up again from the stored ID.
 */
#include "island/map/widgets/GameElementBuildingName.h"

#include <algorithm>

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"

void GameElementBuildingName::Start() {
    languageChange_ = LocalizationManager::LanguageChangeEvent().Connect([this] { OnLanguageChangeEvent(); });
}

void GameElementBuildingName::SetData(int buildingTableID) {
    BuildingTableID = buildingTableID;
    OnLanguageChangeEvent();
}

void GameElementBuildingName::OnLanguageChangeEvent() {
    engine::WorldText* text = TextBuildingName.Get();
    if (text == nullptr)
        return;
    // An unknown ID empties the label, so a reused one does not keep its former name.
    const BuildingData* row = TableManager::BuildingTable.GetData(BuildingTableID);
    text->SetText(row != nullptr
                      ? LocalizationManager::GetTranslation(LocalizationTable::Building, row->Localname)
                      : std::string());
    // Measured after SetText, so the width belongs to the new text: 2.0 gives a plate of 2.3,
    // while 1.0 would give 1.3 and stays at 1.4.
    if (engine::SpriteRenderer* plate = SpriteRendererPlate.Get())
        plate->SetSize({std::max(PlateSize.x, text->PreferredWidth() + 2.0f * PlateMargin), PlateSize.y});
}

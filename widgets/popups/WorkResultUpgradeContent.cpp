/*
 * Fills a panel with what a building's next level brings: a line of text, a festival picture or a
 * centred row of icons. SetDataFor looks up the next level's row, picks a filler by building type
 * and returns the subtitle that Describe builds. Each filler starts with ClearProducts, which
 * hides the pictures and raises generation_, so a sprite load begun by an earlier filler finds its
 * number out of date and leaves the images alone. TextContent is not part of that clearing, so the
 * picture fillers hide it themselves.
 */
#include "widgets/popups/WorkResultUpgradeContent.h"

#include <algorithm>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/map/BuildingSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/RunOwned.h"

void WorkResultUpgradeContent::SetDataCampfire() {
    ClearProducts();
    ShowText(LocalizationManager::GetTranslation(LocalizationTable::Building, "Upgrade_Campfire"));
}

void WorkResultUpgradeContent::SetDataLookout(int /*level*/) {
    ClearProducts();
    ShowText(LocalizationManager::GetTranslation(LocalizationTable::Building, "Upgrade_Lookout"));
}

void WorkResultUpgradeContent::SetDataStorage() {
    ClearProducts();
    ShowText(LocalizationManager::GetTranslation(LocalizationTable::Building, "Upgrade_Storage", {"10"}));
}

void WorkResultUpgradeContent::SetDataMeetingPlace(int festivalID, float scale) {
    ClearProducts();
    if (TextContent)
        TextContent->GetGameObject().SetActive(false);
    engine::ui::Image* picture = ImageFestival.Get();
    if (picture == nullptr)
        return;
    picture->GetGameObject().SetActive(true);
    picture->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
    const int generation = generation_;
    engine::ObjRef<engine::ui::Image> target = picture;
    engine::RunOwned(Lifetime(), [this, target, festivalID, generation]() -> engine::Task<void> {
        SpritePtr sprite = co_await AtlasStation::GetFestivalAtlas(festivalID);
        // Both can change during the await: another filler may have raised generation_, and the
        // image may be gone. On a fresh object two calls in a row capture 1 and 2; the load
        // holding 1 stops here even if it finishes last, so the newer picture stays.
        if (generation != generation_ || !target)
            co_return;
        target->SetSprite(sprite);
        // The colour is set together with the sprite, so a tint or transparency the image had
        // before lasts until there is something to draw.
        target->SetColor(engine::Color::White());
    }).Forget();
}

void WorkResultUpgradeContent::SetProduction(const std::vector<int>& productIDs) {
    ClearProducts();
    if (TextContent)
        TextContent->GetGameObject().SetActive(false);
    // The whole list is kept, including ids beyond the five icon slots, so Products() can return
    // more than the panel draws.
    products_ = productIDs;
    const int generation = generation_;
    for (size_t i = 0; i < productIDs.size() && i < ImageProducts.size(); ++i) {
        engine::ui::Image* icon = ImageProducts[i].Get();
        if (icon == nullptr)
            continue;
        icon->GetGameObject().SetActive(true);
        // Centred by their number.
        const float shown = static_cast<float>(std::min(productIDs.size(), ImageProducts.size()));
        // Offsets are counted from the middle of the row: three products stand at -200, 0 and 200,
        // two at -100 and 100. The count comes from the ids and slots, so an empty slot leaves a
        // gap instead of closing the row up.
        icon->GetGameObject().GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(i) - (shown - 1.0f) / 2.0f) * ProductSpacing, 0.0f});
        engine::ObjRef<engine::ui::Image> target = icon;
        // A product stands as the item it yields.
        const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productIDs[i]);
        // Without a production row the product id itself is taken as the item id, so an icon is
        // still requested.
        const int id = row != nullptr ? row->Reward_Item_Id : productIDs[i];
        // One task per icon, so the icons may arrive in any order. Each task holds its own target
        // and id, while the shared generation number cancels the whole batch at once.
        engine::RunOwned(Lifetime(), [this, target, id, generation]() -> engine::Task<void> {
            SpritePtr sprite = co_await AtlasStation::GetItemAtlas(id);
            if (generation != generation_ || !target)
                co_return;
            target->SetSprite(sprite);
            target->SetColor(engine::Color::White());
        }).Forget();
    }
}

void WorkResultUpgradeContent::ShowText(const std::string& text) {
    if (TextContent) {
        TextContent->GetGameObject().SetActive(true);
        TextContent->SetText(text);
    }
}

void WorkResultUpgradeContent::ClearProducts() {
    // Raised even when nothing is showing, because a load may still be under way for an image that
    // is hidden now.
    ++generation_;
    products_.clear();
    for (auto& icon : ImageProducts) {
        if (icon)
            icon->GetGameObject().SetActive(false);
    }
    if (ImageFestival)
        ImageFestival->GetGameObject().SetActive(false);
}

namespace {

// The level passed in is the one before the upgrade. Its row is found by map, type and level, and
// that row's Nextbuildingid leads to the result. A missing entry becomes id 0; the result is null
// when either row is absent, so callers have to handle null.
const BuildingData* NextLevelRow(int mapID, int buildingType, int level) {
    const int current =
        TableManager::BuildingTable.GetID_Map_Type_Level(mapID, buildingType, level).value_or(0);
    const BuildingData* currentRow = TableManager::BuildingTable.GetData(current);
    return currentRow != nullptr ? TableManager::BuildingTable.GetData(currentRow->Nextbuildingid) : nullptr;
}

int NextFestival(const BuildingData* next) {
    // -1 marks an empty production slot. With no next row, or an empty first slot, the fixed
    // festival id is used, so the caller has an id to look up in either case.
    return next != nullptr && next->Productionid1 != -1 ? next->Productionid1 : 400000;
}

std::vector<int> NextProducts(const BuildingData* next) {
    std::vector<int> products;
    if (next == nullptr)
        return products;
    for (int id : {next->Productionid1, next->Productionid2, next->Productionid3, next->Productionid4,
                   next->Productionid5}) {
        // Empty slots are skipped, not taken as the end: 5, -1, 7 gives 5, 7. The order of the
        // columns becomes the order of the icons.
        if (id != -1)
            products.push_back(id);
    }
    return products;
}

}  // namespace

WorkResultUpgradeContent::Shown WorkResultUpgradeContent::Describe(int mapID, int buildingType, int level) {
    const BuildingData* next = NextLevelRow(mapID, buildingType, level);
    switch (buildingType) {
        case BuildingSetting::Type_MeetingPlace: {
            std::string name;
            // Without a festival row the name stays empty and the subtitle is still built around
            // it.
            if (const FestivalData* festival = TableManager::FestivalTable.GetData(NextFestival(next)))
                name = LocalizationManager::GetTranslation(LocalizationTable::Festival, festival->Localname);
            return {LocalizationManager::GetTranslation(LocalizationTable::UI, "BuildingUpgrade_NewFestival",
                                                        {name}),
                    true};
        }
        // The grouping here runs parallel to the switch in SetDataFor. A new building type that
        // brings a feature needs a case in both, or it gets the product subtitle and product
        // icons.
        case BuildingSetting::Type_Campfire:
        case BuildingSetting::Type_Storage:
        case BuildingSetting::Type_Lookout:
        case BuildingSetting::Type_Institute:
        case BuildingSetting::Type_PlayGround:
            return {LocalizationManager::GetTranslation(LocalizationTable::UI, "BuildingUpgrade_NewFeature"),
                    false};
        default:
            return {LocalizationManager::GetTranslation(LocalizationTable::UI, "BuildingUpgrade_NewProduct"),
                    false};
    }
}

WorkResultUpgradeContent::Shown WorkResultUpgradeContent::SetDataFor(int mapID, int buildingType, int level,
                                                                     float festivalScale) {
    const BuildingData* next = NextLevelRow(mapID, buildingType, level);
    switch (buildingType) {
        case BuildingSetting::Type_Campfire:
            SetDataCampfire();
            break;
        case BuildingSetting::Type_MeetingPlace:
            SetDataMeetingPlace(NextFestival(next), festivalScale);
            break;
        case BuildingSetting::Type_Storage:
            SetDataStorage();
            break;
        case BuildingSetting::Type_Lookout:
            SetDataLookout(level);
            break;
        case BuildingSetting::Type_Institute:
        case BuildingSetting::Type_PlayGround:
            // An empty list hides the text and leaves the icons off, so for these types only the
            // returned subtitle says what is new.
            SetProduction({});
            break;
        default:
            SetProduction(NextProducts(next));
            break;
    }
    // Describe repeats the lookup from the same arguments, which keeps the subtitle the same
    // whether or not a widget was filled.
    return Describe(mapID, buildingType, level);
}

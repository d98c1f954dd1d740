#include "widgets/popups/WorkResultUpgradeContent.h"

#include <algorithm>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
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
        if (generation != generation_ || !target)
            co_return;
        target->SetSprite(sprite);
        target->SetColor(engine::Color::White());
    }).Forget();
}

void WorkResultUpgradeContent::SetProduction(const std::vector<int>& productIDs) {
    ClearProducts();
    if (TextContent)
        TextContent->GetGameObject().SetActive(false);
    products_ = productIDs;
    const int generation = generation_;
    for (size_t i = 0; i < productIDs.size() && i < ImageProducts.size(); ++i) {
        engine::ui::Image* icon = ImageProducts[i].Get();
        if (icon == nullptr)
            continue;
        icon->GetGameObject().SetActive(true);
        // Centred by their number.
        const float shown = static_cast<float>(std::min(productIDs.size(), ImageProducts.size()));
        icon->GetGameObject().GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(i) - (shown - 1.0f) / 2.0f) * ProductSpacing, 0.0f});
        engine::ObjRef<engine::ui::Image> target = icon;
        const int id = productIDs[i];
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
    ++generation_;
    products_.clear();
    for (auto& icon : ImageProducts) {
        if (icon)
            icon->GetGameObject().SetActive(false);
    }
    if (ImageFestival)
        ImageFestival->GetGameObject().SetActive(false);
}

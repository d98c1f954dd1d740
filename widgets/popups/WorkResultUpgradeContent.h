#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What a building's new level brings, in the work result: a feature text, a festival picture or the
// icons of up to five new products.
class WorkResultUpgradeContent : public engine::Behaviour {
public:
    static constexpr float ProductSpacing = 200.0f;

    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Image> ImageFestival;
    std::array<engine::ObjRef<engine::ui::Image>, 5> ImageProducts;

    void SetDataCampfire();
    void SetDataLookout(int level);
    void SetDataStorage();
    void SetDataMeetingPlace(int festivalID, float scale);
    void SetProduction(const std::vector<int>& productIDs);
    // The products last shown, in order.
    const std::vector<int>& Products() const { return products_; }

private:
    void ShowText(const std::string& text);
    void ClearProducts();
    std::vector<int> products_;
    int generation_ = 0;
};

#pragma once

#include <array>
#include <string>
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

    // What the next level of a building of that kind and level brings: the subtitle, and whether it is
    // a festival (picture at `festivalScale`).
    struct Shown {
        std::string SubTitle;
        bool Festival = false;
    };
    Shown SetDataFor(int mapID, int buildingType, int level, float festivalScale);
    // The same without a widget to fill.
    static Shown Describe(int mapID, int buildingType, int level);
    // The products last shown, in order.
    const std::vector<int>& Products() const { return products_; }

private:
    void ShowText(const std::string& text);
    void ClearProducts();
    std::vector<int> products_;
    int generation_ = 0;
};

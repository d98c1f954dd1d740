/*
 * Registers the builders of the island's map objects: each one takes a root object, fills it with
 * renderers, colliders and widgets, adds the kind's component and points the component's fields at
 * those parts. Small helpers make the single parts, the Base templates make the body a family
 * shares, and the Register functions add what one kind has on its own. Every builder switches the
 * root off first and on again last, so the component is wired while its object is inactive.
 * Pictures are requested by name and may arrive after the build, which is why sizes are set here
 * and not taken from the sprites.
 */
#include "island/map/MapObjectTemplates.h"

#include <cstdlib>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "island/map/MapArt.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/areas/MapObject_Cloud.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/buildings/MapObject_Building_Campfire.h"
#include "island/map/buildings/MapObject_Building_Lookout.h"
#include "island/map/buildings/MapObject_Building_Make.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/buildings/MapObject_Building_WorkPlace.h"
#include "island/map/markers/MapObject_ActivityTask.h"
#include "island/map/markers/MapObject_DramaPoint.h"
#include "island/map/markers/MapObject_DramaPoint_Random.h"
#include "island/map/markers/MapObject_GameTask.h"
#include "island/map/markers/MapObject_HuntArea.h"
#include "island/map/markers/MapObject_MissionPoint.h"
#include "island/map/widgets/BuildingReward.h"
#include "island/map/widgets/GameElementBuildingName.h"
#include "island/map/widgets/GameElementTime.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Drawing order on the island: background, buildings 20, fog 25 (over what stands in a closed area),
// markers 30, widgets 40.
constexpr int OrderFog = 25;
constexpr int OrderBuilding = 20;
constexpr int OrderMarker = 30;
// Parts of a widget stack by adding to it: a time bar has its frame at 40, its fill at 41 and its
// text at 42, and the item of a reward is topmost with 44.
constexpr int OrderWidget = 40;

// Makes a child of the parent with one sprite renderer. The sliced mode with a set size keeps the
// picture at that size whatever the sprite measures. The sprite is only requested here, so the
// returned renderer may still be without one, and it stays so when the load fails.
engine::SpriteRenderer& Picture(GameObject& parent, const char* name, const std::string& sprite, Vector2 at,
                                Vector2 size, int order, const char* atlas = MapArt::Atlas) {
    GameObject& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    MapArt::Put(renderer, sprite, atlas);
    return renderer;
}

engine::WorldText& Text(GameObject& parent, const char* name, Vector2 at, int fontSize, engine::Color color,
                        int order) {
    GameObject& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& text = object.AddComponent<engine::WorldText>();
    // At 0.01 units per pixel a font size of 24 comes to about 0.24 units, which fits the 0.34
    // high plate behind the time of a bar.
    text.SetUnitsPerPixel(0.01f);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetSortingOrder(order);
    return text;
}

// A speech bubble with its own tap range, so a tap on it names it as the hit object.
GameObject& Bubble(GameObject& parent, Vector2 at) {
    engine::SpriteRenderer& picture =
        Picture(parent, "ObjectDialogueBack", MapArt::Bubble, at, {0.9f, 0.9f}, OrderWidget);
    GameObject& bubble = picture.GetGameObject();
    // Picture puts its object at z 0, so the depth is set afterwards. It parts the bubble from the
    // collider of its owner, which it can overlap: on a building the collider reaches up to 0.8,
    // while the bubble begins at 0.95 - 0.45 = 0.5.
    bubble.GetTransform().SetLocalPosition({at.x, at.y, -0.5f});
    bubble.AddComponent<engine::BoxCollider2D>().SetSize({0.9f, 0.9f});
    bubble.SetActive(false);
    return bubble;
}

// A square status picture, one order above bubbles and bar frames, that starts hidden. It has no
// collider; a kind whose mark must take taps adds one itself, as the finished mark and the
// festival mark do.
GameObject& Mark(GameObject& parent, const char* name, const char* sprite, Vector2 at, float size) {
    GameObject& mark = Picture(parent, name, sprite, at, {size, size}, OrderWidget + 1).GetGameObject();
    mark.SetActive(false);
    return mark;
}

// Frame, fill, plate and text are children of one object, so the single SetActive at the end hides
// them together. The fill of 1.5 by 0.24 inside the frame of 1.6 by 0.32 leaves a rim of 0.05 at
// the sides and 0.04 above and below.
GameElementTime& TimeBar(GameObject& parent, const char* name, Vector2 at) {
    GameObject& object = GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    Picture(object, "Frame", MapArt::BarFrame, {0.0f, 0.0f}, {1.6f, 0.32f}, OrderWidget);
    engine::SpriteRenderer& fill =
        Picture(object, "Fill", MapArt::BarFill, {0.0f, 0.0f}, {1.5f, 0.24f}, OrderWidget + 1);
    // A dark plate under the time keeps it readable over fog, sand and sea alike.
    Picture(object, "TextBack", MapArt::BarFrame, {0.0f, 0.3f}, {1.3f, 0.34f}, OrderWidget)
        .SetColor({0.10f, 0.12f, 0.18f, 0.85f});
    engine::WorldText& text =
        Text(object, "TextTime", {0.0f, 0.3f}, 24, engine::Color::White(), OrderWidget + 2);
    auto& bar = object.AddComponent<GameElementTime>();
    bar.SpriteRendererBar = &fill;
    bar.TextTime = &text;
    object.SetActive(false);
    return bar;
}

// The body shared by the building kinds; Kind must have every field assigned here. The root is
// left inactive on return, so that a caller can add the kind's own parts first and then has to
// switch it on.
template <typename Kind>
Kind& BuildingBase(GameObject& root) {
    root.SetActive(false);
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({1.6f, 1.6f});
    // Type, style and level are unknown while the template is built, so the first picture
    // requested is Building_0_0_0.
    engine::SpriteRenderer& picture =
        Picture(root, "SpriteRendererBuidling", MapArt::Building(0, 0, 0), {0.0f, 0.0f}, {1.6f, 1.6f},
                OrderBuilding, MapArt::BuildingAtlas);
    // The name hangs below the building: its centre lies at -0.95, under the collider's lower edge
    // at -0.8. Plate and text share this object and are hidden with it.
    GameObject& nameObject = GameObject::Create("GameElementBuildingName", &root);
    nameObject.GetTransform().SetLocalPosition({0.0f, -0.95f, 0.0f});
    engine::SpriteRenderer& plate = Picture(nameObject, "Plate", MapArt::NamePlate, {0.0f, 0.0f},
                                            GameElementBuildingName::PlateSize, OrderWidget);
    engine::WorldText& nameText =
        Text(nameObject, "TextBuildingName", {0.0f, 0.0f}, 22, {0.3f, 0.18f, 0.08f, 1.0f}, OrderWidget + 1);
    auto& name = nameObject.AddComponent<GameElementBuildingName>();
    name.TextBuildingName = &nameText;
    name.SpriteRendererPlate = &plate;
    nameObject.SetActive(false);
    Kind& building = root.AddComponent<Kind>();
    building.TransformRoot = &root;
    building.Collider2DRoot = &collider;
    building.SpriteRendererBuidling = &picture;
    building.GameElementBuildingName = &name;
    building.ObjectDialogueBack = &Bubble(root, {0.55f, 0.95f});
    // A child of the bubble and not of the root, so it is shown and hidden together with the
    // bubble. Its order of 41 draws it over the bubble's 40.
    building.SpriteRendererWorker = &Picture(*building.ObjectDialogueBack, "SpriteRendererWorker",
                                             MapArt::Bubble, {0.0f, 0.05f}, {0.62f, 0.62f}, OrderWidget + 1);
    building.SpriteRendererWorker->SetSprite(nullptr);  // the head arrives with the work
    building.GameElementTime = &TimeBar(root, "GameElementTime", {0.0f, 1.05f});
    // The finished mark takes a tap as the building does (it stands partly above the building).
    GameObject& finish = Mark(root, "GameElementFinish", MapArt::FinishMark, {-0.55f, 0.8f}, 0.6f);
    finish.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    building.GameElementFinish = &finish;
    return building;
}

// For kinds that need nothing beyond the shared body: they differ in their component and in the
// TemplateName they are registered under.
template <typename Kind>
void RegisterBuilding() {
    engine::Templates::Register(MapObjectTemplates::Group, Kind::TemplateName, [](GameObject& root) {
        BuildingBase<Kind>(root);
        root.SetActive(true);
    });
}

void RegisterMeetingPlace() {
    engine::Templates::Register(
        MapObjectTemplates::Group, MapObject_Building_MeetingPlace::TemplateName, [](GameObject& root) {
            // The root is still inactive after this call, so the festival parts below are added
            // and wired before the object is switched on.
            auto& place = BuildingBase<MapObject_Building_MeetingPlace>(root);
            place.ObjectFestival = &Mark(root, "ObjectFestival", MapArt::Festival, {0.6f, 0.9f}, 0.7f);
            // The mark spans x 0.25 to 0.95 and y 0.55 to 1.25, past the building's collider,
            // which ends at 0.8 both ways. Its own collider makes the part outside tappable too.
            place.ObjectFestival->AddComponent<engine::BoxCollider2D>().SetSize({0.7f, 0.7f});
            place.GameElementChallenge =
                &Mark(root, "GameElementChallenge", MapArt::ChallengeMark, {-0.6f, 0.9f}, 0.5f);
            // The bunting has a group of its own, so it can be switched apart from the festival
            // mark and the festival's time bar.
            GameObject& group = GameObject::Create("ObjectFestivalGroup", &root);
            Picture(group, "Bunting", MapArt::FestivalBunting, {0.0f, 0.85f}, {1.8f, 0.5f}, OrderWidget);
            group.SetActive(false);
            place.ObjectFestivalGroup = &group;
            place.GameElementTime_Festival = &TimeBar(root, "GameElementTime_Festival", {0.0f, 1.35f});
            root.SetActive(true);
        });
}

void RegisterArea() {
    engine::Templates::Register(
        MapObjectTemplates::Group, MapObject_Area::TemplateName, [](GameObject& root) {
            root.SetActive(false);
            auto& range = root.AddComponent<engine::BoxCollider2D>();
            range.SetSize({5.0f, 5.0f});
            // Order 24 puts the tint over the buildings at 20 and under the fog, whose puffs use
            // 25 and 26.
            engine::SpriteRenderer& tint = Picture(root, "SpriteRendererTest", MapArt::AreaShade,
                                                   {0.0f, 0.0f}, {5.0f, 5.0f}, OrderFog - 1);
            // Made with a size of 0 by 0, so nothing of it shows until a size is set. Order 27
            // keeps it above both orders of the fog puffs.
            engine::SpriteRenderer& square =
                Picture(root, "AreaSquare", MapArt::DramaPoint, {0.0f, 0.2f}, {0.0f, 0.0f}, OrderFog + 2);
            auto& area = root.AddComponent<MapObject_Area>();
            area.TransformRoot = &root;
            // This field and BoxCollider2DRangeTips name the same collider, so a change of size or
            // state made through one holds for the other.
            area.Collider2DRoot = &range;
            area.BoxCollider2DRangeTips = &range;
            area.SpriteRendererTest = &tint;
            area.AreaSquare = &square;
            // Closed areas are shown by their fog; the tint only shades them a little.
            area.ColorRank_Start = {0.2f, 0.3f, 0.5f, 0.12f};
            // Every rank takes the start colour, so a change of rank does not alter the tint. Its
            // alpha of 0.12 lets the ground show through.
            area.ColorRank_R1 = area.ColorRank_Start;
            area.ColorRank_R2 = area.ColorRank_Start;
            area.ColorRank_R3 = area.ColorRank_Start;
            area.ColorRank_R4 = area.ColorRank_Start;
            area.ObjectDialogueBack = &Bubble(root, {0.0f, 0.6f});
            area.GameElementTime = &TimeBar(root, "GameElementTime", {0.0f, -0.3f});
            area.GameElementComplete =
                &Mark(root, "GameElementComplete", MapArt::FinishMark, {0.55f, 0.9f}, 0.55f);
            root.SetActive(true);
        });
}

// Text that does not start with a number gives 0, and a ratio of 0 would leave a cloud without
// width, so each entry of CloudRatios has to start with one.
float Ratio(const char* text) {
    return std::strtof(text, nullptr);
}

void RegisterClouds() {
    for (const char* ratioText : MapObjectTemplates::CloudRatios) {
        for (int variant = 1; variant <= MapObjectTemplates::CloudVariants; ++variant) {
            // The name carries the ratio as it is spelled in the list, not the parsed number, so
            // whoever asks for a cloud must use the same spelling.
            const std::string name =
                std::string("MapObject_Cloud_") + ratioText + "_" + std::to_string(variant);
            const float ratio = Ratio(ratioText);
            // Ratio and variant are captured by value, because the builder can run after these
            // loops have ended.
            engine::Templates::Register(MapObjectTemplates::Group, name, [ratio, variant](GameObject& root) {
                root.SetActive(false);
                // The height is fixed and the ratio sets the width alone: a ratio of 2 would give
                // 10 by 5.
                const Vector2 extent{5.0f * ratio, 5.0f};
                auto& cloud = root.AddComponent<MapObject_Cloud>();
                GameObject& rangeObject = GameObject::Create("Range", &root);
                // This renderer carries only the extent as its size; no sprite is requested for
                // it, so the cloud's look comes from the puffs.
                auto& range = rangeObject.AddComponent<engine::SpriteRenderer>();
                range.SetSize(extent);
                cloud.SpriteRendererRange = &range;
                // Puffs cover the extent on a jittered grid, each variant its own pattern.
                const int columns = std::max(2, static_cast<int>(extent.x / 1.4f) + 1);
                // 5 / 1.4 is 3.57, cut to 3, and one more makes 4 rows. Columns follow the width
                // in the same way, with a floor of two: a width of 1 would give 0 + 1 and is
                // raised to 2.
                const int rows = std::max(2, static_cast<int>(extent.y / 1.4f) + 1);
                // The start value depends on variant and ratio alone, so a template looks the same
                // each time it is built. Variant 2 with a ratio of 1 starts from 1954 + 100 =
                // 2054.
                unsigned seed = 977u * static_cast<unsigned>(variant) + static_cast<unsigned>(ratio * 100.0f);
                const auto next = [&seed] {
                    // Unsigned arithmetic wraps around on overflow, which the sequence relies on;
                    // a signed seed would not be allowed to.
                    seed = seed * 1664525u + 1013904223u;
                    // Sixteen of the middle bits are scaled to 0 up to and including 1, as 65535 /
                    // 65535 is exactly 1.
                    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
                };
                for (int y = 0; y < rows; ++y) {
                    for (int x = 0; x < columns; ++x) {
                        // The centre of the cell, moved by up to 0.25 either way. With a width of
                        // 5 and 4 columns, the first centre is -2.5 + 5 * 0.5 / 4 = -1.875. The
                        // values are drawn in the order x, y, size, puff; another order would
                        // change every pattern.
                        const float px =
                            -extent.x * 0.5f + extent.x * (x + 0.5f) / columns + (next() - 0.5f) * 0.5f;
                        const float py =
                            -extent.y * 0.5f + extent.y * (y + 0.5f) / rows + (next() - 0.5f) * 0.5f;
                        // From 2.0 to 2.9, against a row spacing of 5 / 4 = 1.25, so neighbouring
                        // puffs overlap and the outer ones reach past the extent.
                        const float size = 2.0f + next() * 0.9f;
                        // The remainder matters when the draw is exactly 1: the product is then
                        // CloudPuffCount, which wraps to 0 and gives puff 1 instead of a number
                        // past the last one.
                        const int puff =
                            1 + static_cast<int>(next() * MapArt::CloudPuffCount) % MapArt::CloudPuffCount;
                        // The order alternates like a chessboard between 25 and 26, so puffs side
                        // by side or one above the other never share one.
                        Picture(root, "Puff", MapArt::CloudPuff(puff), {px, py}, {size, size * 0.85f},
                                OrderFog + (x + y) % 2);
                    }
                }
                root.SetActive(true);
            });
        }
    }
}

// The body shared by the task, mission and hunt markers. Pictures and marks hang under
// ObjectGroup, while the collider and the component sit on the root, so the look can be hidden
// without switching off the marker itself. The root is left inactive for the caller to finish.
template <typename Kind>
Kind& MarkerBase(GameObject& root, const std::string& sprite) {
    root.SetActive(false);
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({1.0f, 1.0f});
    GameObject& group = GameObject::Create("ObjectGroup", &root);
    Picture(group, "Shadow", MapArt::MarkerShadow, {0.0f, -0.42f}, {0.8f, 0.25f}, OrderMarker - 1);
    engine::SpriteRenderer& picture =
        Picture(group, "AreaSquare", sprite, {0.0f, 0.0f}, {1.0f, 1.0f}, OrderMarker);
    Kind& marker = root.AddComponent<Kind>();
    marker.TransformRoot = &root;
    marker.Collider2DRoot = &collider;
    marker.ObjectGroup = &group;
    marker.AreaSquare = &picture;
    // The three marks stand on the same spot with the same order, so showing one means hiding the
    // others, or they lie on top of each other.
    marker.GameElementChallenge =
        &Mark(group, "GameElementChallenge", MapArt::ChallengeMark, {0.45f, 0.5f}, 0.45f);
    marker.GameElementComplete =
        &Mark(group, "GameElementComplete", MapArt::FinishMark, {0.45f, 0.5f}, 0.45f);
    marker.GameElementFailed = &Mark(group, "GameElementFailed", MapArt::FailedMark, {0.45f, 0.5f}, 0.45f);
    return marker;
}

// The builder keeps the sprite's pointer and not a copy of its text, so the argument must stay
// valid as long as the registration, as a constant does.
template <typename Kind>
void RegisterMarker(const char* sprite) {
    engine::Templates::Register(MapObjectTemplates::Group, Kind::TemplateName, [sprite](GameObject& root) {
        MarkerBase<Kind>(root, sprite);
        root.SetActive(true);
    });
}

void RegisterHuntArea() {
    engine::Templates::Register(MapObjectTemplates::Group, MapObject_HuntArea::TemplateName,
                                [](GameObject& root) {
                                    auto& marker = MarkerBase<MapObject_HuntArea>(root, MapArt::HuntIcon(0));
                                    // The bar is a child of the root and not of ObjectGroup, so
                                    // hiding the group leaves it as it is.
                                    marker.GameElementTime = &TimeBar(root, "GameElementTime", {0.0f, 0.8f});
                                    // The icons are put by their index once the atlas has them.
                                    marker.AreaSprites.clear();
                                    root.SetActive(true);
                                });
}

// A simpler marker without status marks or a time bar. The sprite's pointer is kept as in
// RegisterMarker, so the same rule for its lifetime holds.
template <typename Kind>
void RegisterStoryPoint(const char* sprite) {
    engine::Templates::Register(MapObjectTemplates::Group, Kind::TemplateName, [sprite](GameObject& root) {
        root.SetActive(false);
        auto& collider = root.AddComponent<engine::BoxCollider2D>();
        collider.SetSize({1.0f, 1.0f});
        GameObject& group = GameObject::Create("ObjectGroup", &root);
        Picture(group, "Shadow", MapArt::MarkerShadow, {0.0f, -0.42f}, {0.8f, 0.25f}, OrderMarker - 1);
        Picture(group, "Picture", sprite, {0.0f, 0.0f}, {1.0f, 1.0f}, OrderMarker);
        Kind& point = root.AddComponent<Kind>();
        point.TransformRoot = &root;
        point.Collider2DRoot = &collider;
        // Kinds with and without an ObjectGroup field share this builder: the check is made at
        // compile time, and for a kind lacking the field the assignment is left out. The group
        // object exists either way.
        if constexpr (requires { point.ObjectGroup; })
            point.ObjectGroup = &group;
        root.SetActive(true);
    });
}

void RegisterReward() {
    engine::Templates::Register(
        MapObjectTemplates::Group, BuildingReward::TemplateName, [](GameObject& root) {
            root.SetActive(false);
            GameObject& group = GameObject::Create("TransformGroup", &root);
            Picture(group, "Glow", MapArt::RewardGlow, {0.0f, 0.0f}, {0.7f, 0.7f}, OrderWidget + 3);
            // Built by hand because Picture always requests a sprite, and which item is shown is
            // not known here. It gets the same sliced mode and lies over the glow, with order 44
            // against 43.
            GameObject& item = GameObject::Create("SpriteRendererItem", &group);
            item.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.1f});
            auto& itemRenderer = item.AddComponent<engine::SpriteRenderer>();
            itemRenderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
            itemRenderer.SetSize({0.45f, 0.45f});
            itemRenderer.SetSortingOrder(OrderWidget + 4);
            // A child of the root, so moving, scaling or hiding TransformGroup does not touch the
            // spark.
            GameObject& hit = Mark(root, "HitFX", MapArt::HitSpark, {0.0f, 0.0f}, 1.0f);
            auto& reward = root.AddComponent<BuildingReward>();
            reward.SpriteRendererItem = &itemRenderer;
            reward.TransformGroup = &group;
            reward.HitFX = &hit;
            // Drawn once for each object built, so rewards on the map at the same time differ;
            // setting one up again does not pass through here.
            reward.RandomSeed = engine::Random::Range(0.0f, 100.0f);
            root.SetActive(true);
        });
}

}  // namespace

// Fills the group with one builder per name. A new kind needs its line here, and its component
// must offer the fields that the chosen helper assigns, or the template does not compile.
void MapObjectTemplates::Register() {
    RegisterBuilding<MapObject_Building>();
    RegisterBuilding<MapObject_Building_Make>();
    RegisterBuilding<MapObject_Building_Campfire>();
    RegisterBuilding<MapObject_Building_Lookout>();
    RegisterBuilding<MapObject_Building_WorkPlace>();
    RegisterBuilding<MapObject_Building_MachineWorkPlace>();
    RegisterBuilding<MapObject_Building_KitchenPlus>();
    RegisterMeetingPlace();
    RegisterArea();
    RegisterClouds();
    RegisterMarker<MapObject_MissionPoint>(MapArt::MissionPoint);
    RegisterMarker<MapObject_GameTask>(MapArt::GameTask);
    RegisterMarker<MapObject_ActivityTask>(MapArt::ActivityTask);
    RegisterHuntArea();
    RegisterStoryPoint<MapObject_DramaPoint>(MapArt::DramaPoint);
    RegisterStoryPoint<MapObject_DramaPoint_Random>(MapArt::DramaPointRandom);
    RegisterReward();
}

/*
 * Builds in code the object trees of the island's heads-up screens, the mission row and the
 * mission screen. Each registration names a bundle and a template and gives a builder, which
 * receives the root object, adds children through ScreenLayout, adds the template's component and
 * fills its fields with the parts just made. Positions passed to the layout helpers count from the
 * parent's centre, so a part hung under a button or pill moves with it. Several of these positions
 * are repeated as Spots in HudTemplates, and the two must change together.
 */
#include "screens/hud/HudTemplates.h"

#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/ElementPlayerMIssionProgress.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_Menu.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/hud/MainUI_Scene.h"
#include "screens/hud/MainUI_StorageInfo.h"
#include "screens/hud/MainUI_StorageItemAdd.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

constexpr const char* Table = "UI";
constexpr const char* ItemAtlas = "ItemAtlas";
const engine::Color Strip{0.05f, 0.07f, 0.12f, 0.78f};
const engine::Color Pill{0.10f, 0.13f, 0.22f, 0.92f};
const engine::Color Round{0.16f, 0.22f, 0.36f, 0.95f};

// The box starts as white at a quarter opacity and is then passed to AtlasSprite with its sprite.
// The image is returned so that callers can keep its rectangle or its object.
engine::ui::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size, const char* atlas, const char* sprite) {
    engine::ui::Image& image = L::Box(parent, name, position, size, engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    L::AtlasSprite(image, atlas, sprite);
    return image;
}

// Carries the parts of one pill from CurrencyPill to RegisterPlayerInfo. The pointers own nothing:
// the parts belong to the object tree under the pill. CurrencyPill sets all four before it
// returns, so the caller dereferences them without a check.
struct Counter {
    engine::ui::Text* text = nullptr;
    engine::ui::Button* add = nullptr;
    engine::RectTransform* icon = nullptr;
    engine::GameObject* addPicture = nullptr;
};

// A currency pill: the item's icon, its count and the add button.
Counter CurrencyPill(engine::GameObject& parent, const std::string& name, float x, const char* itemSprite,
                     const char* addSprite) {
    Counter counter;
    // The name goes into the child names: "Money" gives GroupMoney, ImageMoneyIcon, TextMoneyCount
    // and ButtonMoneyAdd. The pill reaches 145 to each side of its centre. In it the icon covers
    // -139 to -71, the count -70 to 70 and the button 85 to 145, so a longer count has no spare
    // room on the left.
    engine::GameObject& pill = L::Node(parent, "Group" + name, {x, 480.0f}, {290.0f, 80.0f});
    L::Framed(pill, "ImagePill", {0.0f, 0.0f}, {290.0f, 80.0f}, Pill);
    counter.icon = &Picture(pill, ("Image" + name + "Icon").c_str(), {-105.0f, 0.0f}, {68.0f, 68.0f},
                            ItemAtlas, itemSprite)
                        .GetRectTransform();
    counter.text = &L::Label(pill, "Text" + name + "Count", {0.0f, 0.0f}, {140.0f, 60.0f}, 36, L::Body,
                             TextAnchor::MiddleRight);
    engine::ui::Button& add =
        L::Button(pill, "Button" + name + "Add", {115.0f, 0.0f}, {60.0f, 60.0f}, L::Confirm, "", "");
    // The picture is a child of the button and is returned apart from it, because the music coins'
    // pill uses it as a marker that can be shown and hidden while the button stays.
    counter.addPicture =
        &Picture(add.GetGameObject(), "ImageAdd", {0.0f, 0.0f}, {52.0f, 52.0f}, ScreenArt::Atlas, addSprite)
             .GetGameObject();
    counter.add = &add;
    return counter;
}

void RegisterPlayerInfo() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_PlayerInfo::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // The bar is 120 high around y 480, so it runs from 420 to 540, the top edge of the
            // 1080 canvas.
            L::Box(root, "ImageBar", {0.0f, 480.0f}, {1920.0f, 120.0f}, Strip);
            auto& info = root.AddComponent<MainUI_PlayerInfo>();
            // The button is 110 wide and the head box in it 100, which leaves a border of 5 in the
            // edge colour on each side. Its centre is repeated as HudTemplates::PlayerHead.
            engine::ui::Button& head =
                L::Button(root, "ButtonPlayerHead", {-880.0f, 480.0f}, {110.0f, 110.0f}, L::Edge, "", "");
            info.ButtonPlayerHead = head;
            info.ImagePlayerHead =
                L::Box(head.GetGameObject(), "ImagePlayerHead", {0.0f, 0.0f}, {100.0f, 100.0f}, L::TabOff);
            Picture(root, "ImageLevel", {-750.0f, 480.0f}, {84.0f, 84.0f}, ScreenArt::Atlas,
                    ScreenArt::IconLevel);
            info.TextLevel = L::Label(root, "TextLevel", {-750.0f, 476.0f}, {70.0f, 56.0f}, 36, L::Ink);
            info.TextExp = L::Label(root, "TextExp", {-575.0f, 500.0f}, {230.0f, 40.0f}, 26, L::Body);
            engine::ui::Image& track = L::Box(root, "SliderExp", {-575.0f, 458.0f}, {230.0f, 20.0f}, L::Ink);
            // The fill is made with no size of its own, as a child of the track, and is handed to
            // the slider as its fill rectangle. The slider sits on the track's object, so
            // SliderExp is both the bar's name and the slider's.
            engine::ui::Image& fill = L::Box(track.GetGameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f},
                                             engine::Color{0.40f, 0.85f, 0.45f, 1.0f});
            auto& slider = track.GetGameObject().AddComponent<engine::ui::Slider>();
            slider.SetFillRect(&fill.GetRectTransform());
            info.SliderExp = slider;
            // The pills stand 310 apart and are 290 wide, which leaves gaps of 20. The last one
            // ends at 680 + 145 = 825, just short of the settings button, whose left edge is 880 -
            // 50 = 830. A wider pill or a fifth one needs the whole row laid out again.
            const Counter money = CurrencyPill(root, "Money", -250.0f, "Item_100000", ScreenArt::IconAdd);
            const Counter gem = CurrencyPill(root, "Gem", 60.0f, "Item_100002", ScreenArt::IconAdd);
            const Counter coin = CurrencyPill(root, "MusicCoin", 370.0f, "Item_100004", ScreenArt::IconReset);
            const Counter moon = CurrencyPill(root, "MoonStone", 680.0f, "Item_100009", ScreenArt::IconAdd);
            info.TextMoneyCount = *money.text;
            info.ButtonMoneyAdd = *money.add;
            info.RectTransformMoneyIcon = money.icon;
            info.TextGemCount = *gem.text;
            info.ButtonGemAdd = *gem.add;
            info.RectTransformGemIcon = gem.icon;
            info.TextMusicCoinCount = *coin.text;
            info.ButtonMusicCoinAdd = *coin.add;
            info.RectTransformMusicCoinIcon = coin.icon;
            // The reset marker: the music coins' button shows the reset arrows and acts while it is shown.
            info.ObjectResetIcon = coin.addPicture;
            info.TextMoonStoneCount = *moon.text;
            info.ButtonMoonStoneAdd = *moon.add;
            info.RectTransformMoonStoneIcon = moon.icon;
            // The centre is repeated as HudTemplates::Settings.
            engine::ui::Button& settings =
                L::Button(root, "ButtonSettings", {880.0f, 480.0f}, {100.0f, 100.0f}, Round, "", "");
            Picture(settings.GetGameObject(), "ImageIcon", {0.0f, 0.0f}, {84.0f, 84.0f}, ScreenArt::Atlas,
                    ScreenArt::IconSettings);
            info.ButtonSettings = settings;
        });
}

// Makes a square icon button with a caption below it. The caption is a child of the root, not of
// the button, so hiding the button leaves the caption visible. Its name is the button's name plus
// "Text", which is how it can be found again. With the default y of -420 the button covers -490 to
// -350 and the caption -535 to -495, just above the canvas edge at -540.
engine::ui::Button& FeatureButton(engine::GameObject& root, const char* name, float x, const char* icon,
                                  const char* key, engine::Color color, float y = -420.0f) {
    engine::ui::Button& button = L::Button(root, name, {x, y}, {140.0f, 140.0f}, color, "", "");
    Picture(button.GetGameObject(), "ImageIcon", {0.0f, 4.0f}, {112.0f, 112.0f}, ScreenArt::Atlas, icon);
    L::Caption(root, std::string(name) + "Text", {x, y - 95.0f}, {156.0f, 40.0f}, 26, Table, key, L::Body);
    return button;
}

void RegisterFeature() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_MainGameFeature::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // The strip runs from x 80 to 760 and backs the four buttons from music to missions,
            // whose outer edges are 110 and 730. The lobby button stands apart at the far left,
            // outside the strip.
            L::Box(root, "ImageBar", {420.0f, -450.0f}, {680.0f, 200.0f}, Strip);
            auto& bar = root.AddComponent<MainUI_MainGameFeature>();
            // This x and those of the buttons below, with the default y of -420, are repeated in
            // HudTemplates as Lobby, PlayMusic, Characters, Work, Missions and Treasure. The row's
            // buttons are 160 apart, which leaves 4 between captions that are 156 wide.
            bar.ButtonBackMainLobby = FeatureButton(root, "ButtonBackMainLobby", -840.0f, ScreenArt::IconHome,
                                                    "Hud_Lobby", L::Cancel);
            bar.ButtonPlayMusic =
                FeatureButton(root, "ButtonPlayMusic", 180.0f, ScreenArt::IconMusic, "Hud_Play", L::Music);
            bar.ButtonCharacter = FeatureButton(root, "ButtonCharacter", 340.0f, ScreenArt::IconCharacters,
                                                "Hud_Characters", Round);
            bar.ButtonWork =
                FeatureButton(root, "ButtonWork", 500.0f, ScreenArt::IconWork, "Hud_Work", Round);
            engine::ui::Button& missions = FeatureButton(root, "ButtonMission", 660.0f,
                                                         ScreenArt::IconMissions, "Hud_Missions", L::Island);
            bar.ButtonMission = missions;
            // The treasure opens nothing: it is not shown.
            bar.ButtonTreasure = FeatureButton(root, "ButtonTreasure", 820.0f, ScreenArt::IconTreasure,
                                               "Hud_Treasure", L::Shop);
            // The button is still made and assigned, so the component's field is filled when Awake
            // wires its buttons. Button and caption are switched off separately because they are
            // siblings under the root.
            bar.ButtonTreasure->GetGameObject().SetActive(false);
            if (engine::GameObject* caption = root.FindChild("ButtonTreasureText"))
                caption->SetActive(false);
            // The badge hangs on the missions button's upper right corner: its centre is 56 from
            // the button's centre and its half size 28, so it ends at 84, which is 14 beyond the
            // button's edge at 70.
            engine::GameObject& badge =
                L::Node(missions.GetGameObject(), "ObjectFinish", {56.0f, 56.0f}, {56.0f, 56.0f});
            // The count lies on the badge's picture, clear of the icon's border.
            engine::ui::Image& back = L::Box(badge, "ImageBadge", {0.0f, 0.0f}, {56.0f, 56.0f},
                                             engine::Color{0.86f, 0.20f, 0.22f, 1.0f});
            bar.TextFinishCount = L::Label(back.GetGameObject(), "TextFinishCount", {0.0f, 0.0f},
                                           {56.0f, 44.0f}, 26, engine::Color::White());
            // Hidden until MainUI_MainGameFeature has counted the missions, so that an empty badge
            // does not show before the first count.
            badge.SetActive(false);
            bar.ObjectFinish = badge;
        });
}

void RegisterStorage() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_StorageInfo::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // The group's top edge is 330 + 45 = 375, which keeps it clear of the player bar,
            // whose lower edge is at 420. Icon and count are placed inside the group, so moving
            // the group moves both.
            engine::GameObject& group = L::Node(root, "GroupStorage", {-800.0f, 330.0f}, {260.0f, 90.0f});
            L::Framed(group, "ImagePanel", {0.0f, 0.0f}, {260.0f, 90.0f}, Pill);
            auto& storage = root.AddComponent<MainUI_StorageInfo>();
            storage.RectTransformIcon = &Picture(group, "ImageStorage", {-85.0f, 0.0f}, {76.0f, 76.0f},
                                                 ScreenArt::Atlas, ScreenArt::IconStorage)
                                             .GetRectTransform();
            storage.TextStorageCount =
                L::Label(group, "TextStorageCount", {40.0f, 0.0f}, {160.0f, 60.0f}, 36, L::Body);
        });
}

// A column of buttons at the right edge, over a strip of its own.
void RegisterMenu() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_Menu::TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            L::Box(root, "ImageBar", {840.0f, -20.0f}, {220.0f, 840.0f}, Strip);
            auto& menu = root.AddComponent<MainUI_Menu>();
            // The column starts at MenuCharacters and goes down in steps of 200: y 300, 100, -100
            // and -300. A caption ends 115 below its button's centre and the next button begins
            // 130 below it, so the step leaves a gap of 15. The strip covers y 400 to -440, enough
            // for the last caption, which ends at -415.
            const float x = HudTemplates::MenuCharacters.x;
            menu.ButtonCharacter = FeatureButton(root, "ButtonCharacter", x, ScreenArt::IconCharacters,
                                                 "Hud_Characters", Round, HudTemplates::MenuCharacters.y);
            menu.ButtonPackage = FeatureButton(root, "ButtonPackage", x, ScreenArt::IconStorage,
                                               "Hud_Package", Round, HudTemplates::MenuCharacters.y - 200.0f);
            menu.ButtonMission =
                FeatureButton(root, "ButtonMission", x, ScreenArt::IconMissions, "Hud_Missions", L::Island,
                              HudTemplates::MenuCharacters.y - 400.0f);
            menu.ButtonOption = FeatureButton(root, "ButtonOption", x, ScreenArt::IconSettings, "Hud_Options",
                                              Round, HudTemplates::MenuCharacters.y - 600.0f);
        });
}

// Three buttons at the bottom left.
void RegisterScene() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_Scene::TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            L::Box(root, "ImageBar", {-660.0f, -450.0f}, {600.0f, 200.0f}, Strip);
            auto& scene = root.AddComponent<MainUI_Scene>();
            // The buttons start at SceneWork and stand 180 apart, at x -840, -660 and -480. With
            // their half width of 70 they cover -910 to -410, inside the strip's -960 to -360.
            // Moving SceneWork moves the buttons but not the strip.
            const float x = HudTemplates::SceneWork.x;
            scene.ButtonCharacterWorkState =
                FeatureButton(root, "ButtonCharacterWorkState", x, ScreenArt::IconWork, "Hud_Work", Round);
            scene.ButtonMap =
                FeatureButton(root, "ButtonMap", x + 180.0f, ScreenArt::IconIsland, "Hud_Map", Round);
            scene.ButtonMusicGame = FeatureButton(root, "ButtonMusicGame", x + 360.0f, ScreenArt::IconMusic,
                                                  "Hud_Play", L::Music);
        });
}

// A panel with its heading and the storage icon the items fly to.
void RegisterStorageItemAdd() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_StorageItemAdd::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // The anchor is a 1 by 1 node that holds the panel's place on the canvas, while the
            // group lies at zero inside it. The group's own position is thus an offset from its
            // resting place, and code that moves the group can return it by setting zero.
            engine::GameObject& anchor = L::Node(root, "GroupAnchor", {300.0f, 300.0f}, {1.0f, 1.0f});
            engine::GameObject& group = L::Node(anchor, "RectTransformGroup", {0.0f, 0.0f}, {420.0f, 120.0f});
            L::Framed(group, "ImagePanel", {0.0f, 0.0f}, {420.0f, 120.0f}, Pill);
            auto& panel = root.AddComponent<MainUI_StorageItemAdd>();
            // This picture serves twice, as the visible storage icon and as the end point kept in
            // RectTransformFlyEnd. Moving the icon therefore moves the point as well.
            engine::ui::Image& icon = Picture(group, "RectTransformFlyEnd", {-140.0f, 0.0f}, {96.0f, 96.0f},
                                              ScreenArt::Atlas, ScreenArt::IconStorage);
            L::Caption(group, "TextTitle", {60.0f, 0.0f}, {270.0f, 60.0f}, 32, Table, "Hud_StorageArrival",
                       L::Body, TextAnchor::MiddleLeft);
            panel.RectTransformGroup = group.GetRectTransform();
            panel.RectTransformFlyEnd = &icon.GetRectTransform();
        });
}

void RegisterMissionRow() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), ElementPlayerMIssionProgress::TemplateName,
        [](engine::GameObject& root) {
            // The same size is set as the grid's cell size in RegisterMissions. Change both
            // together, or the parts placed here no longer match the cell that the grid gives the
            // row.
            const engine::Vector2 size{1280.0f, 150.0f};
            root.GetRectTransform()->SetSizeDelta(size);
            L::Framed(root, "ImageBack", {0.0f, 0.0f}, size, L::PanelLight);
            auto& row = root.AddComponent<ElementPlayerMIssionProgress>();
            // The award is an instance of another template, which must be registered by the time
            // this builder runs. When Instantiate gives null, the row is built without the award
            // and its field is left unset, so users of the field have to allow for that.
            if (engine::GameObject* award = engine::Templates::Instantiate(BundleName(eBundle::ElementUI),
                                                                           "ElementMissionAward2", &root)) {
                // The scale of 0.65 shrinks the whole award, children included, to fit the row's
                // height of 150 without changing its own template.
                award->SetName("ElementMissionAward2");
                award->GetRectTransform()->SetAnchoredPosition({-560.0f, 0.0f});
                award->GetTransform().SetLocalScale({0.65f, 0.65f, 1.0f});
                row.ElementMissionAward2 = award->GetComponent<ElementMissionAward2>();
            }
            row.TextTitle = L::Label(root, "TextTitle", {-330.0f, 48.0f}, {240.0f, 36.0f}, 24, L::Dim,
                                     TextAnchor::MiddleLeft);
            row.TextContent = L::Label(root, "TextContent", {80.0f, 48.0f}, {560.0f, 44.0f}, 32, L::Body,
                                       TextAnchor::MiddleLeft);
            // The track covers x -360 to 240. The finish time is centred at -210 with a width of
            // 300, so its left edge is also -360 and it lies over the track's left half. The
            // progress text covers 240 to 400 and begins where the track ends.
            engine::ui::Image& track =
                L::Box(root, "SliderProgress", {-60.0f, -25.0f}, {600.0f, 24.0f}, L::Ink);
            engine::ui::Image& fill =
                L::Box(track.GetGameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, L::Title);
            auto& slider = track.GetGameObject().AddComponent<engine::ui::Slider>();
            slider.SetFillRect(&fill.GetRectTransform());
            row.SliderProgress = slider;
            row.TextFinishTime = L::Label(root, "TextFinishTime", {-210.0f, -25.0f}, {300.0f, 40.0f}, 28,
                                          L::Title, TextAnchor::MiddleLeft);
            row.TextProgress = L::Label(root, "TextProgress", {320.0f, -25.0f}, {160.0f, 40.0f}, 28, L::Body,
                                        TextAnchor::MiddleRight);
            // The claim button: the state's picture on the left, its word beside it (not over it).
            engine::ui::Button& get =
                L::Button(root, "ButtonGet", {520.0f, 0.0f}, {230.0f, 100.0f}, L::Confirm, "", "");
            row.ImageGet = L::Box(get.GetGameObject(), "ImageGet", {-72.0f, 0.0f}, {70.0f, 70.0f},
                                  engine::Color::White());
            row.TextRewardState = L::Label(get.GetGameObject(), "TextRewardState", {38.0f, 0.0f},
                                           {140.0f, 60.0f}, 26, engine::Color::White());
            row.ButtonGet = get;
            // The sprites may arrive after the row is gone, so the callback holds a checked
            // reference to the row instead of a plain pointer.
            engine::ObjRef<ElementPlayerMIssionProgress> cell(row);
            // The order is a rule: the index is compared with the row's RewardState, so 0 has to
            // be the picture for in progress, 1 for ready and 2 for done.
            const char* sprites[3] = {ScreenArt::ClaimProgress, ScreenArt::ClaimReady, ScreenArt::ClaimDone};
            for (size_t i = 0; i < 3; ++i)
                ScreenArt::Load(row.Lifetime(), sprites[i], [cell, i](const ScreenArt::SpritePtr& sprite) {
                    if (!cell)
                        return;
                    // Each sprite is stored under its state, whatever order the loads end in. It
                    // goes on the button at once only when the row is in that state: for a row in
                    // state 1, the sprite of index 1 is set and those of 0 and 2 are just kept. A
                    // null sprite is stored too but leaves the button's picture as it was.
                    cell->SpritesGet[i] = sprite;
                    if (static_cast<size_t>(cell->playerMissionRewardData.RewardState) == i &&
                        cell->ImageGet && sprite)
                        cell->ImageGet->SetSprite(sprite);
                });
        });
}

void RegisterMissions() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_PlayerMIssion::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // Everything visible is put under this one canvas group, not under the root, so the
            // screen can treat its whole content as one through its Content field.
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& object = content.GetGameObject();
            L::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f},
                   engine::Color{0.04f, 0.05f, 0.09f, 0.92f});
            auto& screen = root.AddComponent<MainUI_PlayerMIssion>();
            L::Caption(object, "TextTitle", {-60.0f, 450.0f}, {700.0f, 90.0f}, 56, Table, "Hud_MissionsTitle",
                       L::Title, TextAnchor::MiddleLeft);
            screen.TextFinishCount = L::Label(object, "TextFinishCount", {700.0f, 450.0f}, {300.0f, 90.0f},
                                              52, L::Title, TextAnchor::MiddleRight);
            // The view covers x -510 to 830 and y -510 to 390, which leaves the heading above it,
            // whose lower edge is at 405. HudTemplates::FirstClaim follows from these numbers:
            // from the top at 390, less the grid's padding of 16 and half a row of 75, the first
            // row's centre is at y 299.
            engine::GameObject& view =
                L::Node(object, "ScrollViewMission", {160.0f, -60.0f}, {1340.0f, 900.0f});
            view.AddComponent<engine::ui::Image>().SetColor({0.03f, 0.05f, 0.09f, 0.7f});
            // Clips the rows to the view's rectangle. Without it a long list would be drawn over
            // the heading and below the view.
            view.AddComponent<engine::ui::RectMask2D>();
            auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
            scroll.SetHorizontal(false);
            scroll.SetVertical(true);
            // The order of these labels decides the tab numbers, and TypeOfTab turns a tab number
            // into a mission type. Reordering or adding a label needs the matching change there.
            GroupPageSideArea& side = WidgetTemplates::PageSideArea(object, view,
                                                                    {{Table, "Mission_Hunter"},
                                                                     {Table, "Mission_Adventurer"},
                                                                     {Table, "Mission_Artisan"},
                                                                     {Table, "Mission_Singer"},
                                                                     {Table, "Mission_Daily"}});
            for (size_t tab = 0; tab < side.PageSideOption.size(); ++tab) {
                engine::GameObject& page = *side.PageSideOption[tab].PageObj;
                engine::RectTransform* rect = page.GetRectTransform();
                // The page is anchored to the view's top edge across its full width, so a width
                // delta of 0 means as wide as the view. With the pivot at the top, the page grows
                // downwards as rows are added and its first row stays in place.
                rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                rect->SetPivot({0.5f, 1.0f});
                rect->SetSizeDelta({0.0f, 0.0f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
                // One fixed column makes the grid a plain list. Its height for n rows is 32 of
                // padding, 150 for each row and 14 between rows: five rows take 32 + 750 + 56 =
                // 838 and fit the view's 900, while six take 1002 and have to scroll.
                auto& grid = page.AddComponent<engine::ui::GridLayoutGroup>();
                grid.SetCellSize({1280.0f, 150.0f});
                grid.SetSpacing({0.0f, 14.0f});
                grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
                grid.SetConstraintCount(1);
                grid.SetChildAlignment(TextAnchor::UpperCenter);
                grid.SetPadding({0.0f, 0.0f, 16.0f, 16.0f});
                // Sets the page's height from the grid's preferred height. The height delta of 0
                // given above would otherwise stay, and the scroll view would have no extent to
                // scroll through.
                page.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
                    engine::ui::ContentSizeFitter::FitMode::PreferredSize);
                // Indexed by mission type and not by tab number, so code that places rows can go
                // straight from a mission's type to its page.
                screen.RectTransformContents[static_cast<size_t>(
                    MainUI_PlayerMIssion::TypeOfTab(static_cast<int>(tab)))] = rect;
            }
            // The scroll view moves one content rectangle at a time and starts with the first
            // tab's page. This relies on the side area having at least one tab.
            scroll.SetContent(side.PageSideOption[0].PageObj->GetRectTransform());
            screen.ScrollViewMission = scroll;
            screen.groupPageSideArea = side;
            screen.Content = content;
        });
}

}  // namespace

void HudTemplates::Register() {
    RegisterPlayerInfo();
    RegisterFeature();
    RegisterStorage();
    RegisterMenu();
    RegisterScene();
    RegisterStorageItemAdd();
    RegisterMissionRow();
    RegisterMissions();
}

/*
 * Assembles four shared widgets in code: the account bar, the tab column, the player card and the
 * price button. Each builder makes a root under the given parent, places its pictures and texts
 * through ScreenLayout, stores references to them in the widget's component and returns that
 * component. Values such as names, ratings and prices are left unset here, while captions come
 * from the string table. AccountTop switches its own root off while it fills the references; the
 * other three add their component first and fill it afterwards without doing so.
 */
#include "widgets/screen/WidgetTemplates.h"

#include "core/assets/AtlasStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ElementIAP_ButtonBuy.h"
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/GroupCollectionDetails.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/GroupPlayerInfo.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

// Shared by the bar, its bottom line and the fold button's offset. The pieces inside have fixed
// sizes, the tallest being the 124-unit head button, so a lower bar has to be checked against
// them.
constexpr float BarHeight = 150.0f;

// A coloured image button holding a picture.
engine::ui::Button& PictureButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color, engine::ui::Image** picture) {
    // The empty key gives a button without a caption, which leaves its face free for the picture.
    engine::ui::Button& button = L::Button(parent, name, position, size, color, "", "");
    // The picture covers 86% of the button, so the button's colour shows as a rim: on a 124-unit
    // button it is about 107 wide with nearly 9 left on each side. A box takes no taps, so they
    // still reach the button. `picture` must not be null, as it is written unconditionally.
    engine::ui::Image& image = L::Box(button.GetGameObject(), "Image", {0.0f, 0.0f}, size * 0.86f,
                                      engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    *picture = &image;
    return button;
}

// Adds one line of the breakdown and returns only the value text, since the title is a fixed
// caption. The title spans x -240 to 60 and the value 90 to 250, both inside the 560-wide panel
// (-280 to 280).
engine::ui::Text& DetailsRow(engine::GameObject& panel, const char* name, const char* key, float y) {
    L::Caption(panel, std::string(name) + "Title", {-90.0f, y}, {300.0f, 44.0f}, 30, "UI", key, L::Body,
               TextAnchor::MiddleLeft);
    return L::Label(panel, name, {170.0f, y}, {160.0f, 44.0f}, 32, L::Title, TextAnchor::MiddleRight);
}

}  // namespace

// Builds the bar from left to right, then the breakdown, and adds the GroupAccountTop component
// last, when everything it refers to exists. Parts that start hidden are switched off one by one,
// so waking the bar at the end does not show them.
GroupAccountTop& WidgetTemplates::AccountTop(engine::GameObject& parent) {
    engine::GameObject& bar = engine::GameObject::CreateUI("GroupAccountTop", &parent);
    // Built inactive, so the bar wakes with its references set (also outside a template).
    bar.SetActive(false);
    engine::RectTransform* rect = bar.GetRectTransform();
    // With the pivot on the top edge, the anchored y is the height of that edge: 540 puts it on
    // the top of the 1080-high canvas, and the bar reaches down to 390.
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({1920.0f, BarHeight});
    rect->SetAnchoredPosition({0.0f, GroupAccountTop::PanelOnY});
    bar.AddComponent<engine::ui::CanvasGroup>();
    // Children are placed from the bar's centre: its pivot is the top edge.
    engine::GameObject& body = L::Node(bar, "Body", {0.0f, 0.0f}, {0.0f, 0.0f});
    L::Box(body, "ImageBar", {0.0f, 0.0f}, {1920.0f, BarHeight}, engine::Color{0.05f, 0.07f, 0.12f, 0.82f});
    // Centred at -75 + 2 = -73 and 4 high, the line covers -75 to -71, flush with the bar's lower
    // edge.
    L::Box(body, "ImageBarLine", {0.0f, -BarHeight / 2.0f + 2.0f}, {1920.0f, 4.0f}, L::Edge);

    // Filled by PictureButton before it returns, so it can be dereferenced when the references are
    // stored below.
    engine::ui::Image* head = nullptr;
    engine::ui::Button& headButton =
        PictureButton(body, "ButtonPlayerHead", {-860.0f, 0.0f}, {124.0f, 124.0f}, L::PanelLight, &head);
    engine::ui::Text& name =
        L::Label(body, "TextName", {-610.0f, 26.0f}, {340.0f, 56.0f}, 38, L::Body, TextAnchor::MiddleLeft);
    L::Caption(body, "TextRatingTitle", {-610.0f, -30.0f}, {200.0f, 44.0f}, 28, "UI", "Rating", L::Dim,
               TextAnchor::MiddleLeft);
    engine::ui::Image& badge =
        L::Box(body, "ImageRating", {-390.0f, 0.0f}, {96.0f, 96.0f}, engine::Color{0.8f, 0.55f, 0.3f, 1.0f});
    engine::ui::Text& rating =
        L::Label(body, "TextRating", {-220.0f, 0.0f}, {220.0f, 90.0f}, 60, L::Title, TextAnchor::MiddleLeft);
    engine::ui::Text& addRating = L::Label(body, "TextAddRating", {-40.0f, 20.0f}, {160.0f, 50.0f}, 32,
                                           GroupAccountTop::RiseColor, TextAnchor::MiddleLeft);
    addRating.GetGameObject().SetActive(false);

    // The holder is switched off, not the button in it. The bar receives only the button, so
    // showing it means activating its parent.
    engine::GameObject& characterHolder = L::Node(body, "CharacterArea", {130.0f, 0.0f}, {220.0f, 96.0f});
    engine::ui::Button& character = L::Button(characterHolder, "ButtonCharacter", {0.0f, 0.0f},
                                              {220.0f, 96.0f}, L::Step, "UI", "Character", 34);
    characterHolder.SetActive(false);

    // Spans x 160 to 720, which leaves 20 units before the reset area starts at 740. Its children
    // are placed from its own centre.
    engine::ui::Image& coinArea = L::Box(body, "MusicCoinArea", {440.0f, 0.0f}, {560.0f, 116.0f},
                                         engine::Color{0.16f, 0.12f, 0.28f, 0.9f});
    engine::GameObject& coins = coinArea.GetGameObject();
    engine::ui::Image& coinIcon = L::Box(coins, "ImageMusicCoin", {-230.0f, 0.0f}, {84.0f, 84.0f}, L::Music);
    // The purple square stands in until the sprite arrives, and stays if it is missing.
    L::AtlasSprite(coinIcon, "ItemAtlas", "Item_" + AtlasStation::FormatId(100004, 6));
    engine::ui::Text& musicPoint = L::Label(coins, "TextMusicPoint", {-90.0f, 18.0f}, {180.0f, 60.0f}, 44,
                                            L::Title, TextAnchor::MiddleLeft);
    engine::ui::Text& addPoint = L::Label(coins, "TextAddPoint", {-90.0f, -32.0f}, {180.0f, 40.0f}, 30,
                                          GroupAccountTop::RiseColor, TextAnchor::MiddleLeft);
    L::Caption(coins, "TextDailyTitle", {130.0f, 24.0f}, {240.0f, 40.0f}, 26, "UI", "DailyMusicCoin", L::Dim);
    engine::ui::Text& dailyPoint =
        L::Label(coins, "TextDailyPoint", {130.0f, -20.0f}, {240.0f, 50.0f}, 36, L::Body);
    engine::ui::Button& tipButton =
        L::Button(coins, "ButtonMusicPointTip", {250.0f, 0.0f}, {56.0f, 56.0f}, L::Step, "", "");
    // Set directly as text, not as a string-table entry, so it stays the same in every language.
    L::Label(tipButton.GetGameObject(), "Text", {0.0f, 0.0f}, {56.0f, 56.0f}, 36, engine::Color::White())
        .SetText("?");
    // The "?"'s own mark, on its lower corner beside the letter: inside the coin area, clear of the
    // reset button beside it.
    engine::ui::Image& tip = L::Box(tipButton.GetGameObject(), "ObjectMusicPointTip", {18.0f, -20.0f},
                                    {22.0f, 22.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The box is fully transparent, so nothing shows before the sprite has loaded or when it is
    // missing. Its right edge is at 250 + 18 + 11 = 279, just within the coin area's 280.
    L::AtlasSprite(tip, ScreenArt::Atlas, ScreenArt::IconCoinTip);
    coins.SetActive(false);

    engine::GameObject& resetArea = L::Node(body, "CollectionResetArea", {830.0f, 0.0f}, {180.0f, 96.0f});
    engine::ui::Button& reset = L::Button(resetArea, "ButtonCollectionReset", {0.0f, 0.0f}, {180.0f, 96.0f},
                                          L::Shop, "UI", "DailyReset", 30);
    resetArea.SetActive(false);

    // Sits below the bar, from -77 to -129 under its centre. With the bar moved off to 705 the
    // centre is at 630, so the button spans 553 to 501 and its lower part stays on the canvas,
    // whose top is 540.
    engine::ui::Button& panel = L::Button(body, "ButtonPanel", {700.0f, -BarHeight / 2.0f - 28.0f},
                                          {110.0f, 52.0f}, engine::Color{0.05f, 0.07f, 0.12f, 0.82f}, "", "");
    L::Label(panel.GetGameObject(), "Text", {0.0f, 0.0f}, {110.0f, 52.0f}, 30, L::Edge).SetText("▲▼");

    // The breakdown hangs under the coin area.
    engine::GameObject& detailsObject =
        L::Node(body, "GroupCollectionDetails", {440.0f, -300.0f}, {560.0f, 380.0f});
    auto& detailsGroup = detailsObject.AddComponent<engine::ui::CanvasGroup>();
    L::Framed(detailsObject, "ImagePanel", {0.0f, 0.0f}, {560.0f, 380.0f}, L::Panel);
    auto& details = detailsObject.AddComponent<GroupCollectionDetails>();
    details.Root = detailsGroup;
    // The five rows step down by 55 and are 44 high, leaving 11 between them. The last ends at
    // -102, above the skill row that starts at -110.
    details.TextClear = DetailsRow(detailsObject, "TextClear", "CoinClear", 140.0f);
    details.TextRank = DetailsRow(detailsObject, "TextRank", "CoinRank", 85.0f);
    details.TextFullcombo = DetailsRow(detailsObject, "TextFullcombo", "CoinFullCombo", 30.0f);
    details.TextSkillBonus = DetailsRow(detailsObject, "TextSkillBonus", "CoinSkillBonus", -25.0f);
    details.TextTotal = DetailsRow(detailsObject, "TextTotal", "CoinTotal", -80.0f);
    engine::GameObject& skill = L::Node(detailsObject, "SkillDetails", {0.0f, -145.0f}, {520.0f, 70.0f});
    // The skill line is one object of its own, so it can be hidden without touching the rows
    // above.
    details.SkillDetails = skill;
    details.SkillTitle = L::Caption(skill, "SkillTitle", {-190.0f, 0.0f}, {140.0f, 60.0f}, 26, "UI",
                                    "MusicSkill", L::Dim, TextAnchor::MiddleLeft);
    details.SkillInfo =
        L::Label(skill, "SkillInfo", {40.0f, 0.0f}, {320.0f, 60.0f}, 24, L::Body, TextAnchor::MiddleLeft);
    details.SkillAchieved =
        L::Box(skill, "SkillAchieved", {230.0f, 0.0f}, {40.0f, 40.0f}, L::Confirm).GetGameObject();
    // Switched off separately, so it stays closed when the bar is activated.
    detailsObject.SetActive(false);

    auto& top = bar.AddComponent<GroupAccountTop>();
    top.ButtonPanel = panel;
    top.ButtonPlayerHead = headButton;
    top.ImagePlayerHead = *head;
    top.TextName = name;
    top.TextRating = rating;
    top.TextAddRating = addRating;
    top.ImageRating = badge;
    top.MusicCoinArea = coins;
    top.CollectionResetArea = resetArea;
    top.ButtonCollectionReset = reset;
    top.ButtonMusicPointTip = tipButton;
    top.groupCollectionDetails = details;
    top.ObjectMusicPointTip = tip.GetGameObject();
    top.TextMusicPoint = musicPoint;
    top.TextAddPoint = addPoint;
    top.TextDailyPoint = dailyPoint;
    top.ButtonCharacter = character;
    // Must stay after the last assignment: the component wakes here and finds its references set.
    bar.SetActive(true);
    return top;
}

// Uses the default column: tabs centred at 280, 130, -20 and so on, each 104 high.
GroupPageSideArea& WidgetTemplates::PageSideArea(engine::GameObject& parent, engine::GameObject& pages,
                                                 const std::vector<Tab>& tabs) {
    return PageSideArea(parent, pages, tabs, TabColumn{});
}

// Builds tab i and page i together and stores them as entry i of PageSideOption, so the order of
// `tabs` is the order of the pages. An empty list leaves only the back button.
GroupPageSideArea& WidgetTemplates::PageSideArea(engine::GameObject& parent, engine::GameObject& pages,
                                                 const std::vector<Tab>& tabs, const TabColumn& column) {
    engine::GameObject& side = L::Node(parent, "GroupPageSideArea", {-800.0f, 0.0f}, {320.0f, 1080.0f});
    L::Box(side, "ImageSide", {0.0f, 0.0f}, {320.0f, 1080.0f}, engine::Color{0.05f, 0.07f, 0.12f, 0.88f});
    auto& area = side.AddComponent<GroupPageSideArea>();
    engine::ui::Button& back =
        L::Button(side, "ButtonBack", {-40.0f, 460.0f}, {200.0f, 96.0f}, L::Cancel, "UI", "Back", 36);
    area.ButtonBack = back;
    // Off comes first and on second; the order matters to whoever indexes the pair.
    area.ColorPageOption = {L::TabOff, L::TabOn};
    area.TextColorOn = engine::Color::White();
    area.TextColorOff = L::Dim;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The tap area is 16 higher than the visible picture, so `pitch` should exceed `height` +
        // 16 to keep neighbours apart: by default 150 against 120. `height` must also be above 14
        // for the label to have any room.
        const float y = column.firstY - static_cast<float>(i) * column.pitch;
        const std::string index = std::to_string(i);
        engine::ui::Button& tab =
            L::Button(side, "ButtonPage" + index, {-20.0f, y}, {260.0f, column.height + 16.0f},
                      engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, "", "");
        // The button itself is transparent, so the tab's visible colour is this picture's. Every
        // tab starts in the off colours, the first included.
        engine::ui::Image& picture =
            L::Box(tab.GetGameObject(), "ImagePage", {0.0f, 0.0f}, {240.0f, column.height}, L::TabOff);
        engine::ui::Text& label =
            L::Caption(picture.GetGameObject(), "TextPage", {0.0f, 0.0f}, {220.0f, column.height - 14.0f},
                       column.fontSize, tabs[i].table, tabs[i].key, L::Dim);
        // Zero size stretches the page over `pages`; only the first starts active.
        engine::GameObject& page = L::Node(pages, "Page" + index, {0.0f, 0.0f}, {0.0f, 0.0f});
        page.SetActive(i == 0);
        area.PageSideOption.push_back({page, tab, picture, label});
    }
    return area;
}

// Builds a 520 × 150 card centred on `position`. The head and rating boxes are plain colours here,
// and the name, rating and score texts are left without content.
GroupPlayerInfo& WidgetTemplates::PlayerInfo(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& card = L::Node(parent, "GroupPlayerInfo", position, {520.0f, 150.0f});
    L::Framed(card, "ImageCard", {0.0f, 0.0f}, {520.0f, 150.0f}, L::Panel);
    auto& info = card.AddComponent<GroupPlayerInfo>();
    info.ImagePlayerHead = L::Box(card, "ImagePlayerHead", {-190.0f, 0.0f}, {116.0f, 116.0f}, L::PanelLight);
    info.TextName =
        L::Label(card, "TextName", {20.0f, 36.0f}, {280.0f, 50.0f}, 34, L::Body, TextAnchor::MiddleLeft);
    info.ImageRating = L::Box(card, "ImageRating", {-70.0f, -30.0f}, {64.0f, 64.0f}, L::Shop);
    info.TextRating =
        L::Label(card, "TextRating", {90.0f, -30.0f}, {240.0f, 64.0f}, 56, L::Title, TextAnchor::MiddleLeft);
    info.TextScore = L::Label(card, "TextScore", {190.0f, 36.0f}, {120.0f, 40.0f}, 26, L::Dim);
    return info;
}

// Scales the coin and the text box with the button, but the font stays at 34. `size.x` must exceed
// `size.y`, or the text box has no width.
ElementIAP_ButtonBuy& WidgetTemplates::PriceButton(engine::GameObject& parent, engine::Vector2 position,
                                                   engine::Vector2 size) {
    engine::ui::Button& button = L::Button(parent, "ElementIAP_ButtonBuy", position, size, L::Shop, "", "");
    engine::GameObject& object = button.GetGameObject();
    auto& price = object.AddComponent<ElementIAP_ButtonBuy>();
    price.ButtonThis = button;
    // The coin is centred in a square at the left end. On a 300 × 100 button it is 72 wide at x
    // -100, and the text box is 200 wide at x 30, ending 20 before the right edge.
    price.ImageCoin = L::Box(object, "ImageCoin", {-size.x / 2.0f + size.y / 2.0f, 0.0f},
                             {size.y * 0.72f, size.y * 0.72f}, L::Title);
    price.TextPrice = L::Label(object, "TextPrice", {size.y * 0.3f, 0.0f}, {size.x - size.y, size.y}, 34,
                               engine::Color::White());
    return price;
}

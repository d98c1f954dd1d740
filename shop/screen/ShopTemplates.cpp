/*
 * Builds the shop screen's object tree in code and registers it as a UI template, along with the
 * card templates. The builder lays out the backing, title and currency bar, creates the side tabs
 * with their page objects, then gives each page its component, a top row and a clipped, scrolling
 * card grid. Helpers return the components they create, and the builder stores these in fields of
 * the pages and of MainUI_IAP, where the screen's logic can reach them. The grids start empty. The
 * island pages also receive a function that makes further grids with the first one's layout.
 */
#include "shop/screen/ShopTemplates.h"

#include <string>
#include <vector>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shop/screen/MainUI_IAP.h"
#include "shop/screen/ShopCardTemplates.h"
#include "shop/screen/ShopLook.h"
#include "ui/layout/DropdownClan.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

constexpr const char* Table = "IAP";
// The gem page sets the tightest limit: five cards take 5 x 290 + 4 x 26 = 1554 of the 1560 units,
// so a wider card or spacing needs a new column count.
constexpr engine::Vector2 PageSize{1560.0f, 900.0f};
constexpr engine::Vector2 CardSpacing{26.0f, 26.0f};

// An empty content of cards under the viewport: a grid from the top, as tall as its cards.
engine::RectTransform& GridContent(engine::GameObject& viewport, const std::string& name,
                                   engine::Vector2 cell, int columns) {
    engine::GameObject& content = engine::GameObject::CreateUI(name, &viewport);
    engine::RectTransform* rect = content.GetRectTransform();
    // The anchors span the parent's top edge and the pivot sits on the content's own top. With a
    // zero size delta the width follows the viewport, and added rows extend the content downwards
    // from a fixed top edge.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing(CardSpacing);
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetPadding({0, 0, 10, 10});
    // Only the height is fitted, since the anchors already give the width. Three rows of song
    // cards need 3 x 360 + 2 x 26 = 1132 units plus the padding, and the scroll range follows from
    // that height.
    content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    return *rect;
}

// A vertical scroll view clipping its cards, with its first content.
engine::ui::ScrollRect& CardScroll(engine::GameObject& page, engine::Vector2 position, engine::Vector2 size,
                                   engine::Vector2 cell, int columns,
                                   const std::string& contentName = "Content") {
    engine::GameObject& view = L::Node(page, "ScrollView", position, size);
    auto& back = view.AddComponent<engine::ui::Image>();
    // Almost transparent, so the view has a graphic over its whole area, gaps between cards
    // included, without visibly tinting the page.
    back.SetColor({0.0f, 0.0f, 0.0f, 0.01f});
    view.AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    // The view is its own viewport: the content hangs directly under it, so the mask clips the
    // cards. Further contents must be parented to this same object to be clipped too.
    scroll.SetContent(&GridContent(view, contentName, cell, columns));
    return scroll;
}

// The page's heading on the left of its top row.
void Heading(engine::GameObject& page, const char* key) {
    L::Caption(page, "TextHeading", {-480.0f, 410.0f}, {560.0f, 70.0f}, 46, Table, key, L::Title,
               TextAnchor::MiddleLeft);
}

// One counter of the currency bar: the currency's icon and its count.
engine::ui::Text& Counter(engine::GameObject& bar, const char* name, float x, int itemID) {
    engine::GameObject& pill = L::Node(bar, name, {x, 0.0f}, {280.0f, 78.0f});
    L::Framed(pill, "ImagePill", {0.0f, 0.0f}, {280.0f, 78.0f}, ShopLook::Pill);
    engine::ui::Image& icon = L::Box(pill, "ImageIcon", {-100.0f, 0.0f}, {64.0f, 64.0f}, L::Title);
    L::AtlasSprite(icon, "ItemAtlas", "Item_" + AtlasStation::FormatId(itemID, 6));
    return L::Label(pill, "TextCount", {34.0f, 0.0f}, {190.0f, 64.0f}, 40, L::Body, TextAnchor::MiddleRight);
}

// A switch of the song page: a tab-like button that lights while it is on.
engine::ui::Toggle& Switch(engine::GameObject& page, const char* name, float x, const char* key,
                           engine::ui::ToggleGroup& group) {
    engine::GameObject& object = L::Node(page, name, {x, 410.0f}, {300.0f, 76.0f});
    auto& back = object.AddComponent<engine::ui::Image>();
    back.SetColor(L::TabOff);
    // The lit image covers the dark one and serves as the toggle's check graphic, so it shows only
    // while the switch is on. The caption is created after it in order to be drawn on top in both
    // states.
    engine::ui::Image& lit = L::Box(object, "ImageOn", {0.0f, 0.0f}, {300.0f, 76.0f}, L::TabOn);
    L::Caption(object, "Text", {0.0f, 0.0f}, {280.0f, 70.0f}, 34, Table, key, engine::Color::White());
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&back);
    toggle.SetCheckGraphic(&lit);
    toggle.SetGroup(&group);
    return toggle;
}

DropdownClan& IslandDropdown(engine::GameObject& page) {
    // The holder carries DropdownClan while the engine's dropdown sits on the box inside it;
    // SetDropdownThis joins the two.
    engine::GameObject& holder = L::Node(page, "DropdownClan", {560.0f, 410.0f}, {360.0f, 72.0f});
    engine::ui::Image& box = L::Box(holder, "Dropdown", {0.0f, 0.0f}, {360.0f, 72.0f}, L::PanelLight);
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(
        &L::Label(box.GetGameObject(), "Label", {0.0f, 0.0f}, {340.0f, 72.0f}, 34, L::Title));
    dropdown.SetItemHeight(64.0f);
    auto& clans = holder.AddComponent<DropdownClan>();
    clans.SetDropdownThis(&dropdown);
    return clans;
}

void BuildSongPage(engine::GameObject& page, MainUI_IAP& screen) {
    auto& songs = page.AddComponent<PageIAP_Song>();
    auto& group = page.AddComponent<engine::ui::ToggleGroup>();
    songs.Toggle_SongPack = Switch(page, "Toggle_SongPack", -560.0f, "Tab_SongPacks", group);
    songs.Toggle_SingleSong = Switch(page, "Toggle_SingleSong", -240.0f, "Tab_SingleSongs", group);
    // Set without notifying, so the switch agrees with the content that starts visible and no
    // change handler runs while the page is still half built.
    songs.Toggle_SongPack->SetIsOnWithoutNotify(true);
    const engine::Vector2 cell = ShopCardTemplates::SongCardSize;
    engine::ui::ScrollRect& scroll =
        CardScroll(page, {0.0f, -40.0f}, {PageSize.x, 820.0f}, cell, 2, "Content_SongPack");
    songs.ScrollViewSong = scroll;
    songs.RectTransformContent_SongPack = scroll.Content();
    // The second grid shares the first one's viewport, but the scroll view still points at the
    // song-pack content. It starts inactive so the two grids don't overlap; changing between them
    // takes both the active flags and the scroll view's content.
    engine::RectTransform& singles = GridContent(scroll.GetGameObject(), "Content_SingleSong", cell, 2);
    singles.GetGameObject().SetActive(false);
    songs.RectTransformContent_SingleSong = &singles;
    screen.PageIAP_Song = songs;
}

// Page must be a component with a ScrollView field. The scroll area is 820 high and centred at
// -40, so it ends at 370, just below the top row.
template <typename Page>
Page& ListPage(engine::GameObject& page, const char* heading, engine::Vector2 cell, int columns) {
    auto& list = page.AddComponent<Page>();
    Heading(page, heading);
    list.ScrollView = CardScroll(page, {0.0f, -40.0f}, {PageSize.x, 820.0f}, cell, columns);
    return list;
}

// Page needs DropdownClan and MakeContent fields besides ScrollView.
template <typename Page>
Page& IslandPage(engine::GameObject& page, const char* heading, engine::Vector2 cell, int columns) {
    auto& list = page.AddComponent<Page>();
    Heading(page, heading);
    list.DropdownClan = IslandDropdown(page);
    list.ScrollView = CardScroll(page, {0.0f, -40.0f}, {PageSize.x, 820.0f}, cell, columns);
    // The cell size is captured by value because the stored function outlives this call and its
    // parameters. The column count isn't passed on: IslandContent works it out from the cell
    // width.
    list.MakeContent = [cell](engine::RectTransform& viewport) {
        return ShopTemplates::IslandContent(viewport, cell.x, cell.y);
    };
    return list;
}

}  // namespace

engine::RectTransform* ShopTemplates::IslandContent(engine::RectTransform& viewport, float cellWidth,
                                                    float cellHeight) {
    // A row of n cards has only n - 1 gaps, so one spacing is added to the page width before
    // dividing. Head cards give 1586 / 306 = 5 and character cards 1586 / 496 = 3, rounded down,
    // which match the counts the builder passes for the first contents. Keep them equal when a
    // size changes. A cell wider than the page still gets one column.
    const int columns =
        std::max(1, static_cast<int>((PageSize.x + CardSpacing.x) / (cellWidth + CardSpacing.x)));
    return &GridContent(viewport.GetGameObject(), "Content", {cellWidth, cellHeight}, columns);
}

void MainUI_IAP::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& object = content.GetGameObject();
            // Siblings are drawn in the order they are created, so the backing and band come
            // before everything that has to appear on top of them.
            L::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f}, ShopLook::Backing);
            L::Box(object, "ImageBand", {160.0f, 480.0f}, {1600.0f, 120.0f}, ShopLook::Band);
            L::Caption(object, "TextTitle", {-420.0f, 480.0f}, {400.0f, 90.0f}, 60, Table, "ShopTitle",
                       L::Title, TextAnchor::MiddleLeft);
            engine::GameObject& bar = L::Node(object, "GroupCurrency", {0.0f, 480.0f}, {1920.0f, 100.0f});
            auto& screen = root.AddComponent<MainUI_IAP>();
            // The pills are 280 wide and placed 300 apart, which leaves gaps of 20.
            screen.TextMoneyCount = Counter(bar, "Money", -170.0f, 100000);
            screen.TextGemCount = Counter(bar, "Gem", 130.0f, 100001);
            screen.TextMusicCoinCount = Counter(bar, "MusicCoin", 430.0f, 100004);
            screen.TextMoonStoneCount = Counter(bar, "MoonStone", 730.0f, 100009);
            // The page area reaches from -510 up to 390, clear of the band, whose lower edge is at
            // 420.
            engine::GameObject& pages = L::Node(object, "Pages", {160.0f, -60.0f}, PageSize);
            // The labels given to PageSideArea must stay in the order of the MainUI_IAP tab
            // constants, because the pages below are looked up by those constants. A label moved
            // on its own would put a page's cards under another tab. Seven tabs at a pitch of 124
            // span 6 x 124 = 744 units between the first and the last.
            WidgetTemplates::TabColumn column;
            column.firstY = 330.0f;
            column.pitch = 124.0f;
            column.height = 104.0f;
            column.fontSize = 34;
            ::GroupPageSideArea& side = WidgetTemplates::PageSideArea(object, pages,
                                                                      {{Table, "Tab_GiftPack"},
                                                                       {Table, "Tab_Song"},
                                                                       {Table, "Tab_Gem"},
                                                                       {Table, "Tab_Adventure"},
                                                                       {Table, "Tab_PlayerHead"},
                                                                       {Table, "Tab_Character"},
                                                                       {Table, "Tab_Charts"}},
                                                                      column);
            auto page = [&](int tab) -> engine::GameObject& {
                return *side.PageSideOption[static_cast<size_t>(tab)].PageObj;
            };
            // The leading :: selects the page class; inside a member function of MainUI_IAP the
            // plain name finds the field of the same name.
            screen.PageIAP_GiftPack = ListPage<::PageIAP_GiftPack>(
                page(MainUI_IAP::TabGiftPack), "Tab_GiftPack", ShopCardTemplates::GiftCardSize, 3);
            BuildSongPage(page(MainUI_IAP::TabSongPack), screen);
            screen.PageIAP_Gem = ListPage<::PageIAP_Gem>(page(MainUI_IAP::TabGem), "Tab_Gem",
                                                         ShopCardTemplates::GemCardSize, 5);
            screen.PageIAP_Adventure = ListPage<::PageIAP_Adventure>(
                page(MainUI_IAP::TabAdventure), "Tab_Adventure", ShopCardTemplates::TreasureCardSize, 3);
            screen.PageIAP_PlayerHead = IslandPage<::PageIAP_PlayerHead>(
                page(MainUI_IAP::TabPlayerHead), "Tab_PlayerHead", ShopCardTemplates::HeadCardSize, 5);
            screen.PageIAP_Character = IslandPage<::PageIAP_Character>(
                page(MainUI_IAP::TabCharacter), "Tab_Character", ShopCardTemplates::CharacterCardSize, 3);
            // Put together by hand because this page keeps its scroll view in ScrollViewSong,
            // whereas ListPage fills a field called ScrollView.
            auto& charts = page(MainUI_IAP::TabCharts).AddComponent<::PageIAP_Charts>();
            Heading(page(MainUI_IAP::TabCharts), "Tab_Charts");
            charts.ScrollViewSong = CardScroll(page(MainUI_IAP::TabCharts), {0.0f, -40.0f},
                                               {PageSize.x, 820.0f}, ShopCardTemplates::ChartCardSize, 2);
            screen.PageIAP_Charts = charts;
            screen.GroupPageSideArea = side;
            screen.SetContentRoot(&content);
            // The sample game sells every kind; the song page opens first.
            screen.enableGiftPack = true;
            screen.enableAdventure = true;
            screen.enablePlayerHead = true;
            screen.enableCharacter = true;
            screen.enableCharts = true;
            screen.InitPageId = MainUI_IAP::TabSongPack;
        });
}

// The screen's builder takes only constant sizes from ShopCardTemplates, so it doesn't depend on
// the cards being registered first.
void ShopTemplates::Register() {
    MainUI_IAP::RegisterTemplate();
    ShopCardTemplates::Register();
}

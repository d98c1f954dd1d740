/*
 * Builds the object trees of the profile screen, its list cells and the avatar picker in code, and
 * registers each builder under a bundle and a template name. The screen's builder makes the side
 * tabs first and then hands each tab's page object to a page builder, which stores its component
 * in the screen. The cell and picker builders stand alone and store their child objects in the
 * component on their root. Positions are offsets from the parent's centre with y up, and later
 * siblings draw over earlier ones, so the order of creation matters. Cell sizes appear both in the
 * grids and in the cell templates and have to agree.
 */
#include "screens/profile/ProfileTemplates.h"

#include <string>

#include "account/page/PagePlayerAccount.h"
#include "account/ui/AccountTemplates.h"
#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/profile/ElementChoosePlayerHead.h"
#include "screens/profile/ElementGallery_HuntingPoint.h"
#include "screens/profile/ElementGallery_Item.h"
#include "screens/profile/ElementStoryReview.h"
#include "screens/profile/MainUI_PlayerData.h"
#include "screens/profile/PagePlayerData.h"
#include "screens/profile/PagePlayerGallery.h"
#include "screens/profile/PagePlayerStory.h"
#include "screens/profile/PopupUI_ChoosePlayerHead.h"
#include "ui/layout/DropdownClan.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

constexpr const char* Table = "UI";
const engine::Color Backing{0.04f, 0.05f, 0.09f, 0.92f};
const engine::Color Field{0.05f, 0.07f, 0.11f, 1.0f};
const engine::Color Parchment{0.93f, 0.86f, 0.70f, 1.0f};
const engine::Color ParchmentDark{0.80f, 0.70f, 0.52f, 1.0f};

engine::ui::Dropdown& Choice(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::ui::Image& box = L::Box(parent, name, position, {420.0f, 86.0f}, Field);
    // The dropdown sits on this box, so the box has to take raycasts for a tap to open the list.
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(
        &L::Label(box.GetGameObject(), "Label", {0.0f, 0.0f}, {400.0f, 86.0f}, 38, L::Title));
    dropdown.SetItemHeight(60.0f);
    return dropdown;
}

// A scroll view with a clipped viewport; its content grows downwards in a grid.
engine::ui::ScrollRect& ScrollGrid(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                   engine::Vector2 size) {
    engine::GameObject& view = L::Node(parent, name, position, size);
    view.AddComponent<engine::ui::Image>().SetColor({0.03f, 0.05f, 0.09f, 0.7f});
    view.AddComponent<engine::ui::RectMask2D>();
    // The scroll view sits on the masked node itself, so that node is also the viewport under
    // which contents are made. No content is set here; the callers make one and pass it to
    // SetContent.
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

engine::RectTransform& GridContent(engine::GameObject& viewport, const std::string& name,
                                   engine::Vector2 cell, int columns) {
    // Cells are 16 apart, with 16 of padding above and below and none at the sides. A row of n
    // cells therefore needs n * width + (n - 1) * 16, which has to fit the viewport's width.
    return PopupLayout::GridContent(viewport, name, cell, columns, {16.0f, 16.0f},
                                    {0.0f, 0.0f, 16.0f, 16.0f});
}

// One figure row of the statistics page: its plate, caption and value.
engine::ui::Text& FigureRow(engine::GameObject& page, const char* name, const char* key, float y) {
    engine::GameObject& row = L::Node(page, std::string("Row") + name, {0.0f, y}, {1200.0f, 76.0f});
    // Caption and value share the plate without touching: the caption spans -570 to 50 and the
    // value 150 to 570, which leaves 30 free at both ends of the 1200 wide row.
    L::Box(row, "ImageRow", {0.0f, 0.0f}, {1200.0f, 76.0f}, L::PanelLight);
    L::Caption(row, "TextLabel", {-260.0f, 0.0f}, {620.0f, 70.0f}, 38, Table, key, L::Body,
               TextAnchor::MiddleLeft);
    return L::Label(row, std::string("Text") + name, {360.0f, 0.0f}, {420.0f, 70.0f}, 42, L::Title,
                    TextAnchor::MiddleRight);
}

void BuildDataPage(engine::GameObject& page, MainUI_PlayerData& screen) {
    engine::GameObject& object = L::Node(page, "PagePlayerData", {0.0f, -40.0f}, {1400.0f, 860.0f});
    auto& data = object.AddComponent<PagePlayerData>();
    L::Framed(object, "ImagePanel", {0.0f, 0.0f}, {1400.0f, 860.0f}, L::Panel);
    // Made before the portrait so that it lies behind it: 230 against 210 leaves an edge of 10 on
    // each side.
    L::Box(object, "ImageHeadFrame", {-520.0f, 250.0f}, {230.0f, 230.0f}, L::Edge);
    data.ImagePlayerHead = L::Box(object, "ImagePlayerHead", {-520.0f, 250.0f}, {210.0f, 210.0f}, L::TabOff);
    data.TextName =
        L::Label(object, "TextName", {-80.0f, 310.0f}, {560.0f, 80.0f}, 52, L::Title, TextAnchor::MiddleLeft);
    // Wide enough for the longest language's word on one line, clear of the badge.
    L::Caption(object, "TextRatingTitle", {-190.0f, 200.0f}, {220.0f, 60.0f}, 34, Table, "Rating", L::Dim,
               TextAnchor::MiddleLeft);
    // The caption ends at -190 + 110 = -80 and the badge starts at -30 - 48 = -78, so neither can
    // grow towards the other. The rating text starts at 170 - 140 = 30, after the badge's end at
    // 18.
    data.ImageRating = L::Box(object, "ImageRating", {-30.0f, 200.0f}, {96.0f, 96.0f}, L::Shop);
    data.TextRating = L::Label(object, "TextRating", {170.0f, 200.0f}, {280.0f, 96.0f}, 72, L::Title,
                               TextAnchor::MiddleLeft);
    L::Caption(object, "TextScope", {470.0f, 348.0f}, {420.0f, 50.0f}, 30, Table, "Profile_Scope", L::Dim);
    data.DropdownDifficulty = Choice(object, "DropdownDifficulty", {470.0f, 270.0f});
    // The rows step down by 90 and are 76 high, which leaves gaps of 14. The last one ends at -300
    // - 38 = -338, above the panel's lower edge at -430, so one more row at -390 would still just
    // fit.
    data.TextScore = FigureRow(object, "Score", "Profile_Score", 60.0f);
    data.TextNoPlay = FigureRow(object, "NoPlay", "Profile_Playable", -30.0f);
    data.TextCleared = FigureRow(object, "Cleared", "Profile_Cleared", -120.0f);
    data.TextFullCombo = FigureRow(object, "FullCombo", "Profile_FullCombo", -210.0f);
    data.TextAllPerfect = FigureRow(object, "AllPerfect", "Profile_AllPerfect", -300.0f);
    screen.PagePlayerData = data;
}

void BuildStoryPage(engine::GameObject& page, MainUI_PlayerData& screen) {
    engine::GameObject& object = L::Node(page, "PagePlayerStory", {0.0f, -40.0f}, {1400.0f, 860.0f});
    auto& story = object.AddComponent<PagePlayerStory>();
    L::Framed(object, "ImagePanel", {0.0f, 0.0f}, {1400.0f, 860.0f}, L::Panel);
    L::Caption(object, "TextHeader", {-300.0f, 360.0f}, {700.0f, 80.0f}, 48, Table, "Profile_StoryTitle",
               L::Title, TextAnchor::MiddleLeft);
    engine::ui::Dropdown& clan = Choice(object, "DropdownClan", {440.0f, 360.0f});
    // The island choice is a second component on the dropdown's own object. The page keeps this
    // one, which reaches the plain dropdown through SetDropdownThis.
    auto& clanChoice = clan.GetGameObject().AddComponent<DropdownClan>();
    clanChoice.SetDropdownThis(&clan);
    story.DropdownClan = clanChoice;
    engine::ui::ScrollRect& scroll =
        ScrollGrid(object, "ScrollRectStoryReview", {0.0f, -50.0f}, {1300.0f, 700.0f});
    // Kept on the page so that containers made later get the same layout as the first: one column
    // of 1240 x 100 cells, the size of the story row template. The return type has to be spelled
    // out, because a lambda without it would return a RectTransform by value instead of a
    // reference to the one in the tree.
    story.MakeContainer = [](engine::GameObject& viewport) -> engine::RectTransform& {
        return GridContent(viewport, "Content", {1240.0f, 100.0f}, 1);
    };
    // The first container is made by the same function and becomes the scroll view's starting
    // content. It is not added to RectTransformsContents here.
    scroll.SetContent(&story.MakeContainer(scroll.GetGameObject()));
    story.ScrollRectStoryReview = scroll;
    screen.PagePlayerStory = story;
}

// Makes one gallery category: a tab in the shared toggle group and a grid of its own under the
// shared viewport. The returned pair lets the gallery page match the tab with its grid. The grids
// lie in the same place, so exactly one category of a page should be built with on set.
PageGalleryContent GalleryCategory(engine::GameObject& object, engine::ui::ScrollRect& scroll,
                                   engine::ui::ToggleGroup& group, const char* name, const char* key, float x,
                                   engine::Vector2 cell, int columns, bool on) {
    engine::ui::Image& back =
        L::Box(object, std::string("Toggle") + name, {x, 360.0f}, {300.0f, 80.0f}, L::TabOff);
    back.SetRaycastTarget(true);
    auto& toggle = back.GetGameObject().AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&back);
    // The mark is a bar along the tab's lower edge, from -38 to -30 inside a tab that reaches down
    // to -40. The caption is raised by 4 and ends at -28, just above the bar.
    engine::ui::Image& mark =
        L::Box(back.GetGameObject(), "Checkmark", {0.0f, -34.0f}, {280.0f, 8.0f}, L::Title);
    toggle.SetCheckGraphic(&mark);
    L::Caption(back.GetGameObject(), "TextToggle", {0.0f, 4.0f}, {280.0f, 64.0f}, 34, Table, key, L::Body);
    toggle.SetGroup(&group);
    // Sets the starting state without raising the change event, as the page is still being put
    // together.
    toggle.SetIsOnWithoutNotify(on);
    engine::RectTransform& content =
        GridContent(scroll.GetGameObject(), std::string("Content") + name, cell, columns);
    // A category that starts off keeps its grid inactive, otherwise it would show through the
    // active one. Only the grid that starts on becomes the scroll view's content.
    content.GetGameObject().SetActive(on);
    if (on)
        scroll.SetContent(&content);
    return {toggle, &content};
}

void BuildGalleryPage(engine::GameObject& page, MainUI_PlayerData& screen) {
    engine::GameObject& object = L::Node(page, "PagePlayerGallery", {0.0f, -40.0f}, {1400.0f, 860.0f});
    auto& gallery = object.AddComponent<PagePlayerGallery>();
    L::Framed(object, "ImagePanel", {0.0f, 0.0f}, {1400.0f, 860.0f}, L::Panel);
    auto& group = object.AddComponent<engine::ui::ToggleGroup>();
    engine::ui::ScrollRect& scroll =
        ScrollGrid(object, "ScrollRectGallery", {0.0f, -50.0f}, {1300.0f, 700.0f});
    // Has to equal the size in RegisterItemCell. Six columns take 6 * 190 + 5 * 16 = 1220 of the
    // 1300 wide viewport; a seventh would not fit.
    const engine::Vector2 itemCell{190.0f, 230.0f};
    gallery.PageGalleryContent_Material =
        GalleryCategory(object, scroll, group, "Material", "Gallery_Material", -480.0f, itemCell, 6, true);
    gallery.PageGalleryContent_Props =
        GalleryCategory(object, scroll, group, "Props", "Gallery_Props", -160.0f, itemCell, 6, false);
    gallery.PageGalleryContent_Equipage =
        GalleryCategory(object, scroll, group, "Equipage", "Gallery_Equipage", 160.0f, itemCell, 6, false);
    // These cells are larger, as in RegisterHuntingPointCell, and two columns take 2 * 620 + 16 =
    // 1256 of 1300. The four tabs stand 320 apart and are 300 wide, so gaps of 20 remain between
    // them.
    gallery.PageGalleryContent_HuntingPoint = GalleryCategory(
        object, scroll, group, "HuntingPoint", "Gallery_HuntingPoint", 480.0f, {620.0f, 300.0f}, 2, false);
    gallery.ScrollRectGallery = scroll;
    screen.PagePlayerGallery = gallery;
}

void RegisterScreen() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), MainUI_PlayerData::TemplateName,
        [](engine::GameObject& root) {
            L::Stretch(root);
            // What the screen draws goes under this group, while the screen component sits on the
            // root. The group is handed over at the end as Content.
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& object = content.GetGameObject();
            L::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f}, Backing);
            // Spans -590 to 910, which leaves the left strip of the 1920 wide canvas to the side
            // tabs. The 1400 wide pages fit inside it.
            engine::GameObject& pages = L::Node(object, "Pages", {160.0f, 0.0f}, {1500.0f, 1080.0f});
            // Added before the pages are built, because the page builders store their components
            // in it.
            auto& screen = root.AddComponent<MainUI_PlayerData>();
            // The order of these captions fixes the indices of PageSideOption used below: 0
            // account, 1 data, 2 story, 3 gallery. A caption put in between shifts the pages after
            // it, so both places have to change together.
            GroupPageSideArea& side = WidgetTemplates::PageSideArea(object, pages,
                                                                    {{Table, "Profile_TabAccount"},
                                                                     {Table, "Profile_TabData"},
                                                                     {Table, "Profile_TabStory"},
                                                                     {Table, "Profile_TabGallery"}});
            screen.PagePlayerAccount =
                AccountTemplates::AccountPage(*side.PageSideOption[0].PageObj, {0.0f, -40.0f});
            BuildDataPage(*side.PageSideOption[1].PageObj, screen);
            BuildStoryPage(*side.PageSideOption[2].PageObj, screen);
            BuildGalleryPage(*side.PageSideOption[3].PageObj, screen);
            screen.groupPageSideArea = side;
            screen.Content = content;
        });
}

void RegisterStoryRow() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), ElementStoryReview::TemplateName,
        [](engine::GameObject& root) {
            // The same size as the single-column cell in BuildStoryPage, so the button and the
            // overlay fill the row exactly.
            const engine::Vector2 size{1240.0f, 100.0f};
            root.GetRectTransform()->SetSizeDelta(size);
            engine::ui::Button& button =
                L::Button(root, "ButtonThis", {0.0f, 0.0f}, size, L::PanelLight, "", "");
            engine::GameObject& row = button.GetGameObject();
            engine::ui::Image& book =
                L::Box(row, "ImageBook", {-570.0f, 0.0f}, {76.0f, 76.0f}, engine::Color::White());
            L::AtlasSprite(book, ScreenArt::Atlas, ScreenArt::IconStoryBook);
            // Made after the book and before the title. When active it therefore dims the plate
            // and puts the lock exactly over the book, while the title is drawn on top and stays
            // readable.
            engine::GameObject& block = L::Node(row, "ObjectBlock", {0.0f, 0.0f}, size);
            L::Box(block, "ImageBlock", {0.0f, 0.0f}, size, engine::Color{0.02f, 0.03f, 0.06f, 0.55f});
            engine::ui::Image& lock =
                L::Box(block, "ImageLock", {-570.0f, 0.0f}, {76.0f, 76.0f}, engine::Color::White());
            L::AtlasSprite(lock, ScreenArt::Atlas, ScreenArt::IconStoryLock);
            auto& cell = root.AddComponent<ElementStoryReview>();
            cell.ButtonThis = button;
            cell.ObjectBlock = block;
            // A title may be a whole line of dialogue: two lines fit.
            cell.TextTitle = L::Label(row, "TextTitle", {60.0f, 0.0f}, {1080.0f, 90.0f}, 34, L::Body,
                                      TextAnchor::MiddleLeft);
        });
}

void RegisterItemCell() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), ElementGallery_Item::TemplateName,
        [](engine::GameObject& root) {
            const engine::Vector2 size{190.0f, 230.0f};
            root.GetRectTransform()->SetSizeDelta(size);
            engine::ui::Button& button = L::Button(root, "ButtonThis", {0.0f, 0.0f}, size, Parchment, "", "");
            // An undiscovered entry (a button that takes no tap) dims but stays opaque, so that its name
            // still reads on the card.
            engine::ui::ColorBlock colours = button.Colors();
            colours.disabled = {0.80f, 0.80f, 0.80f, 1.0f};
            // colours is a local copy, so the changed disabled colour reaches the button only
            // through this call.
            button.SetColors(colours);
            engine::GameObject& cell = button.GetGameObject();
            L::Box(cell, "ImageIconBack", {0.0f, 30.0f}, {150.0f, 150.0f}, ParchmentDark);
            engine::ui::Image& icon =
                L::Box(cell, "ImageItem", {0.0f, 30.0f}, {130.0f, 130.0f}, engine::Color::White());
            // Opaque, as large as the icon's backing and made after the icon, so it hides a 130
            // wide icon completely while active.
            engine::GameObject& block = L::Node(cell, "ObjectUnknowBlock", {0.0f, 30.0f}, {150.0f, 150.0f});
            L::Box(block, "ImageBlock", {0.0f, 0.0f}, {150.0f, 150.0f},
                   engine::Color{0.25f, 0.20f, 0.14f, 1.0f});
            // A sibling of the block and not its child, so the cell can switch the two separately.
            // Made later, it lies on top of the block.
            engine::GameObject& unknown = L::Node(cell, "ObjectUnknown", {0.0f, 30.0f}, {120.0f, 120.0f});
            engine::ui::Image& mark =
                L::Box(unknown, "ImageUnknown", {0.0f, 0.0f}, {120.0f, 120.0f}, engine::Color::White());
            L::AtlasSprite(mark, ScreenArt::Atlas, ScreenArt::IconUnknown);
            auto& item = root.AddComponent<ElementGallery_Item>();
            item.ButtonThis = button;
            item.ImageItem = icon;
            item.ObjectUnknowBlock = block;
            item.ObjectUnknown = unknown;
            item.TextName = L::Label(cell, "TextName", {0.0f, -82.0f}, {180.0f, 56.0f}, 26,
                                     engine::Color{0.23f, 0.17f, 0.12f, 1.0f});
        });
}

void RegisterHuntingPointCell() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), ElementGallery_HuntingPoint::TemplateName,
        [](engine::GameObject& root) {
            const engine::Vector2 size{620.0f, 300.0f};
            root.GetRectTransform()->SetSizeDelta(size);
            L::Box(root, "ImageBack", {0.0f, 0.0f}, size, Parchment);
            L::Box(root, "ImageIconBack", {-220.0f, 40.0f}, {150.0f, 150.0f}, ParchmentDark);
            // Added before the texts are made, because they take their starting colour from its
            // ColorKnow.
            auto& cell = root.AddComponent<ElementGallery_HuntingPoint>();
            // Unlike in the item cell, the block is made before the icon, so it covers only the
            // backing and whatever sprite the icon holds stays visible above it.
            engine::GameObject& block =
                L::Node(root, "ObjectUnknowBlock", {-220.0f, 40.0f}, {150.0f, 150.0f});
            L::Box(block, "ImageBlock", {0.0f, 0.0f}, {150.0f, 150.0f},
                   engine::Color{0.25f, 0.20f, 0.14f, 1.0f});
            cell.ObjectUnknowBlock = block;
            cell.ImageIcon =
                L::Box(root, "ImageIcon", {-220.0f, 40.0f}, {120.0f, 120.0f}, engine::Color::White());
            // Sits over the upper left corner of the icon's backing. Its left edge is at -275 - 28
            // = -303, still inside the cell's edge at -310.
            cell.ImageType =
                L::Box(root, "ImageType", {-275.0f, 105.0f}, {56.0f, 56.0f}, engine::Color::White());
            cell.TextName = L::Label(root, "TextName", {90.0f, 110.0f}, {400.0f, 56.0f}, 34, cell.ColorKnow,
                                     TextAnchor::MiddleLeft);
            // The right column is stacked tightly: the name spans 138 to 82, this text 80 to -40
            // and the reward row -40 to -140. Making one taller means moving the others.
            cell.TextConidtion = L::Label(root, "TextConidtion", {90.0f, 20.0f}, {400.0f, 120.0f}, 28,
                                          cell.ColorKnow, TextAnchor::UpperLeft);
            cell.TextFinishCount =
                L::Label(root, "TextFinishCount", {-220.0f, -75.0f}, {160.0f, 50.0f}, 26, cell.ColorKnow);
            engine::GameObject& rewards =
                L::Node(root, "RectTransformRewardGroup", {90.0f, -90.0f}, {400.0f, 100.0f});
            // Children put under this object are lined up from the left with gaps of 12, so reward
            // frames need no positions of their own.
            auto& row = rewards.AddComponent<engine::ui::HorizontalLayoutGroup>();
            row.SetSpacing(12.0f);
            row.SetChildAlignment(TextAnchor::MiddleLeft);
            cell.RectTransformRewardGroup = rewards.GetRectTransform();
        });
}

// The picker asks PoolSystem for its cells with the same bundle and TemplateName, so a change to
// either has to be made on both sides.
void RegisterHeadCell() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), ElementChoosePlayerHead::TemplateName,
        [](engine::GameObject& root) {
            const engine::Vector2 size{150.0f, 150.0f};
            root.GetRectTransform()->SetSizeDelta(size);
            // A plate of 150 behind a button of 134, so only a rim of 8 shows around the avatar.
            // It has to be made before the button, or it would cover it.
            engine::GameObject& select = L::Node(root, "ObjectSelect", {0.0f, 0.0f}, size);
            L::Box(select, "ImageSelect", {0.0f, 0.0f}, size, L::Title);
            // Starts hidden, so a new cell carries no rim before the popup has marked its
            // selection.
            select.SetActive(false);
            engine::ui::Button& button =
                L::Button(root, "ButtonThis", {0.0f, 0.0f}, {134.0f, 134.0f}, L::TabOff, "", "");
            auto& cell = root.AddComponent<ElementChoosePlayerHead>();
            cell.ButtonThis = button;
            cell.ObjectSelect = select;
            cell.ImagePlayerHead = L::Box(button.GetGameObject(), "ImagePlayerHead", {0.0f, 0.0f},
                                          {124.0f, 124.0f}, engine::Color::White());
        });
}

void RegisterPicker() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), PopupUI_ChoosePlayerHead::TemplateName,
        [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            engine::ui::Image& backdrop = PopupLayout::Backdrop(root);
            // The whole backdrop is a button, which the popup connects to the same handler as its
            // close and confirm buttons. The group made after it lies above it.
            auto& block = backdrop.GetGameObject().AddComponent<engine::ui::Button>();
            block.SetTargetGraphic(&backdrop);
            const engine::Vector2 size{900.0f, 760.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            L::Caption(group, "TextTitle", {0.0f, 320.0f}, {700.0f, 80.0f}, 50, Table, "ChooseHeadTitle",
                       L::Title);
            engine::ui::ScrollRect& scroll =
                ScrollGrid(group, "ScrollViewChoose", {0.0f, 0.0f}, {820.0f, 500.0f});
            // Five columns take 5 * 150 + 4 * 16 = 814 of the 820 wide view. The first row's
            // centre is at 250 - 16 - 75 = 159, the height that PickerMiddleCell relies on, so
            // moving the view or changing the padding means changing that spot too.
            scroll.SetContent(&GridContent(scroll.GetGameObject(), "Content", {150.0f, 150.0f}, 5));
            auto& popup = root.AddComponent<PopupUI_ChoosePlayerHead>();
            popup.ScrollViewChoose = scroll;
            popup.ButtonBlock = block;
            popup.ButtonX = PopupLayout::CloseButton(group, size);
            // Spans -262 to -358, between the scroll view's lower edge at -250 and the group's at
            // -380.
            popup.ButtonOK = L::Button(group, "ButtonOK", {0.0f, -310.0f}, {300.0f, 96.0f}, L::Confirm, Table,
                                       "Confirm", 40);
        });
}

}  // namespace

void ProfileTemplates::Register() {
    RegisterScreen();
    RegisterStoryRow();
    RegisterItemCell();
    RegisterHuntingPointCell();
    RegisterHeadCell();
    RegisterPicker();
}

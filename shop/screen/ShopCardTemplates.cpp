/*
 * Builds the shop's cards and the song preview row in code and registers them as templates. A card
 * builder lets Frame lay down the plate, the price button and the real-money mark, adds its own
 * pictures and labels, stores them in the component's fields, and ends with OnTop. Creation order
 * matters, because later siblings are drawn over earlier ones. Positions are offsets from the
 * parent's centre, with y pointing up.
 */
#include "shop/screen/ShopCardTemplates.h"

#include <optional>
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shop/cards/ElementIAP_Adventure.h"
#include "shop/cards/ElementIAP_Character.h"
#include "shop/cards/ElementIAP_Chart.h"
#include "shop/cards/ElementIAP_Gem.h"
#include "shop/cards/ElementIAP_GiftPack.h"
#include "shop/cards/ElementIAP_PlayerHead.h"
#include "shop/cards/ElementIAP_Song.h"
#include "shop/cards/ElementIAP_SongAudition.h"
#include "shop/screen/ShopLook.h"
#include "songs/screens/DifficultyLook.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

constexpr const char* Table = "IAP";
// White at zero alpha, so raising the alpha alone brings up a sprite in its own colours.
constexpr engine::Color Clear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color Shade{1.0f, 1.0f, 1.0f, 0.12f};

// Registers a builder under the ElementUI bundle; the name given here is the key the template is
// found by, so it must match the name used to create the card.
void Card(const char* name, engine::Templates::Builder build) {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::ElementUI)), name, build);
}

// The real-money mark's place in the card's top corner, or as far down from it as `drop` (below a
// title or ribbon of the top edge).
engine::Vector2 MarkCorner(engine::Vector2 size, float drop = 0.0f) {
    // For a plate of 400 by 300 the mark's centre is {-100, 116}. The mark measures 180 by 56, so
    // its left edge lies 10 inside the plate and its top 6 below the plate's edge. A drop of 66
    // moves the centre down to y 50.
    return {-size.x / 2.0f + 100.0f, size.y / 2.0f - 34.0f - drop};
}

// The card's plate, its price button at the bottom and its real-money mark at `markAt` (by default in
// the top corner).
void Frame(engine::GameObject& root, engine::Vector2 size, engine::Color color, ElementIAP& card,
           engine::Vector2 pricePosition, engine::Vector2 priceSize = {240.0f, 66.0f},
           std::optional<engine::Vector2> markAt = std::nullopt) {
    // The root takes the card's size before anything is added, and the plate comes first so that
    // everything built later lies over it.
    root.GetRectTransform()->SetSizeDelta(size);
    L::Framed(root, "ImageCard", {0.0f, 0.0f}, size, color);
    card.ElementIAP_ButtonBuy = WidgetTemplates::PriceButton(root, pricePosition, priceSize);
    engine::GameObject& mark =
        L::Node(root, "ObjectRealMoney", markAt.value_or(MarkCorner(size)), {180.0f, 56.0f});
    L::Box(mark, "ImageMark", {0.0f, 0.0f}, {180.0f, 56.0f}, ShopLook::RealMoney);
    L::Caption(mark, "TextMark", {0.0f, 0.0f}, {172.0f, 52.0f}, 20, Table, "RealMoney",
               engine::Color::White());
    // Built hidden; the card keeps the node in ObjectRealMoney, and switching that node shows or
    // hides the box and its caption together.
    mark.SetActive(false);
    card.ObjectRealMoney = mark;
}

// The real-money mark over everything else of the card.
void OnTop(ElementIAP& card) {
    // Frame creates the mark before the card's own pictures, which would otherwise cover it. Call
    // this after the last child has been added to the root, since anything added later would lie
    // over the mark again.
    if (card.ObjectRealMoney)
        card.ObjectRealMoney->GetTransform().SetAsLastSibling();
}

engine::ui::Text& Line(engine::GameObject& parent, const char* name, engine::Vector2 position,
                       engine::Vector2 size, int fontSize, engine::Color color,
                       TextAnchor alignment = TextAnchor::MiddleCenter) {
    return L::Label(parent, name, position, size, fontSize, color, alignment);
}

// The picture of a card: a shade until its sprite arrives.
engine::ui::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::ui::Image& image = L::Box(parent, name, position, size, Shade);
    // A sprite of other proportions is fitted inside the box instead of being stretched to fill
    // it.
    image.SetPreserveAspect(true);
    return image;
}

// The component comes from the caller because two templates share this layout, one with
// ElementIAP_Song and one with ElementIAP_SingleSong, which therefore has to remain usable as an
// ElementIAP_Song.
void BuildSongCard(engine::GameObject& root, ElementIAP_Song& card) {
    const engine::Vector2 size = ShopCardTemplates::SongCardSize;
    Frame(root, size, ShopLook::SongCard, card, {225.0f, -128.0f});
    // The slot is 218 wide and the icon 204, which leaves a border of 7 on each side; it is built
    // first so that it stays beneath the icon.
    L::Box(root, "ImageIconBack", {-250.0f, 50.0f}, {218.0f, 218.0f}, ShopLook::Slot);
    card.ImageIcon = Picture(root, "ImageIcon", {-250.0f, 50.0f}, {204.0f, 204.0f});
    card.TextTitle =
        Line(root, "TextTitle", {110.0f, 128.0f}, {460.0f, 56.0f}, 36, L::Title, TextAnchor::MiddleLeft);
    card.TextSong =
        Line(root, "TextSong", {110.0f, 70.0f}, {460.0f, 48.0f}, 34, L::Body, TextAnchor::MiddleLeft);
    card.TextComposer =
        Line(root, "TextComposer", {110.0f, 28.0f}, {460.0f, 38.0f}, 28, L::Dim, TextAnchor::MiddleLeft);
    // Three chips at x -70, 42 and 154: each is 100 wide and the step is 112, so 12 stay free
    // between them. Names and difficulty colours count from 1 while the card's arrays count from
    // 0, hence the n + 1.
    for (size_t n = 0; n < 3; ++n) {
        const float x = -70.0f + 112.0f * static_cast<float>(n);
        engine::GameObject& chip =
            L::Node(root, "Diff" + std::to_string(n + 1), {x, -30.0f}, {100.0f, 52.0f});
        L::Box(chip, "ImageDiff", {0.0f, 0.0f}, {100.0f, 52.0f},
               DifficultyLook::Color(static_cast<int>(n) + 1));
        card.TextDiff[n] = Line(chip, "TextDiff", {-6.0f, 0.0f}, {70.0f, 50.0f}, 34, engine::Color::White());
        // The plus sign is a label of its own, smaller and raised, so it can be switched without
        // touching the number's text.
        card.TextDiffPlus[n] =
            Line(chip, "TextDiffPlus", {30.0f, 8.0f}, {30.0f, 38.0f}, 26, engine::Color::White());
        card.TextDiffPlus[n]->SetText("+");
    }
    // The group is left empty here. Whatever is added to it later is lined up from the left with
    // gaps of 10 by the layout, so its children need no positions of their own.
    engine::GameObject& group = L::Node(root, "SongGroup", {-180.0f, -128.0f}, {340.0f, 80.0f});
    auto& layout = group.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    card.RectTransformSongGroup = group.GetRectTransform();
    auto& toggles = root.AddComponent<engine::ui::ToggleGroup>();
    // Lets every toggle of the group be off at once; without this a toggle that is on could not be
    // tapped off again.
    toggles.SetAllowSwitchOff(true);
    card.ToggleGroup = toggles;
    OnTop(card);
}

void BuildGemCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_Gem>();
    const engine::Vector2 size = ShopCardTemplates::GemCardSize;
    // The real-money mark lies on the picture's foot, inside its border.
    Frame(root, size, ShopLook::GemCard, card, {0.0f, -166.0f}, {230.0f, 66.0f},
          engine::Vector2{0.0f, -40.0f});
    // The picture spans y -74 to 146 and the mark, 56 high around y -40, spans -68 to -12. The two
    // overlap completely in height, so this card depends on OnTop to keep the mark visible.
    card.ImageIcon = Picture(root, "ImageIcon", {0.0f, 36.0f}, {220.0f, 220.0f});
    card.TextContent = Line(root, "TextContent", {0.0f, -102.0f}, {274.0f, 52.0f}, 30, L::Title);
    // Ribbon and text hang under one node, so switching ObjectBonusContent shows or hides both;
    // the bonus tips below are grouped in the same way.
    engine::GameObject& ribbon = L::Node(root, "ObjectBonusContent", {0.0f, 180.0f}, {260.0f, 48.0f});
    L::Box(ribbon, "ImageRibbon", {0.0f, 0.0f}, {260.0f, 48.0f}, ShopLook::Ribbon);
    card.ObjectBonusContent = ribbon;
    card.TextBonusContent =
        Line(ribbon, "TextBonusContent", {0.0f, 0.0f}, {252.0f, 44.0f}, 26, engine::Color::White());
    engine::GameObject& tips = L::Node(root, "ObjectBonusTips", {92.0f, 124.0f}, {92.0f, 50.0f});
    L::Box(tips, "ImageTips", {0.0f, 0.0f}, {92.0f, 50.0f}, ShopLook::Gold);
    card.TextBonusTips = Line(tips, "TextBonusTips", {0.0f, 0.0f}, {88.0f, 46.0f}, 28, L::Ink);
    card.ObjectBonusTips = tips;
    OnTop(card);
}

void BuildGiftCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_GiftPack>();
    const engine::Vector2 size = ShopCardTemplates::GiftCardSize;
    Frame(root, size, ShopLook::GiftCard, card, {0.0f, -206.0f}, {260.0f, 70.0f}, MarkCorner(size, 66.0f));
    card.TextTitle = Line(root, "TextTitle", {0.0f, 214.0f}, {420.0f, 56.0f}, 40, L::Title);
    card.ImageIcon = Picture(root, "ImageIcon", {0.0f, 92.0f}, {210.0f, 190.0f});
    // The slots stand at x -142, 0 and 142, each 128 wide with 14 between them. The starting x
    // centres exactly three slots, so another number of contents needs a new start and step. Node
    // names count from 1, the array from 0.
    for (size_t i = 0; i < card.GiftPackContents.size(); ++i) {
        const float x = -142.0f + 142.0f * static_cast<float>(i);
        engine::GameObject& slot =
            L::Node(root, "GiftPackContent" + std::to_string(i + 1), {x, -66.0f}, {128.0f, 158.0f});
        L::Box(slot, "ImageSlot", {0.0f, 14.0f}, {124.0f, 124.0f}, ShopLook::Slot);
        card.GiftPackContents[i].ImageItem = Picture(slot, "ImageItem", {0.0f, 14.0f}, {104.0f, 104.0f});
        card.GiftPackContents[i].TextItemCount =
            Line(slot, "TextItemCount", {0.0f, -62.0f}, {128.0f, 34.0f}, 28, L::Body);
    }
    OnTop(card);
}

void BuildTreasureCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_Adventure>();
    const engine::Vector2 size = ShopCardTemplates::TreasureCardSize;
    Frame(root, size, ShopLook::TreasureCard, card, {0.0f, -206.0f}, {260.0f, 70.0f},
          MarkCorner(size, 66.0f));
    card.TextContent = Line(root, "TextContent", {0.0f, 214.0f}, {420.0f, 56.0f}, 40, L::Title);
    card.ImageIcon = Picture(root, "ImageIcon", {0.0f, 56.0f}, {300.0f, 240.0f});
    // The text box spans y -158 to -74, between the picture's foot at -64 and the price button's
    // top at -171. Its height of 84 leaves room for more than one line at size 28.
    card.TextDraw = Line(root, "TextDraw", {0.0f, -116.0f}, {420.0f, 84.0f}, 28, L::Body);
    OnTop(card);
}

void BuildHeadCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_PlayerHead>();
    const engine::Vector2 size = ShopCardTemplates::HeadCardSize;
    Frame(root, size, ShopLook::HeadCard, card, {0.0f, -150.0f}, {220.0f, 62.0f});
    // The backing is 232 square and the picture 212, so a rim of 10 shows on each side. It lies
    // under the picture and starts in a neutral colour; BgColors holds the colours by rarity.
    card.ImageBg = L::Box(root, "ImageBg", {0.0f, 56.0f}, {232.0f, 232.0f}, L::PanelLight);
    card.ImageIcon = Picture(root, "ImageIcon", {0.0f, 56.0f}, {212.0f, 212.0f});
    card.TextName = Line(root, "TextName", {0.0f, -94.0f}, {264.0f, 44.0f}, 28, L::Body);
    // By rarity 0 to 3: grey, green, blue, purple.
    card.BgColors = {{0.46f, 0.48f, 0.54f, 1.0f},
                     {0.28f, 0.62f, 0.40f, 1.0f},
                     {0.28f, 0.48f, 0.86f, 1.0f},
                     {0.62f, 0.36f, 0.86f, 1.0f}};
    OnTop(card);
}

void BuildCharacterCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_Character>();
    const engine::Vector2 size = ShopCardTemplates::CharacterCardSize;
    Frame(root, size, ShopLook::CharacterCard, card, {0.0f, -306.0f}, {260.0f, 70.0f});
    // The stage is built before the figure so that it lies behind it. It is 460 high and the
    // figure's box 452, leaving 4 above and below.
    L::Box(root, "ImageStage", {0.0f, 106.0f}, {430.0f, 460.0f}, engine::Color{0.08f, 0.14f, 0.20f, 0.6f});
    card.ImageChar = Picture(root, "ImageChar", {0.0f, 106.0f}, {226.0f, 452.0f});
    card.TextName = Line(root, "TextName", {0.0f, -150.0f}, {440.0f, 56.0f}, 42, L::Title);
    // The description ends at y -266, just 5 above the price button's top at -271, so a taller box
    // would run into the button.
    card.TextInfo = Line(root, "TextInfo", {0.0f, -224.0f}, {430.0f, 84.0f}, 26, L::Body);
    OnTop(card);
}

void BuildChartCard(engine::GameObject& root) {
    auto& card = root.AddComponent<ElementIAP_Chart>();
    const engine::Vector2 size = ShopCardTemplates::ChartCardSize;
    Frame(root, size, ShopLook::ChartCard, card, {250.0f, -98.0f}, {200.0f, 64.0f});
    L::Box(root, "ImageIconBack", {-245.0f, 0.0f}, {236.0f, 236.0f}, ShopLook::Slot);
    card.ImageIcon = Picture(root, "ImageIcon", {-245.0f, 0.0f}, {220.0f, 220.0f});
    card.TextTitle =
        Line(root, "TextTitle", {130.0f, 100.0f}, {460.0f, 56.0f}, 34, L::Title, TextAnchor::MiddleLeft);
    card.TextSong =
        Line(root, "TextSong", {130.0f, 46.0f}, {460.0f, 46.0f}, 32, L::Body, TextAnchor::MiddleLeft);
    card.TextComposer =
        Line(root, "TextComposer", {130.0f, 6.0f}, {460.0f, 36.0f}, 26, L::Dim, TextAnchor::MiddleLeft);
    // Why the chart cannot be bought yet (shown only then).
    card.TextLocked = Line(root, "TextLocked", {130.0f, -40.0f}, {460.0f, 40.0f}, 26, ShopLook::Locked,
                           TextAnchor::MiddleLeft);
    card.TextLocked->GetGameObject().SetActive(false);
    // The pill carries the sparkle and the difficulty name as its children, so they move and hide
    // with it. The level number and its plus sign belong to the root and stand at the pill's right
    // end.
    card.ImageDiff = L::Box(root, "ImageDiff", {-10.0f, -98.0f}, {200.0f, 62.0f}, L::TabOn);
    // A hard chart's sparkles at the pill's left end, beside the name (shown once their sprite is set).
    engine::ui::Image& sparkle = L::Box(card.ImageDiff->GetGameObject(), "ImageSparkle", {-72.0f, 0.0f},
                                        {44.0f, 44.0f}, engine::Color::White());
    sparkle.SetPreserveAspect(true);
    sparkle.GetGameObject().SetActive(false);
    card.ImageSparkle = sparkle;
    card.TextDiffName = Line(card.ImageDiff->GetGameObject(), "TextDiffName", {0.0f, 0.0f}, {190.0f, 56.0f},
                             30, engine::Color::White());
    card.TextDiff = Line(root, "TextDiff", {112.0f, -98.0f}, {60.0f, 62.0f}, 40, L::Title);
    card.TextDiffPlus = Line(root, "TextDiffPlus", {140.0f, -84.0f}, {24.0f, 38.0f}, 26, L::Title);
    card.TextDiffPlus->SetText("+");
    // Index 0 holds the colour of difficulty 1, so difficulty 3 is found at index 2.
    card.DiffColors = {DifficultyLook::Color(1), DifficultyLook::Color(2), DifficultyLook::Color(3),
                       DifficultyLook::Color(4), DifficultyLook::Color(5)};
    OnTop(card);
}

// The row is no product card: it has no price button or real-money mark, so it skips Frame and
// OnTop and sets its own size. Its layers from back to front are the light, the song picture, the
// play icon and the pause icon.
void BuildPreviewRow(engine::GameObject& root) {
    const engine::Vector2 size = ShopCardTemplates::PreviewSize;
    root.GetRectTransform()->SetSizeDelta(size);
    auto& row = root.AddComponent<ElementIAP_SongAudition>();
    // The light is 10 larger than the row both ways, so 5 stick out on each side as a glow around
    // the picture. Its alpha of 0 keeps it invisible until it is raised.
    engine::ui::Image& light =
        L::Box(root, "ImageLightOn", {0.0f, 0.0f}, size + engine::Vector2{10.0f, 10.0f},
               engine::Color{1.0f, 0.86f, 0.36f, 0.0f});
    engine::ui::Image& song = L::Box(root, "ImageSong", {0.0f, 0.0f}, size, Shade);
    // The picture receives the taps for the toggle on the root, whose target graphic it also is.
    song.SetRaycastTarget(true);
    engine::ui::Image& play = L::Box(root, "ImagePlay", {0.0f, 0.0f}, size * 0.5f, engine::Color::White());
    L::AtlasSprite(play, ShopCardTemplates::Atlas, "Icon_Play");
    // Play and pause share the same place and size, and the row starts with play visible and pause
    // transparent. Changing their alpha is enough to swap them.
    engine::ui::Image& pause = L::Box(root, "ImagePause", {0.0f, 0.0f}, size * 0.5f, Clear);
    L::AtlasSprite(pause, ShopCardTemplates::Atlas, "Icon_Pause");
    // Set after the sprite has been assigned, so the icon starts hidden whatever colour that call
    // leaves behind.
    pause.SetAlpha(0.0f);
    auto& toggle = root.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&song);
    row.ToggleThis = toggle;
    row.ImageLightOn = light;
    row.ImageSong = song;
    row.ImagePlay = play;
    row.ImagePause = pause;
}

}  // namespace

// The two song templates add their component in a lambda and pass it to the shared builder; the
// other builders add their own. A new card needs an entry here before it can be created by name.
void ShopCardTemplates::Register() {
    Card("ElementIAP_Song",
         [](engine::GameObject& root) { BuildSongCard(root, root.AddComponent<ElementIAP_Song>()); });
    Card("ElementIAP_SingleSong",
         [](engine::GameObject& root) { BuildSongCard(root, root.AddComponent<ElementIAP_SingleSong>()); });
    Card("ElementIAP_Gem", BuildGemCard);
    Card("ElementIAP_GiftPack", BuildGiftCard);
    Card("ElementIAP_Adventure", BuildTreasureCard);
    Card("ElementIAP_PlayerHead", BuildHeadCard);
    Card("ElementIAP_Character", BuildCharacterCard);
    Card("ElementIAP_Chart", BuildChartCard);
    Card("ElementIAP_SongAudition", BuildPreviewRow);
}

/*
 * Builds the item frames and cells of the UI in code and registers them as named templates. A
 * Build function lays out the children of a node, adds the frame component and hands it references
 * to them; the same function serves a frame placed inside another cell and a frame registered as a
 * template of its own. Placed frames go through Holder, which keeps the node inactive until the
 * component has its references. Pictures load in the background and can arrive after the cell is
 * shown. Children made later are drawn over earlier ones, so the order of the calls matters.
 */
#include "widgets/templates/CellTemplates.h"

#include <functional>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/ResourceStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/ElementGem.h"
#include "widgets/cells/ElementExp.h"
#include "widgets/cells/ElementFlyItem.h"
#include "widgets/cells/ElementItemEffectType.h"
#include "widgets/cells/ElementItemInfoGroup.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/cells/ElementManpower.h"
#include "widgets/cells/ElementMissionAward.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/cells/ElementMissionAward3.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementNeedMaterials_Fake.h"
#include "widgets/cells/ElementNotEnough.h"
#include "widgets/cells/ElementPointItemReward.h"
#include "widgets/cells/ElementRewardItem.h"
#include "widgets/cells/ElementSelectItemNew.h"
#include "widgets/cells/ElementSkipTicket.h"
#include "widgets/cells/ElementStorage.h"
#include "widgets/cells/ElementTicketSkip.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame.h"
#include "widgets/frames/ElementItemFrame1.h"
#include "widgets/frames/ElementItemFrame1_2.h"
#include "widgets/frames/ElementItemFrame2.h"
#include "widgets/frames/ElementItemFrame2_Fake.h"
#include "widgets/frames/ElementItemFrame3.h"
#include "widgets/frames/ElementItemFrame4.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/frames/ElementItemFrame6.h"
#include "widgets/templates/CellLayout.h"

namespace {

using L = CellLayout;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace ui = engine::ui;

// An inactive node, activated by the caller once its component has its references.
GameObject& Holder(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& node = L::Node(parent, std::move(name), position, size);
    // The node has to be inactive before any component is added, so that no component becomes
    // active with empty references.
    node.SetActive(false);
    return node;
}

// A square frame built inactive in its holder, shown once built.
template <typename Frame>
Frame& Placed(GameObject& parent, std::string name, Vector2 position, float size,
              Frame& (*build)(GameObject&, float)) {
    // The holder starts square, but the build function sets the size again and has the last word.
    // With size 100, BuildItemFrame4 turns the 100 by 100 node into 100 by 150.
    GameObject& node = Holder(parent, std::move(name), position, {size, size});
    Frame& frame = build(node, size);
    node.SetActive(true);
    return frame;
}

// The item atlas's picture into an image (the money and gem marks of amount cells).
void ItemAtlasSprite(ui::Image& image, int itemID) {
    // The task outlives this call, so it keeps a testable reference and checks it after the load;
    // the image may be gone by then.
    engine::ObjRef<ui::Image> target = &image;
    engine::RunOwned(image.GetGameObject().Lifetime(), [target, itemID]() -> engine::Task<void> {
        SpritePtr sprite;
        try {
            sprite = co_await AtlasStation::GetItemAtlas(itemID);
        } catch (const std::exception&) {
            // A failed load ends quietly, without a log entry, and leaves the image as it was
            // built.
            co_return;
        }
        if (sprite && target)
            target->SetSprite(sprite);
    }).Forget();
}

// An icon image sized to a share of the frame; it takes the frame's taps.
ui::Image& Icon(GameObject& frame, const char* name, float size) {
    // For a frame of size 100 the icon is 80 by 80 in the middle. Being a raycast target, it lies
    // in the way of a button behind it, so cells with a button of their own have to switch that
    // off.
    return L::Box(frame, name, {0.0f, 0.0f}, {size * 0.8f, size * 0.8f}, engine::Color::White(), true);
}

// With size 100 the badge is 36 wide and centred at (-34, 34), so it reaches to -52 and 52 and
// sticks out 2 units past the upper left corner. It starts hidden, and a frame that wants it
// visible from the start must activate it.
ui::Image& QualityBadge(GameObject& frame, float size) {
    ui::Image& badge = L::Box(frame, "ImageQuality", {-size * 0.34f, size * 0.34f},
                              {size * 0.36f, size * 0.36f}, engine::Color::White());
    badge.GetGameObject().SetActive(false);
    return badge;
}

// Puts every template of this file into the one group, so names have to be unique within that
// group.
void RegisterUI(const char* name, std::function<void(GameObject&)> builder) {
    engine::Templates::RegisterUI(CellTemplates::Group, name, std::move(builder));
}

// A cell's root: its size and, for the cells that fade, its group alpha.
void Root(GameObject& root, Vector2 size) {
    // Only the size is set here. Cells with a CanvasGroup add it themselves after this call.
    root.GetRectTransform()->SetSizeDelta(size);
}

}  // namespace

// ---- frames

namespace {
// Sets the node's size itself because a template root arrives without passing through Holder. The
// background is kept in ImageFrameBack, so the component can recolour it later.
ElementItemFrame& BuildItemFrame(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    ui::Image& back =
        L::Box(node, "ImageFrameBack", {0.0f, 0.0f}, {size, size}, engine::Color::White(), true);
    L::AtlasSprite(back, "Frame_Back");
    ui::Image& icon = Icon(node, "ImageIcon", size);
    auto& frame = node.AddComponent<ElementItemFrame>();
    frame.ImageFrameBack = back;
    frame.ImageIcon = icon;
    // The starting tint is a field of the component, so this has to follow AddComponent; until
    // then the background is white.
    back.SetColor(frame.QualityColor_Common);
    return frame;
}
}  // namespace

ElementItemFrame& CellTemplates::ItemFrame(GameObject& parent, std::string name, Vector2 position,
                                           float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame);
}

namespace {
// The frame component gets the icon and the badge but not the background, whose look is therefore
// fixed here.
ElementItemFrame1& BuildItemFrame1(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    L::AtlasSprite(L::Box(node, "ImageBack", {0.0f, 0.0f}, {size, size}, L::PlateLight, true), "Frame_Back");
    ui::Image& icon = Icon(node, "ImageItem", size);
    ui::Image& badge = QualityBadge(node, size);
    auto& frame = node.AddComponent<ElementItemFrame1>();
    frame.ImageItem = icon;
    frame.ImageQuality = badge;
    // Slot i receives "Quality_" followed by i, starting at 0. The loads finish later, so code
    // that reads SpritesQuality must cope with a null sprite. The slots belong to the frame, and
    // so does the lifetime that bounds the loads.
    L::AtlasSprites(frame.Lifetime(), frame.SpritesQuality, "Quality_");
    return frame;
}
}  // namespace

ElementItemFrame1& CellTemplates::ItemFrame1(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame1);
}

namespace {
ElementItemFrame1_2& BuildItemFrame1_2(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    L::AtlasSprite(L::Box(node, "ImageBack", {0.0f, 0.0f}, {size, size}, L::PlateLight, true), "Frame_Back");
    ui::Image& icon = Icon(node, "ImageItem", size);
    // The label hangs below the frame, outside the node's own rectangle. With size 100 it is 160
    // wide and spans -82 to -42 vertically, while the frame ends at -50, so a host must leave room
    // underneath.
    ui::Text& count = L::Label(node, "TextCount", {0.0f, -size * 0.62f}, {size * 1.6f, 40.0f}, 30);
    auto& frame = node.AddComponent<ElementItemFrame1_2>();
    frame.ImageItem = icon;
    frame.TextCount = count;
    return frame;
}
}  // namespace

ElementItemFrame1_2& CellTemplates::ItemFrame1_2(GameObject& parent, std::string name, Vector2 position,
                                                 float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame1_2);
}

namespace {
// Shared by ElementItemFrame2 and ElementItemFrame2_Fake, which get the same layout. A type used
// here needs the fields ImageItem and TextNeedCount.
template <typename Frame>
Frame& BuildMaterialFrame(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    L::AtlasSprite(L::Box(node, "ImageBack", {0.0f, 0.0f}, {size, size}, L::PlateLight, true), "Frame_Back");
    ui::Image& icon = Icon(node, "ImageItem", size);
    // A dark strip that keeps the count readable over the icon; it has to be made after the icon
    // and before the label. With size 100 it is 28 high and centred at -36, so it ends at -50,
    // flush with the frame's lower edge.
    L::Box(node, "ImageCountBack", {0.0f, -size * 0.36f}, {size, size * 0.28f},
           engine::Color{0, 0, 0, 0.55f});
    ui::Text& count = L::Label(node, "TextNeedCount", {0.0f, -size * 0.36f}, {size, size * 0.28f}, 28);
    auto& frame = node.AddComponent<Frame>();
    frame.ImageItem = icon;
    frame.TextNeedCount = count;
    return frame;
}
template <typename Frame>
Frame& MaterialFrame(GameObject& parent, std::string name, Vector2 position, float size) {
    // Naming the instance BuildMaterialFrame<Frame> gives Placed a plain function pointer, from
    // which it deduces the same frame type.
    return Placed(parent, std::move(name), position, size, BuildMaterialFrame<Frame>);
}
}  // namespace

ElementItemFrame2& CellTemplates::ItemFrame2(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return MaterialFrame<ElementItemFrame2>(parent, std::move(name), position, size);
}

ElementItemFrame2_Fake& CellTemplates::ItemFrame2_Fake(GameObject& parent, std::string name, Vector2 position,
                                                       float size) {
    return MaterialFrame<ElementItemFrame2_Fake>(parent, std::move(name), position, size);
}

namespace {
// This frame has no background: just the icon, which covers 80 percent of each side and takes the
// taps. The margin around it does not react.
ElementItemFrame3& BuildItemFrame3(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    ui::Image& icon = Icon(node, "ImageItem", size);
    auto& frame = node.AddComponent<ElementItemFrame3>();
    frame.ImageItem = icon;
    return frame;
}
}  // namespace

ElementItemFrame3& CellTemplates::ItemFrame3(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame3);
}

namespace {
ElementItemFrame4& BuildItemFrame4(GameObject& node, float size) {
    // The extra 50 units make room for the name, and the square moves up by 25 to stay at the top.
    // With size 100 the node spans -75 to 75, the square -25 to 75 and the name plate -72 to -28,
    // so the two do not overlap.
    node.GetRectTransform()->SetSizeDelta({size, size + 50.0f});
    L::AtlasSprite(L::Box(node, "ImageBack", {0.0f, 25.0f}, {size, size}, L::PlateLight, true), "Frame_Back");
    // Half the size of the square and made before the icon, so an item picture covers it.
    ui::Image& plus =
        L::Box(node, "ObjPlus", {0.0f, 25.0f}, {size * 0.5f, size * 0.5f}, engine::Color::White());
    L::AtlasSprite(plus, "Icon_Plus");
    // Moves the icon and the badge up together: Icon and QualityBadge place their images around
    // the centre of their parent, which here must be the centre of the raised square.
    GameObject& iconHolder = L::Node(node, "IconHolder", {0.0f, 25.0f}, {size, size});
    ui::Image& icon = Icon(iconHolder, "ImageItem", size);
    ui::Image& badge = QualityBadge(iconHolder, size);
    // QualityBadge hands the badge back hidden; this frame shows it from the start.
    badge.GetGameObject().SetActive(true);
    // The label is a child of this plate, so switching ObjNameBack off hides the name as well.
    ui::Image& nameBack = L::Box(node, "ObjNameBack", {0.0f, -size / 2.0f}, {size * 1.5f, 44.0f}, L::Plate);
    ui::Text& label =
        L::Label(nameBack.GetGameObject(), "TextItemName", {0.0f, 0.0f}, {size * 1.5f, 44.0f}, 26);
    auto& frame = node.AddComponent<ElementItemFrame4>();
    frame.ObjPlus = plus.GetGameObject();
    frame.ImageItem = icon;
    frame.ImageQuality = badge;
    frame.ObjNameBack = nameBack.GetGameObject();
    frame.TextItemName = label;
    L::AtlasSprites(frame.Lifetime(), frame.SpritesQuality, "Quality_");
    return frame;
}
}  // namespace

ElementItemFrame4& CellTemplates::ItemFrame4(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame4);
}

namespace {
// The same bare icon layout as BuildItemFrame3, but the child and the field are called ImageIcon.
ElementItemFrame5& BuildItemFrame5(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size});
    ui::Image& icon = Icon(node, "ImageIcon", size);
    auto& frame = node.AddComponent<ElementItemFrame5>();
    frame.ImageIcon = icon;
    return frame;
}
}  // namespace

ElementItemFrame5& CellTemplates::ItemFrame5(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame5);
}

namespace {
// Uses the raised square of BuildItemFrame4, with a button on the background. The plus, the icon
// and the outline above it are not raycast targets, so a tap on them still reaches that button.
ElementItemFrame6& BuildItemFrame6(GameObject& node, float size) {
    node.GetRectTransform()->SetSizeDelta({size, size + 50.0f});
    ui::Image& back = L::Box(node, "ImageBack", {0.0f, 25.0f}, {size, size}, L::PlateLight, true);
    L::AtlasSprite(back, "Frame_Back");
    auto& button = back.GetGameObject().AddComponent<ui::Button>();
    ui::Image& plus =
        L::Box(node, "ImagePlus", {0.0f, 25.0f}, {size * 0.5f, size * 0.5f}, engine::Color::White());
    L::AtlasSprite(plus, "Icon_Plus");
    // Made directly with Box because Icon would produce a picture that takes taps and so covers
    // the button. It is also slightly smaller, 78 instead of 80 for size 100.
    ui::Image& icon =
        L::Box(node, "ImageIcon", {0.0f, 25.0f}, {size * 0.78f, size * 0.78f}, engine::Color::White());
    // Made after the icon so that its border lies on top of the picture.
    ui::Image& outline = L::Box(node, "ImageOutline", {0.0f, 25.0f}, {size, size}, engine::Color::White());
    L::AtlasSprite(outline, "Rare_None");
    ui::Text& label = L::Label(node, "TextName", {0.0f, -size / 2.0f}, {size * 1.6f, 44.0f}, 26);
    // Sits in the upper right of the raised square. With size 100 its centre is (30, 55): 30 from
    // the middle of the square plus the shift of 25. Aligned to the right, longer numbers grow
    // towards the middle.
    ui::Text& level = L::Label(node, "TextLevel", {size * 0.3f, size * 0.3f + 25.0f}, {size * 0.5f, 36.0f},
                               28, L::Gold, TextAnchor::MiddleRight);
    auto& frame = node.AddComponent<ElementItemFrame6>();
    frame.ButtonThis = button;
    frame.ImagePlus = plus;
    frame.ImageIcon = icon;
    frame.ImageOutline = outline;
    frame.TextName = label;
    frame.TextLevel = level;
    // Line 'Rare_None' is loaded a second time into a slot, so the component can put the outline
    // back to it after showing one of the SpritesRare pictures.
    L::AtlasSpriteInto(frame.Lifetime(), frame.SpriteNone, "Rare_None");
    L::AtlasSprites(frame.Lifetime(), frame.SpritesRare, "Rare_");
    return frame;
}
}  // namespace

ElementItemFrame6& CellTemplates::ItemFrame6(GameObject& parent, std::string name, Vector2 position,
                                             float size) {
    return Placed(parent, std::move(name), position, size, BuildItemFrame6);
}

// ---- the cell a host places itself

ElementGem& CellTemplates::Gem(GameObject& parent, std::string name, Vector2 position, bool whiteStone) {
    // Built by hand, since Placed makes square nodes only. The node is 220 wide, from -110 to 110;
    // the picture covers -98 to -42 and the text -30 to 110, which leaves a gap of 12 between
    // them.
    GameObject& node = Holder(parent, std::move(name), position, {220.0f, 64.0f});
    // The flag changes nothing but the item whose picture is shown; the component is not told
    // which one it was.
    ItemAtlasSprite(L::Box(node, "ImageGem", {-70.0f, 0.0f}, {56.0f, 56.0f}, engine::Color::White()),
                    whiteStone ? 100005 : 100001);
    ui::Text& text =
        L::Label(node, "TextGem", {40.0f, 0.0f}, {140.0f, 56.0f}, 36, L::Body, TextAnchor::MiddleLeft);
    auto& cell = node.AddComponent<ElementGem>();
    cell.TextGem = text;
    // Activated last, after TextGem has been set.
    node.SetActive(true);
    return cell;
}

namespace {
// Shared by ItemType and the registered template. It sets the size itself, so the template needs
// no call to Root, and a change of size has to be repeated in ItemType.
ElementItemType& BuildItemType(GameObject& node) {
    node.GetRectTransform()->SetSizeDelta({180.0f, 48.0f});
    ui::Image& tag = L::Box(node, "ImageThis", {}, {180.0f, 48.0f}, engine::Color::White());
    ui::Text& text = L::Label(node, "TextType", {}, {170.0f, 44.0f}, 28);
    auto& cell = node.AddComponent<ElementItemType>();
    cell.ImageThis = tag;
    cell.TextType = text;
    return cell;
}
}  // namespace

ElementItemType& CellTemplates::ItemType(GameObject& parent, std::string name, Vector2 position) {
    GameObject& node = Holder(parent, std::move(name), position, {180.0f, 48.0f});
    ElementItemType& cell = BuildItemType(node);
    node.SetActive(true);
    return cell;
}

// ---- the templates

void CellTemplates::Register() {
    // Each frame as a template of its own, held by the template's root.
    RegisterUI("ElementItemFrame", [](GameObject& root) { BuildItemFrame(root, FrameSize); });
    // The lambdas drop the reference the Build functions return, which turns them into the void
    // builders RegisterUI expects. The component sits on the template's root, with no holder node
    // in between.
    RegisterUI("ElementItemFrame1", [](GameObject& root) { BuildItemFrame1(root, FrameSize); });
    RegisterUI("ElementItemFrame1_2", [](GameObject& root) { BuildItemFrame1_2(root, FrameSize); });
    RegisterUI("ElementItemFrame2",
               [](GameObject& root) { BuildMaterialFrame<ElementItemFrame2>(root, FrameSize); });
    RegisterUI("ElementItemFrame2_Fake",
               [](GameObject& root) { BuildMaterialFrame<ElementItemFrame2_Fake>(root, FrameSize); });
    RegisterUI("ElementItemFrame3", [](GameObject& root) { BuildItemFrame3(root, FrameSize); });
    RegisterUI("ElementItemFrame4", [](GameObject& root) { BuildItemFrame4(root, FrameSize); });
    RegisterUI("ElementItemFrame5", [](GameObject& root) { BuildItemFrame5(root, FrameSize); });
    RegisterUI("ElementItemFrame6", [](GameObject& root) { BuildItemFrame6(root, FrameSize); });

    // A wide row: the frame is centred at -80 and the count spans -5 to 145, aligned to the right
    // and 15 units short of the root's edge at 160.
    RegisterUI("ElementMissionAward", [](GameObject& root) {
        Root(root, {320.0f, 150.0f});
        ElementItemFrame1& frame = ItemFrame1(root, "ElementItemFrame1", {-80.0f, 0.0f});
        ui::Text& count =
            L::Label(root, "TextCount", {70.0f, 0.0f}, {150.0f, 60.0f}, 36, L::Body, TextAnchor::MiddleRight);
        auto& cell = root.AddComponent<ElementMissionAward>();
        cell.ElementItemFrame1 = frame;
        cell.TextCount = count;
    });
    // The pooled reward rows: the cell is the template's root.
    RegisterUI("ElementMissionAward2", [](GameObject& root) {
        Root(root, {180.0f, 210.0f});
        // The group sits on the root, above the frame and the count, so one alpha value can fade
        // the whole cell.
        auto& group = root.AddComponent<ui::CanvasGroup>();
        ElementItemFrame& frame = ItemFrame(root, "ElementItemFrame", {0.0f, 25.0f});
        // At 220 the label is wider than the 180 of the root and reaches 20 units past each side,
        // so neighbouring cells need some distance when counts are long.
        ui::Text& count = L::Label(root, "TextCount", {0.0f, -75.0f}, {220.0f, 44.0f}, 32);
        auto& cell = root.AddComponent<ElementMissionAward2>();
        cell.CanvasGroupThis = group;
        cell.ElementItemFrame = frame;
        cell.TextCount = count;
    });
    RegisterUI("ElementMissionAward3", [](GameObject& root) {
        Root(root, {180.0f, 210.0f});
        auto& group = root.AddComponent<ui::CanvasGroup>();
        // At 130 and raised by 35, the frame spans -30 to 100 vertically. The name below it spans
        // -102 to -38, which just fits the root's lower edge at -105.
        ElementItemFrame1& frame = ItemFrame1(root, "ElementItemFrame1", {0.0f, 35.0f}, 130.0f);
        // The count on a dark tab in the frame's lower corner, the name below the frame.
        ui::Image& tab =
            L::Box(root, "ImageCountBack", {38.0f, -14.0f}, {92.0f, 34.0f}, {0.05f, 0.07f, 0.11f, 0.8f});
        // A child of the tab, so its position is relative to the tab and it disappears together
        // with it.
        ui::Text& count = L::Label(tab.GetGameObject(), "TextCount", {0.0f, 0.0f}, {86.0f, 34.0f}, 28,
                                   L::Body, TextAnchor::MiddleRight);
        ui::Text& name = L::Label(root, "TextName", {0.0f, -70.0f}, {180.0f, 64.0f}, 26, L::Body);
        auto& cell = root.AddComponent<ElementMissionAward3>();
        cell.CanvasGroupThis = group;
        cell.ElementItemFrame1 = frame;
        cell.TextCount = count;
        cell.TextName = name;
        // Hands over the tab itself, so the component can hide the dark patch and the count in one
        // step.
        cell.CountBack = &tab.GetGameObject();
    });
    // The root has exactly the size of its one frame, so a row of these cells lines up as if it
    // held bare frames. The frame is a child with its own component; the cell just refers to it.
    RegisterUI("ElementNeedMaterials", [](GameObject& root) {
        Root(root, {FrameSize, FrameSize});
        ElementItemFrame2& frame = ItemFrame2(root, "ElementItemFrame2", {});
        root.AddComponent<ElementNeedMaterials>().ElementItemFrame2 = frame;
    });
    RegisterUI("ElementNeedMaterials_Fake", [](GameObject& root) {
        Root(root, {FrameSize, FrameSize});
        ElementItemFrame2_Fake& frame = ItemFrame2_Fake(root, "ElementItemFrame2_Fake", {});
        root.AddComponent<ElementNeedMaterials_Fake>().ElementItemFrame2_Fake = frame;
    });
    // The frame spans -40 to 90 and the reddish count -92 to -48, so the two stay apart. The label
    // reaches 10 units past each side of the 160 wide root.
    RegisterUI("ElementNotEnough", [](GameObject& root) {
        Root(root, {160.0f, 200.0f});
        ElementItemFrame& frame = ItemFrame(root, "ElementItemFrame", {0.0f, 25.0f}, 130.0f);
        ui::Text& count = L::Label(root, "TextNotEnoughCount", {0.0f, -70.0f}, {180.0f, 44.0f}, 32,
                                   engine::Color{1.0f, 0.45f, 0.40f, 1.0f});
        auto& cell = root.AddComponent<ElementNotEnough>();
        cell.ElementItemFrame = frame;
        cell.TextNotEnoughCount = count;
    });
    RegisterUI("ElementMoney", [](GameObject& root) {
        Root(root, {220.0f, 64.0f});
        ItemAtlasSprite(L::Box(root, "ImageMoney", {-70.0f, 0.0f}, {56.0f, 56.0f}, engine::Color::White()),
                        100000);
        // In an assignment the right side is evaluated first, so the label exists before the
        // component is added, just as in the longer builders.
        root.AddComponent<ElementMoney>().TextMoney =
            L::Label(root, "TextMoney", {40.0f, 0.0f}, {140.0f, 56.0f}, 36, L::Body, TextAnchor::MiddleLeft);
    });
    // Same measures as CellTemplates::Gem, but built on the root and with a fixed picture; a
    // change to one layout has to be made in the other too.
    RegisterUI("ElementGem", [](GameObject& root) {
        Root(root, {220.0f, 64.0f});
        ItemAtlasSprite(L::Box(root, "ImageGem", {-70.0f, 0.0f}, {56.0f, 56.0f}, engine::Color::White()),
                        100001);
        root.AddComponent<ElementGem>().TextGem =
            L::Label(root, "TextGem", {40.0f, 0.0f}, {140.0f, 56.0f}, 36, L::Body, TextAnchor::MiddleLeft);
    });
    RegisterUI("ElementExp", [](GameObject& root) {
        Root(root, {200.0f, 56.0f});
        ui::Text& text = L::Label(root, "TextExp", {0.0f, 0.0f}, {200.0f, 56.0f}, 36, L::Gold);
        auto& cell = root.AddComponent<ElementExp>();
        cell.TextExp = text;
        // This is the transform of the text, not of the root, so the component can move or scale
        // the text while the cell stays in place.
        cell.RectTransformTextExp = text.GetGameObject().GetRectTransform();
    });
    RegisterUI("ElementPointItemReward", [](GameObject& root) {
        Root(root, {170.0f, 200.0f});
        ElementItemFrame& frame = ItemFrame(root, "ElementItemFrame", {0.0f, 25.0f});
        ui::Text& percent = L::Label(root, "TextRewardPercent", {0.0f, -70.0f}, {170.0f, 40.0f}, 30);
        // The bubble spans 102 to 158 and so floats above the root, whose upper edge is at 100. A
        // host that clips its cells would cut it off.
        ui::Image& bubble = L::Box(root, "ObjNameGroup", {0.0f, 130.0f}, {260.0f, 56.0f}, L::Plate);
        ui::Text& name = L::Label(bubble.GetGameObject(), "TextName", {}, {250.0f, 50.0f}, 28);
        auto& cell = root.AddComponent<ElementPointItemReward>();
        cell.ElementItemFrame = frame;
        cell.TextRewardPercent = percent;
        cell.ObjNameGroup = bubble.GetGameObject();
        cell.TextName = name;
        // Hidden until needed; the name is its child and goes with it.
        bubble.GetGameObject().SetActive(false);
    });
    // Draws its own background and icon instead of placing a frame, and none of its images is a
    // raycast target, so taps go through the whole cell to whatever lies behind.
    RegisterUI("ElementRewardItem", [](GameObject& root) {
        Root(root, {170.0f, 200.0f});
        auto& group = root.AddComponent<ui::CanvasGroup>();
        L::AtlasSprite(L::Box(root, "ImageBack", {0.0f, 25.0f}, {FrameSize, FrameSize}, L::PlateLight),
                       "Frame_Back");
        ui::Image& icon =
            L::Box(root, "ImageItemIcon", {0.0f, 25.0f}, {112.0f, 112.0f}, engine::Color::White());
        ui::Text& count = L::Label(root, "TextRewardCount", {0.0f, -70.0f}, {170.0f, 44.0f}, 32);
        // Starts with a fully transparent colour, so the picture stays invisible even once its
        // sprite has loaded, until the colour is changed.
        ui::Image& bonus = L::Box(root, "ImageMusicBonus", {50.0f, 75.0f}, {56.0f, 56.0f}, L::Clear);
        L::AtlasSprite(bonus, "MusicBonus");
        auto& cell = root.AddComponent<ElementRewardItem>();
        cell.CanvasGroupThis = group;
        cell.ImageItemIcon = icon;
        cell.TextRewardCount = count;
        cell.ImageMusicBonus = bonus;
    });
    RegisterUI("ElementSelectItemNew", [](GameObject& root) {
        Root(root, {180.0f, 200.0f});
        ui::Image& back = L::Box(root, "ImageBack", {}, {180.0f, 200.0f}, L::Plate, true);
        // The button sits on the full-size background, which is made first and so lies behind the
        // other parts. Parts that are raycast targets would keep taps away from it.
        auto& button = back.GetGameObject().AddComponent<ui::Button>();
        ElementItemFrame1& frame = ItemFrame1(root, "ElementItemFrame1", {0.0f, 20.0f});
        // The whole cell selects: the frame's pictures leave its taps to the cell's button.
        for (ui::Image* image : frame.GetGameObject().GetComponentsInChildren<ui::Image>(true))
            image->SetRaycastTarget(false);
        // The selection mark frames the cell and checks its top corner; the texts lie on it.
        ui::Image& select = L::Box(root, "ObjSelect", {}, {180.0f, 200.0f}, engine::Color::White());
        L::AtlasSprite(select, "Select_Mark");
        // Covers the whole cell when shown, so it starts switched off; it takes no taps and leaves
        // the button usable.
        select.GetGameObject().SetActive(false);
        // A piece's level or an item's count, under the frame.
        ui::Text& level = L::Label(root, "TextLevel", {0.0f, -75.0f}, {170.0f, 40.0f}, 28, L::Gold);
        // Occupies the same rectangle as TextLevel, so showing both texts at once would print them
        // over each other.
        ui::Text& count = L::Label(root, "TextItemCount", {0.0f, -75.0f}, {170.0f, 40.0f}, 28);
        ui::Image& defProps = L::Box(root, "ObjDefProps", {-60.0f, -60.0f}, {48.0f, 48.0f}, L::Gold);
        L::AtlasSprite(defProps, "Icon_Default");
        defProps.GetGameObject().SetActive(false);
        // Plate and head form one unit in the upper left: the head is a child, 58 wide on a plate
        // of 64, which leaves a rim of 3. Switching ObjCharacter hides both.
        ui::Image& holder = L::Box(root, "ObjCharacter", {-55.0f, 55.0f}, {64.0f, 64.0f}, L::Plate);
        ui::Image& head =
            L::Box(holder.GetGameObject(), "ImageCharacter", {}, {58.0f, 58.0f}, engine::Color::White());
        holder.GetGameObject().SetActive(false);
        auto& cell = root.AddComponent<ElementSelectItemNew>();
        cell.ButtonThis = button;
        cell.ElementItemFrame1 = frame;
        cell.TextLevel = level;
        cell.TextItemCount = count;
        cell.ObjSelect = select.GetGameObject();
        cell.ObjDefProps = defProps.GetGameObject();
        cell.ObjCharacter = holder.GetGameObject();
        cell.ImageCharacter = head;
    });
    RegisterUI("ElementTime", [](GameObject& root) {
        Root(root, {240.0f, 50.0f});
        root.AddComponent<ElementTime>().TextTime = L::Label(root, "TextTime", {}, {240.0f, 50.0f}, 34);
    });
    RegisterUI("ElementTicketSkip", [](GameObject& root) {
        Root(root, {260.0f, 56.0f});
        ui::Text& text =
            L::Label(root, "TextTime", {}, {260.0f, 56.0f}, 38, engine::Color{0.55f, 0.95f, 1.0f, 1.0f});
        auto& cell = root.AddComponent<ElementTicketSkip>();
        // The component gets the transform of the whole cell here, unlike ElementSkipTicket, which
        // gets that of its text.
        cell.RectTransformThis = root.GetRectTransform();
        cell.TextTime = text;
    });
    RegisterUI("ElementSkipTicket", [](GameObject& root) {
        Root(root, {160.0f, 50.0f});
        // The label is 100 wide in a root of 160, which leaves 30 units free on each side.
        ui::Text& text =
            L::Label(root, "TextTicket", {}, {100.0f, 50.0f}, 34, L::Body, TextAnchor::MiddleLeft);
        auto& cell = root.AddComponent<ElementSkipTicket>();
        cell.TextTicket = text;
        cell.RectTransformTextTicket = text.GetGameObject().GetRectTransform();
    });
    RegisterUI("ElementStorage", [](GameObject& root) {
        Root(root, {160.0f, 160.0f});
        ui::Image& back = L::Box(root, "ImageBack", {}, {160.0f, 160.0f}, L::Plate, true);
        auto& button = back.GetGameObject().AddComponent<ui::Button>();
        // The frame's background and icon both take taps and lie over the button's image, so they
        // have to be switched off as raycast targets. The search includes inactive children, so
        // hidden pictures are covered too.
        ElementItemFrame1& frame = ItemFrame1(root, "ElementItemFrame1", {0.0f, 8.0f}, 130.0f);
        // The whole cell opens its popup: the frame's pictures leave its taps to the cell's button.
        for (ui::Image* image : frame.GetGameObject().GetComponentsInChildren<ui::Image>(true))
            image->SetRaycastTarget(false);
        // Lies over the lower right of the frame: it spans -35 to 75 across, 10 past the frame's
        // edge at 65 but still inside the cell's edge at 80.
        ui::Text& count = L::Label(root, "TextCount", {20.0f, -58.0f}, {110.0f, 36.0f}, 28, L::Body,
                                   TextAnchor::MiddleRight);
        auto& cell = root.AddComponent<ElementStorage>();
        cell.ButtonThis = button;
        cell.ElementItemFrame1 = frame;
        cell.TextCount = count;
    });
    RegisterUI("ElementManpower", [](GameObject& root) {
        Root(root, {260.0f, 60.0f});
        L::Box(root, "ImageBack", {}, {260.0f, 60.0f}, L::Plate);
        // Shifted left to make room for the plus: the text ends at 70 and the plus begins at 76.
        ui::Text& text = L::Label(root, "TextValue", {-20.0f, 0.0f}, {180.0f, 56.0f}, 34);
        ui::Image& add =
            L::Box(root, "ObjAddManpower", {100.0f, 0.0f}, {48.0f, 48.0f}, engine::Color::White(), true);
        L::AtlasSprite(add, "Icon_Plus");
        // The plus is built as a raycast target so that this button gets taps. The component is
        // given the object, not the button, and has to fetch the button from there.
        add.GetGameObject().AddComponent<ui::Button>();
        auto& cell = root.AddComponent<ElementManpower>();
        cell.rectTransformThis = root.GetRectTransform();
        cell.TextValue = text;
        cell.ObjAddManpower = add.GetGameObject();
    });
    RegisterUI("ElementItemType", [](GameObject& root) { BuildItemType(root); });
    RegisterUI("ElementItemEffectType", [](GameObject& root) {
        Root(root, {240.0f, 56.0f});
        ui::Image& icon =
            L::Box(root, "ImageEffectType", {-90.0f, 0.0f}, {52.0f, 52.0f}, engine::Color::White());
        ui::Text& text = L::Label(root, "TextEffectType", {30.0f, 0.0f}, {180.0f, 50.0f}, 30, L::Body,
                                  TextAnchor::MiddleLeft);
        auto& cell = root.AddComponent<ElementItemEffectType>();
        cell.ImageEffectType = icon;
        cell.TextEffectType = text;
        // The slots and the lifetime belong to the cell, so this has to come after AddComponent.
        // Slot 0 receives "Attribute_0", slot 1 "Attribute_1" and so on, each empty until its load
        // ends.
        L::AtlasSprites(cell.Lifetime(), cell.SpritesAttribute, "Attribute_");
    });
    RegisterUI("ElementItemInfoGroup", [](GameObject& root) {
        Root(root, {520.0f, 160.0f});
        ElementItemFrame1& frame = ItemFrame1(root, "ElementItemFrame1", {-180.0f, 0.0f});
        // Ends at -90, where the effect text begins, so the two columns touch but do not overlap.
        ui::Text& level = L::Label(root, "TextLevel", {-130.0f, 55.0f}, {80.0f, 36.0f}, 28, L::Gold,
                                   TextAnchor::MiddleRight);
        ui::Text& effect = L::Label(root, "TextEffect", {80.0f, 0.0f}, {340.0f, 150.0f}, 28, L::Body,
                                    TextAnchor::MiddleLeft);
        auto& cell = root.AddComponent<ElementItemInfoGroup>();
        cell.ElementItemFrame1 = frame;
        cell.TextLevel = level;
        cell.TextEffect = effect;
    });
    RegisterUI("ElementFlyItem", [](GameObject& root) {
        Root(root, {96.0f, 96.0f});
        ui::Image& icon = L::Box(root, "ImageIcon", {}, {96.0f, 96.0f}, engine::Color::White());
        ui::Text& count = L::Label(root, "TextFlyCount", {0.0f, -60.0f}, {140.0f, 40.0f}, 30, L::Gold);
        auto& trail = root.AddComponent<engine::TrailRenderer>();
        trail.SetTime(0.3f);
        // The trail narrows from 24 at the moving end to nothing at the tail, and its points fade
        // out after 0.3 seconds.
        trail.SetWidth(24.0f, 0.0f);
        auto& cell = root.AddComponent<ElementFlyItem>();
        // The root's transform lets the component move icon, count and trail together.
        cell.rectTransformThis = root.GetRectTransform();
        cell.ImageIcon = icon;
        cell.TextFlyCount = count;
        cell.TrailRendererThis = trail;
    });
}

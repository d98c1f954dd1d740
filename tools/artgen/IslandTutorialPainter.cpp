/*
 * Paints the island tutorials' pages from the pictures other painters make, so the pages follow
 * the game's own art. Each page function starts from a blank page, mixes pasting onto the image
 * with drawing through a canvas on that same image, and closes with the frame; what is drawn later
 * lies over what came earlier, so the order of calls is the order of layers. Pages maps each
 * tutorial id to its page functions, Tutorials derives the page counts from that table, and Paint
 * runs the functions and names the results. Picture sets that are costly to repeat are painted on
 * first use and kept in function statics.
 */
#include "tools/artgen/IslandTutorialPainter.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>

#include "tools/artgen/BuildingScenePainter.h"
#include "tools/artgen/HudIconPainter.h"
#include "tools/artgen/HuntIconPainter.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/PictureComposer.h"
#include "tools/artgen/ScreenIconPainter.h"
#include "tools/artgen/SearchPointPainter.h"
#include "tools/artgen/TutorialParts.h"
#include "tools/artgen/island/BuildingPainter.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "tools/artgen/island/IslandWidgetPainter.h"
#include "tools/artgen/island/MarkerPainter.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;
using T = TutorialParts;

// Panels and veils follow the page's size through kW and kH, but most positions below are plain
// numbers. Changing the size alone would leave the contents where they are.
constexpr float kW = T::Width;
constexpr float kH = T::Height;

// Item ids of the sample the pages show.
constexpr int kMoney = 100000;
constexpr int kGem = 100001;
constexpr int kWood = 200001;
constexpr int kStone = 200002;
constexpr int kFiber = 200003;
constexpr int kWater = 200004;
constexpr int kOre = 200005;
constexpr int kShell = 200006;
constexpr int kWheat = 200007;
constexpr int kMilk = 200008;
constexpr int kPlank = 200010;
constexpr int kGear = 200011;
constexpr int kBread = 200012;
constexpr int kFish = 200014;
constexpr int kCrystal = 200016;
constexpr int kStew = 200018;
constexpr int kTea = 300001;
constexpr int kSpear = 400001;
constexpr int kVest = 400002;

// Building kinds.
constexpr int kHouse = 0;
constexpr int kCampfire = 1;
constexpr int kMeetingPlace = 2;
constexpr int kStorage = 3;
constexpr int kFarmland = 4;
// No page shows building kind 5, so the numbers step over it.
constexpr int kLookout = 6;
constexpr int kWorkPlace = 7;
constexpr int kMachineWorkPlace = 8;
constexpr int kKitchen = 9;
constexpr int kInstitute = 10;

// Compares whole paths one after another. A missing picture is reported on stderr and replaced by
// a shared empty image, so the page is still painted with a gap. The result refers into
// `pictures`, so the list must outlive it; the callers keep their lists in statics for this
// reason, and a temporary list would leave the reference dangling.
const engine::Image& Find(const std::vector<PortraitPicture>& pictures, const std::string& path) {
    for (const PortraitPicture& picture : pictures)
        if (picture.path == path)
            return picture.image;
    static const engine::Image none;
    std::fprintf(stderr, "artgen: the tutorials miss %s\n", path.c_str());
    return none;
}

// Painted on the first call and then kept, since many pages begin with this same background.
const engine::Image& IslandPicture() {
    static const engine::Image island = IslandBackgroundPainter::Paint(0);
    return island;
}

// The island from above around the camp, filling the page.
void Island(engine::Image& image) {
    // The cut of 940 by 529 is about 16:9. Keep its shape in step with the page's, or the island
    // comes out stretched. It fills the page, so it has to be placed before anything else.
    PictureComposer::PlacePart(image, IslandPicture(), 330.0f, 300.0f, 940.0f, 529.0f, 0.0f, 0.0f, kW, kH);
}

// A building's popup picture (a scene of it in a rounded frame), `width` wide at its natural shape.
void BuildingScene(engine::Image& image, int type, float x, float y, float width) {
    // The whole set is painted once and then searched by path. Heights come from a fixed 256 by
    // 160 shape: a width of 220 gives 137.5.
    static const std::vector<PortraitPicture> pictures = BuildingScenePainter::Paint();
    PictureComposer::Place(image,
                           Find(pictures, "Art/BuildingUIAtlas/Building_" + std::to_string(type) + ".jpg"), x,
                           y, width, width * 160.0f / 256.0f);
}

// A building as it stands on the map, at a level.
void MapBuilding(engine::Image& image, int type, int level, float x, float y, float size) {
    // Uses style 0 and paints the building anew on each call, unlike the scenes and heads, which
    // are kept. `x` and `y` are the top left corner.
    PictureComposer::Place(image, BuildingPainter::Paint(type, 0, level), x, y, size, size);
}

// `x` and `y` are the top left corner here, not the centre as in the helpers that take a point.
// Characters count from 0, as in "CharacterHead_0.png".
void Head(engine::Image& image, int character, float x, float y, float size) {
    static const std::vector<PortraitPicture> pictures = PortraitPainter::Paint();
    PictureComposer::Place(
        image, Find(pictures, "Art/CharacterHead/CharacterHead_" + std::to_string(character) + ".png"), x, y,
        size, size);
}

// A picture of the island's map objects (markers, bubbles, fog puffs, marks) centred on `at`.
void MapPicture(engine::Image& image, const std::string& name, P at, float size, float opacity = 1.0f) {
    // A name the marker painter knows is taken from there; any other name goes to the widget
    // painter. That lets a page name a map object without knowing which of the two draws it.
    const engine::Image picture =
        MarkerPainter::Exists(name) ? MarkerPainter::Paint(name) : IslandWidgetPainter::Paint(name);
    // `size` is the width and the height follows the picture's shape, so a picture twice as wide
    // as high at size 110 becomes 55 high. The check for an empty picture avoids dividing by a
    // width of zero.
    const float height =
        picture.Empty() ? size : size * static_cast<float>(picture.Height()) / picture.Width();
    PictureComposer::Place(image, picture, at.x - size / 2, at.y - height / 2, size, height, opacity);
}

// A string of festival bunting across the top of the page.
void Bunting(engine::Image& image, float y) {
    // The pieces are centred at 60, 180, 300 and 420. Each is 124 wide on a step of 120, so
    // neighbours overlap by 4 and no seam shows; together they cover x from -2 to 482.
    for (int i = 0; i < 4; ++i)
        MapPicture(image, "FestivalBunting", {60.0f + 120.0f * static_cast<float>(i), y}, 124);
}

// A search point kind's badge (0 collect … 5 festival) centred on `at`.
void KindBadge(engine::Image& image, int kind, P at, float size) {
    // Kept after the first call, as some pages place several badges. The kind is used only to
    // build the path, so an unknown one ends in Find's empty image and its message.
    static const std::vector<PortraitPicture> pictures = SearchPointPainter::Paint();
    PictureComposer::Place(image,
                           Find(pictures, "Art/SearchPointUI/SearchPoint_" + std::to_string(kind) + ".png"),
                           at.x - size / 2, at.y - size / 2, size, size);
}

// A hunting ground's picture with its top left corner at `x`, `y`. The height follows the
// picture's shape; when Find returns the empty image, the width stands in for it so that nothing
// is divided by zero.
void HuntGround(engine::Image& image, int kind, float x, float y, float width) {
    static const std::vector<PortraitPicture> pictures = HuntIconPainter::Paint();
    const engine::Image& picture =
        Find(pictures, "Art/BuildingUIAtlas/Hunt_" + std::to_string(kind) + ".png");
    PictureComposer::Place(
        image, picture, x, y, width,
        picture.Empty() ? width : width * static_cast<float>(picture.Height()) / picture.Width());
}

// An item's icon, as the item atlas draws it, centred on `at`.
void Item(engine::Image& image, int itemID, P at, float size) {
    // The icon is painted at its final size on a clear image of its own and then pasted, which
    // lets the position and size be fractions. The pixel size is cut to a whole number: a slot of
    // 64 asks for 51.2, so a 51 pixel icon is placed at 51.2.
    engine::Image icon(static_cast<int>(size), static_cast<int>(size), {0, 0, 0, 0});
    // An unknown item is only reported. The page carries on and places the icon as PaintItem left
    // it.
    if (!ItemArt::PaintItem(icon, 0, 0, static_cast<int>(size), itemID))
        std::fprintf(stderr, "artgen: no icon for item %d\n", itemID);
    PictureComposer::Place(image, icon, at.x - size / 2, at.y - size / 2, size, size);
}

// A HUD icon centred on `at`, painted on a clear image first for the same reason as in Item.
void Hud(engine::Image& image, HudIcon hud, P at, float size) {
    engine::Image icon(static_cast<int>(size), static_cast<int>(size), {0, 0, 0, 0});
    HudIconPainter::PaintInto(icon, 0, 0, static_cast<int>(size), hud);
    PictureComposer::Place(image, icon, at.x - size / 2, at.y - size / 2, size, size);
}

// The counterpart of Hud for the screen icons, with the same centring and the same cut to whole
// pixels.
void Screen(engine::Image& image, ScreenIcon screen, P at, float size) {
    engine::Image icon(static_cast<int>(size), static_cast<int>(size), {0, 0, 0, 0});
    ScreenIconPainter::PaintInto(icon, 0, 0, static_cast<int>(size), screen);
    PictureComposer::Place(image, icon, at.x - size / 2, at.y - size / 2, size, size);
}

// An item in a slot of a list.
void ItemSlot(engine::Image& image, PanelCanvas& canvas, int itemID, float left, float top, float size,
              bool lit = false) {
    // `canvas` must belong to `image`, because the slot is drawn through the one and the icon
    // pasted over it on the other. An item id of 0 leaves the slot empty, which Farm2 uses for
    // free places. The icon takes 80% of the slot, leaving a tenth on each side.
    T::Slot(canvas, left, top, left + size, top + size, lit);
    if (itemID > 0)
        Item(image, itemID, {left + size / 2, top + size / 2}, size * 0.8f);
}

// A small tag of a count ("×2" drawn as dots) under a slot: a pill with `count` dots.
void CountPips(PanelCanvas& canvas, P at, int count) {
    // Dots sit 8 apart and 8 from either end. A count of 3 gives a pill 32 wide with dots at -8, 0
    // and 8 from its middle.
    const float width = 8.0f * count + 8.0f;
    canvas.Fill(C::Box(at.x - width / 2, at.y - 7, at.x + width / 2, at.y + 7, 7), T::Outline);
    for (int i = 0; i < count; ++i)
        canvas.Fill(C::Circle({at.x - width / 2 + 8.0f + 8.0f * i, at.y}, 2.6f), T::White);
}

// The plus of a recipe or an exchange.
void Plus(PanelCanvas& canvas, P at, float size) {
    // `size` is half the length of a bar: 10 gives bars 20 long and 6 thick. Both bars are joined
    // into one shape before growing it, so the outline runs round the whole plus and doesn't cut
    // through the crossing.
    const PanelShape plus =
        C::Either(C::Box(at.x - size, at.y - size * 0.3f, at.x + size, at.y + size * 0.3f, 2),
                  C::Box(at.x - size * 0.3f, at.y - size, at.x + size * 0.3f, at.y + size, 2));
    canvas.Fill(C::Grown(plus, 2), T::Outline);
    canvas.Fill(plus, T::White);
}

// A stamina mark: a lightning bolt.
void Stamina(PanelCanvas& canvas, P at, float size) {
    // The corners go once round the bolt, given as parts of `size` from the middle, and must stay
    // in this order for the polygon to be a bolt. It reaches `size` above and below `at`, so it is
    // twice `size` high.
    const std::vector<P> bolt = {
        {at.x + size * 0.2f, at.y - size},          {at.x - size * 0.55f, at.y + size * 0.15f},
        {at.x - size * 0.05f, at.y + size * 0.15f}, {at.x - size * 0.25f, at.y + size},
        {at.x + size * 0.55f, at.y - size * 0.2f},  {at.x + size * 0.05f, at.y - size * 0.2f}};
    canvas.Fill(C::Grown(C::Polygon(bolt), 2.5f), T::Outline);
    canvas.Fill(C::Polygon(bolt), C::Linear({at.x, at.y - size}, Color{255, 250, 170, 255},
                                            {at.x, at.y + size}, Color{250, 180, 40, 255}));
}

// A finger from below tapping the lower edge of a marker `reach` under `at`.
void TapFromBelow(PanelCanvas& canvas, P at, float reach) {
    // The touch mark comes first so that the finger, 10 lower, lies over it. In Hunt1 the marker
    // at y 140 with a reach of 30 gets its touch at 170 and its finger at 180.
    T::Touch(canvas, {at.x, at.y + reach}, 24);
    T::Finger(canvas, {at.x, at.y + reach + 10}, true);
}

// A soft light over part of the page.
void Light(PanelCanvas& canvas, P at, float radius, Color colour) {
    // The rim has the same colour with an alpha of 0, so the light fades out without an edge and
    // without turning darker. Pages draw it before the things that should stand in front of it.
    canvas.Fill(C::Circle(at, radius), C::Radial(at, radius, colour, C::WithAlpha(colour, 0)));
}

// A sheet's mock-up with its picture on the left (a building's scene) and room on the right.
void Sheet(engine::Image& image, PanelCanvas& canvas, int building, Color header) {
    // The panel covers nearly the whole page, so this must come before the page's own contents.
    // The picture's place comes from the class's public constants, while the pages start their
    // lists from about x = 214; moving or widening the picture means checking those numbers too.
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, header);
    BuildingScene(image, building, IslandTutorialPainter::SheetPictureX, IslandTutorialPainter::SheetPictureY,
                  IslandTutorialPainter::SheetPictureWidth);
}

// ---- the pages

// Hunting grounds: a hunting marker on the island with what it hides around it.
engine::Image Hunt1() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    const P ground{230, 140};
    Light(canvas, ground, 120, Color{255, 240, 200, 120});
    const P finds[] = {{110, 80}, {360, 74}, {370, 200}, {100, 205}};
    // The trails are laid before the marker and the badges, whose pictures then hide the ends of
    // the lines.
    for (const P& find : finds)
        T::Trail(canvas, {ground, find}, 4, Color{255, 255, 255, 200});
    MapPicture(image, "HuntIcon_0", ground, 96);
    KindBadge(image, 1, finds[0], 62);
    KindBadge(image, 2, finds[1], 62);
    KindBadge(image, 1, finds[2], 54);
    KindBadge(image, 0, finds[3], 54);
    // The finger comes after all the pictures so that none of them covers it.
    TapFromBelow(canvas, {ground.x + 4, ground.y}, 30);
    T::Frame(canvas);
    return image;
}

// Sending a hunter: a character card, an arrow to the hunting ground, the stamina it costs and Start.
engine::Image Hunt2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{90, 140, 80, 255});
    T::Slot(canvas, 40, 60, 150, 170, true);
    Head(image, 0, 48, 66, 96);
    T::Bar(canvas, 44, 182, 146, 194, 0.8f, Color{250, 200, 60, 255});
    HuntGround(image, 0, 250, 52, 196);
    T::Arrow(canvas, {160, 115}, {240, 115}, 10, Color{250, 210, 90, 255});
    // The bolt and the three dots beside it are read together as a cost of three stamina.
    Stamina(canvas, {270, 215}, 16);
    CountPips(canvas, {305, 215}, 3);
    T::Button(canvas, 340, 196, 440, 236, T::Green);
    T::Finger(canvas, {392, 222});
    T::Frame(canvas);
    return image;
}

// Game tasks: the task's marker glowing on the island.
engine::Image Task1() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    const P task{250, 130};
    // Drawn before the marker, so that the glow lies behind it.
    Light(canvas, task, 100, Color{255, 250, 190, 150});
    MapPicture(image, "GameTaskPoint", task, 100);
    for (P spark : {P{180, 70}, P{320, 80}, P{330, 190}, P{170, 190}})
        T::Sparkle(canvas, spark, 12);
    TapFromBelow(canvas, {task.x + 2, task.y}, 34);
    T::Frame(canvas);
    return image;
}

// Playing the task's songs: song rows, each with its condition's medal, two already ticked.
engine::Image Task2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{110, 90, 190, 255});
    // One medal for each row, indexed by the loop below; the array and the loop's 3 must change
    // together.
    const ScreenIcon medals[] = {ScreenIcon::RatingGold, ScreenIcon::RatingSilver, ScreenIcon::RatingStar};
    for (int row = 0; row < 3; ++row) {
        // Rows are 56 high on a step of 66, so they start at 54, 120 and 186 with gaps of 10.
        const float top = 54 + 66.0f * static_cast<float>(row);
        T::Slot(canvas, 34, top, 446, top + 56, row == 2);
        Screen(image, ScreenIcon::Music, {66, top + 28}, 48);
        // The first two songs are finished, with full bars and ticks. The third is the current
        // one: its slot is lit, its bar stands at 0.55, and the button below takes the place of
        // the tick.
        T::Bar(canvas, 100, top + 22, 300, top + 34, row < 2 ? 1.0f : 0.55f, Color{140, 120, 240, 255});
        Screen(image, medals[row], {340, top + 28}, 46);
        if (row < 2)
            Hud(image, HudIcon::ClaimDone, {404, top + 28}, 44);
    }
    T::Button(canvas, 376, 206, 436, 234, T::Green);
    T::Finger(canvas, {404, 226});
    T::Frame(canvas);
    return image;
}

// The rewards of a cleared task: an open chest with coins and gems springing out.
engine::Image Task3() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // The dark veil dims the island but not the rays, chest and rewards, because they are drawn
    // after it.
    canvas.Fill(C::Box(0, 0, kW, kH), Color{20, 20, 50, 110});
    const P chest{240, 160};
    // Twelve rays stand 30 degrees apart. Each spreads 0.09 radians to either side, about 10
    // degrees in all, so roughly 20 degrees stay dark between two rays. They meet at the chest's
    // middle, which the chest's picture covers later.
    for (int ray = 0; ray < 12; ++ray) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(ray) / 12.0f;
        canvas.Fill(C::Polygon({chest,
                                {chest.x + 260 * std::cos(a - 0.09f), chest.y + 260 * std::sin(a - 0.09f)},
                                {chest.x + 260 * std::cos(a + 0.09f), chest.y + 260 * std::sin(a + 0.09f)}}),
                    Color{255, 230, 140, 60});
    }
    Light(canvas, chest, 110, Color{255, 240, 180, 170});
    Hud(image, HudIcon::Treasure, chest, 120);
    Item(image, kMoney, {140, 90}, 64);
    Item(image, kGem, {340, 84}, 60);
    Item(image, kWood, {120, 200}, 52);
    Item(image, kShell, {362, 200}, 52);
    for (P spark : {P{200, 60}, P{290, 56}, P{420, 140}, P{60, 140}})
        T::Sparkle(canvas, spark, 14);
    T::Frame(canvas);
    return image;
}

// The house: the characters who live in it and the arrow of an upgrade.
engine::Image House1() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    Light(canvas, {200, 150}, 150, Color{255, 250, 220, 140});
    // The same house is shown twice, at level 1 and at level 3, with the arrow between them
    // standing for the upgrade.
    MapBuilding(image, kHouse, 1, 60, 40, 170);
    T::Arrow(canvas, {250, 150}, {300, 150}, 10, T::Gold);
    MapBuilding(image, kHouse, 3, 290, 20, 190);
    // The heads are 52 wide on a step of 52, so they stand side by side from x = 300 to 456
    // without overlapping.
    for (int i = 0; i < 3; ++i)
        Head(image, i, 300.0f + 52.0f * i, 196, 52);
    T::Frame(canvas);
    return image;
}

// Made at home: the house's product list, fresh water picked, its time and the Make button.
engine::Image House2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kHouse, Color{190, 120, 70, 255});
    // The lit slot is the product being made; the clock, bar and button below belong to it.
    ItemSlot(image, canvas, kWater, 220, 54, 64, true);
    ItemSlot(image, canvas, 200017, 296, 54, 64);
    ItemSlot(image, canvas, kTea, 372, 54, 64);
    T::Clock(canvas, {244, 160}, 20);
    T::Bar(canvas, 274, 154, 440, 166, 0.4f);
    T::Button(canvas, 300, 196, 430, 236, T::Green);
    T::Finger(canvas, {366, 222});
    T::Frame(canvas);
    return image;
}

// Mission points: flags standing around the island.
engine::Image MissionPoints() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // Each flag is finished before the next one's light is drawn, so a flag closer than about 100
    // to an earlier one would wash over it. The nearest two here are about 135 apart.
    for (P flag : {P{110, 100}, P{250, 70}, P{370, 150}, P{200, 200}}) {
        Light(canvas, flag, 50, Color{255, 250, 200, 130});
        MapPicture(image, "AreaPoint_0", flag, 70);
        T::Sparkle(canvas, {flag.x + 30, flag.y - 30}, 10);
    }
    T::Frame(canvas);
    return image;
}

// Searching a point: a character walks to the flag, the timer runs out and the finds come up.
engine::Image SearchPoint() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // The end of the trail, the timer, the finish mark and the finger are placed from this point
    // and move with it. The head, the start of the trail and the finds have fixed places.
    const P flag{320, 120};
    Head(image, 1, 50, 150, 80);
    T::Trail(canvas, {{130, 180}, {200, 170}, {270, 140}, {flag.x - 20, flag.y + 20}}, 5, T::White);
    MapPicture(image, "AreaPoint_0", flag, 80);
    // The frame is centred 60 below the flag and 110 wide. The bar, from 54 to 66 below and 100
    // wide, shares that centre and is drawn afterwards to lie inside the frame.
    MapPicture(image, "BarFrame", {flag.x, flag.y + 60}, 110);
    T::Bar(canvas, flag.x - 50, flag.y + 54, flag.x + 50, flag.y + 66, 1.0f);
    MapPicture(image, "FinishMark", {flag.x + 56, flag.y - 40}, 50);
    Item(image, kWood, {400, 70}, 48);
    Item(image, kShell, {430, 130}, 44);
    TapFromBelow(canvas, flag, 26);
    T::Frame(canvas);
    return image;
}

// The campfire's order board: three orders of items, each paid in coins.
engine::Image CampfireOrders() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kCampfire, Color{210, 110, 60, 255});
    // The number of dots is the row plus one, so the board asks for one wheat, two fish and three
    // wood.
    const int wanted[] = {kWheat, kFish, kWood};
    for (int row = 0; row < 3; ++row) {
        const float top = 50 + 66.0f * static_cast<float>(row);
        // Filling the note's shape grown by 2 first and the note itself on top leaves an even
        // outline of 2 all round.
        canvas.Fill(C::Grown(C::Box(214, top, 448, top + 56, 6), 2), T::Outline);
        canvas.Fill(C::Box(214, top, 448, top + 56, 6),
                    C::Linear({0, top}, Color{255, 248, 220, 255}, {0, top + 56}, Color{236, 220, 180, 255}));
        canvas.Fill(C::Circle({224, top + 8}, 4), Color{200, 60, 50, 255});
        Item(image, wanted[row], {256, top + 28}, 46);
        CountPips(canvas, {300, top + 28}, row + 1);
        T::Arrow(canvas, {326, top + 28}, {358, top + 28}, 5, T::Gold);
        Item(image, kMoney, {396, top + 28}, 44);
    }
    Head(image, 2, 60, 170, 70);
    T::Frame(canvas);
    return image;
}

// Exploring: fog over the island, the bubble of an area ready to explore under a finger.
engine::Image Explore1() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // The puffs take the three cloud pictures in turn, 1, 2, 3, 1, 2, 3, so that neighbours in the
    // list look different.
    const P puffs[] = {{300, 80}, {400, 110}, {340, 190}, {440, 210}, {250, 150}, {420, 40}};
    for (size_t i = 0; i < std::size(puffs); ++i)
        MapPicture(image, "CloudPuff_" + std::to_string(i % 3 + 1), puffs[i], 170);
    // The bubble is placed after the fog, since it overlaps some of the puffs and has to stay
    // readable.
    const P bubble{300, 130};
    MapPicture(image, "Bubble", bubble, 84);
    KindBadge(image, 4, {bubble.x, bubble.y - 6}, 44);
    TapFromBelow(canvas, {bubble.x + 2, bubble.y}, 30);
    T::Frame(canvas);
    return image;
}

// The explorer sent: the fog drifts away and the area opens.
engine::Image Explore2() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    Light(canvas, {260, 150}, 140, Color{255, 250, 220, 150});
    // The two remaining puffs are slightly see-through and sit far to the right, with the arrows
    // pointing at them, so the fog seems to be leaving.
    MapPicture(image, "CloudPuff_1", {450, 80}, 150, 0.8f);
    MapPicture(image, "CloudPuff_2", {460, 220}, 150, 0.8f);
    T::Arrow(canvas, {350, 90}, {420, 70}, 7, T::White);
    T::Arrow(canvas, {350, 200}, {420, 220}, 7, T::White);
    Head(image, 3, 90, 100, 84);
    KindBadge(image, 4, {250, 150}, 80);
    T::Trail(canvas, {{170, 150}, {205, 150}}, 5, T::White);
    T::Sparkle(canvas, {300, 100}, 14);
    T::Frame(canvas);
    return image;
}

// Festivals: the meeting place under lanterns, a character ready with a song.
engine::Image Festival1() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    // An evening sky takes the place of the island. It covers the whole page and so must be the
    // first thing drawn.
    canvas.Fill(C::Box(0, 0, kW, kH),
                C::Linear({0, 0}, Color{40, 30, 90, 255}, {0, kH}, Color{150, 80, 120, 255}));
    for (P star : {P{40, 30}, P{120, 50}, P{420, 40}, P{300, 24}, P{460, 90}})
        canvas.Fill(C::Circle(star, 2), T::White);
    Bunting(image, 36);
    BuildingScene(image, kMeetingPlace, 130, 70, 220);
    MapPicture(image, "Festival", {80, 130}, 90);
    MapPicture(image, "Festival", {400, 130}, 90);
    Head(image, 1, 380, 180, 70);
    Screen(image, ScreenIcon::Music, {350, 196}, 44);
    T::Frame(canvas);
    return image;
}

// A festival's blessing: the island aglow, its buildings lifted, paid with food and stamina.
engine::Image Festival2() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // The warm tint is laid before the bunting and the buildings, so only the island takes its
    // colour.
    canvas.Fill(C::Box(0, 0, kW, kH), Color{255, 170, 80, 60});
    Bunting(image, 30);
    for (int i = 0; i < 3; ++i) {
        const float x = 110.0f + 130.0f * static_cast<float>(i);
        // The buildings are centred at 110, 240 and 370 and are 100 wide, hence the shift of 50.
        // Each arrow runs from y 150 to 96, which is upwards because y grows down the page.
        MapBuilding(image, i == 0 ? kFarmland : (i == 1 ? kWorkPlace : kKitchen), 2, x - 50, 80, 100);
        T::Arrow(canvas, {x + 40, 150}, {x + 40, 96}, 7, T::Green);
    }
    // The panel with bread, a shell and a stamina bolt shows what the blessing costs.
    T::Panel(canvas, 120, 200, 360, 256, Color{200, 110, 60, 255}, 12);
    Item(image, kBread, {170, 230}, 40);
    Item(image, kShell, {230, 230}, 40);
    Stamina(canvas, {300, 230}, 14);
    T::Frame(canvas);
    return image;
}

// Storage: the tabs over a grid of what was gathered.
engine::Image Storage1() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{120, 90, 60, 255});
    // The first tab has its own colour and so reads as the open one. Tabs are 94 wide on a step of
    // 104.
    for (int tab = 0; tab < 4; ++tab) {
        const float left = 30.0f + 104.0f * static_cast<float>(tab);
        T::Button(canvas, left, 46, left + 94, 72,
                  tab == 0 ? Color{220, 130, 50, 255} : Color{70, 110, 180, 255});
    }
    const int items[] = {kWood,  kStone, kFiber, kWater, kSpear, kTea,
                         kWheat, kFish,  kShell, kOre,   kPlank, kVest};
    // Six columns and two rows, with the loop's 12 matching the array's length. Index 7, the fish,
    // lands in column 1 of row 1, at x 106 and y 160.
    for (int i = 0; i < 12; ++i) {
        const float left = 36.0f + 70.0f * static_cast<float>(i % 6);
        const float top = 90.0f + 70.0f * static_cast<float>(i / 6);
        ItemSlot(image, canvas, items[i], left, top, 60);
    }
    T::Finger(canvas, {150, 64});
    T::Frame(canvas);
    return image;
}

// Room to spare: a full storage bar and the upgrade that raises it.
engine::Image Storage2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kStorage, Color{120, 90, 60, 255});
    Hud(image, HudIcon::Storage, {250, 90}, 70);
    // The bar is full and red to show that nothing more fits; the green arrow below points up at
    // it.
    T::Bar(canvas, 290, 82, 440, 98, 1.0f, Color{230, 90, 70, 255});
    T::Arrow(canvas, {330, 200}, {330, 130}, 10, T::Green);
    Hud(image, HudIcon::Level, {390, 170}, 60);
    T::Frame(canvas);
    return image;
}

// Farmland: the product list with a crop picked, its cost and its time.
engine::Image Farm1() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kFarmland, Color{110, 160, 70, 255});
    ItemSlot(image, canvas, kWheat, 220, 52, 70, true);
    ItemSlot(image, canvas, kFiber, 300, 52, 70);
    // The lower panel repeats the crop picked above, together with the water it costs and the time
    // it takes.
    T::Panel(canvas, 214, 140, 450, 244, Color{110, 160, 70, 255}, 14);
    Item(image, kWheat, {258, 196}, 58);
    Item(image, kWater, {330, 196}, 44);
    T::Clock(canvas, {404, 196}, 22);
    T::Finger(canvas, {258, 96});
    T::Frame(canvas);
    return image;
}

// Growing: the queue, one crop growing, one waiting, the rest free; Make adds another.
engine::Image Farm2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{110, 160, 70, 255});
    // A 0 is a free place, which ItemSlot draws without an icon. The lit first slot is the crop
    // growing now, with the bar under it, and the clock stands under the second, which waits.
    const int slots[] = {kWheat, kWheat, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const float left = 40.0f + 104.0f * static_cast<float>(i);
        ItemSlot(image, canvas, slots[i], left, 60, 90, i == 0);
    }
    T::Bar(canvas, 44, 160, 126, 172, 0.6f);
    T::Clock(canvas, {190, 166}, 14);
    T::Button(canvas, 300, 196, 430, 236, T::Green);
    T::Finger(canvas, {366, 222});
    T::Frame(canvas);
    return image;
}

// Harvest: finished crops rise from the farmland into storage.
engine::Image Farm3() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    MapBuilding(image, kFarmland, 2, 40, 70, 180);
    // The crops are pasted after the farmland so that they rise in front of it; the arrow then
    // leads on to the storage icon.
    for (P crop : {P{190, 60}, P{240, 100}, P{210, 150}})
        Item(image, kWheat, crop, 50);
    T::Arrow(canvas, {260, 120}, {350, 120}, 10, T::Gold);
    Hud(image, HudIcon::Storage, {400, 120}, 96);
    T::Touch(canvas, {130, 170}, 28);
    T::Finger(canvas, {136, 182});
    T::Frame(canvas);
    return image;
}

// More room: a new queue place bought with gems.
engine::Image Farm4() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{110, 160, 70, 255});
    const int slots[] = {kWheat, kFiber, kWheat};
    for (int i = 0; i < 3; ++i)
        ItemSlot(image, canvas, slots[i], 40.0f + 104.0f * static_cast<float>(i), 60, 90);
    // This is the fourth place of the row above: 40 + 3 * 104 = 352. It is drawn by itself because
    // it holds the plus sign instead of an item; if the row moves, these numbers have to follow.
    T::Slot(canvas, 352, 60, 442, 150, true);
    Hud(image, HudIcon::Add, {397, 105}, 64);
    Item(image, kGem, {380, 184}, 34);
    CountPips(canvas, {416, 184}, 2);
    T::Finger(canvas, {400, 130});
    T::Frame(canvas);
    return image;
}

// A crafting sheet: two materials above, plus between them, and what they make below.
engine::Image Recipe(int building, Color header, int first, int second, const std::vector<int>& made) {
    // Shared by the crafting pages that have one pair of materials. `first` and `second` are item
    // ids, and `made` may hold more than one product.
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, building, header);
    ItemSlot(image, canvas, first, 214, 80, 64);
    Plus(canvas, {296, 112}, 10);
    ItemSlot(image, canvas, second, 316, 80, 64);
    T::Arrow(canvas, {300, 160}, {300, 190}, 7, T::Gold);
    // Each product takes 76, a slot of 64 and a gap of 12, and the row starts half its length left
    // of 298. One product starts at 260, two at 222 and 298. Three would start at 184, left of the
    // materials and towards the building's picture.
    float left = 298.0f - 38.0f * static_cast<float>(made.size());
    for (int item : made) {
        ItemSlot(image, canvas, item, left, 192, 64, true);
        left += 76.0f;
    }
    T::Frame(canvas);
    return image;
}

// The workplace: wood and stone make a spear.
engine::Image Work1() {
    return Recipe(kWorkPlace, Color{140, 100, 70, 255}, kWood, kStone, {kSpear});
}

// Crafting: the finished spear collected and handed to a character.
engine::Image Work2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{140, 100, 70, 255});
    ItemSlot(image, canvas, kSpear, 60, 70, 120, true);
    MapPicture(image, "FinishMark", {170, 80}, 54);
    T::Arrow(canvas, {200, 130}, {290, 130}, 10, T::Gold);
    Head(image, 0, 300, 70, 120);
    // The spear overlaps the lower right corner of the head, so it has to be pasted after it to
    // look handed over.
    Item(image, kSpear, {400, 170}, 56);
    T::Finger(canvas, {126, 150});
    T::Frame(canvas);
    return image;
}

// The machine workplace: gears and a sturdy vest.
engine::Image Machine1() {
    // Both products come from the same pair, ore and plank: the gear is placed on the left and the
    // vest on the right.
    return Recipe(kMachineWorkPlace, Color{90, 100, 130, 255}, kOre, kPlank, {kGear, kVest});
}

// Reinforcing: materials flow into a piece of equipment, its stars rising.
engine::Image Machine2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{90, 100, 130, 255});
    // The light shares its centre with the slot drawn next. Its radius of 90 against the slot's
    // half width of 60 leaves a glow showing around the slot.
    Light(canvas, {300, 130}, 90, Color{255, 240, 180, 200});
    ItemSlot(image, canvas, kVest, 240, 70, 120, true);
    Item(image, kOre, {80, 90}, 56);
    Item(image, kGear, {80, 180}, 56);
    // Both arrows stop at x = 228, 12 short of the slot, so they point at it without touching it.
    T::Arrow(canvas, {120, 100}, {228, 120}, 7, T::Gold);
    T::Arrow(canvas, {120, 178}, {228, 150}, 7, T::Gold);
    for (int star = 0; star < 3; ++star) {
        // The stars are centred at 272, 300 and 328, under the middle of the slot. The first two
        // are gold and the third grey, so one step is still to be gained.
        const P at{272.0f + 28.0f * star, 220};
        const std::vector<P> points = C::Star(at, 5, 13, 6);
        canvas.Fill(C::Grown(C::Polygon(points), 2), T::Outline);
        canvas.Fill(C::Polygon(points), star < 2 ? T::Gold : Color{120, 110, 100, 255});
    }
    T::Arrow(canvas, {400, 180}, {400, 100}, 9, T::Green);
    T::Frame(canvas);
    return image;
}

// The kitchen: crops and catches cooked into meals.
engine::Image Kitchen1() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kKitchen, Color{200, 120, 80, 255});
    // The top row turns wheat and milk into bread, the lower one fish and water into stew. The
    // rows are laid out here because Recipe has room for just one pair of materials.
    for (int row = 0; row < 2; ++row) {
        const float top = 64 + 90.0f * static_cast<float>(row);
        ItemSlot(image, canvas, row == 0 ? kWheat : kFish, 214, top, 56);
        Plus(canvas, {286, top + 28}, 8);
        ItemSlot(image, canvas, row == 0 ? kMilk : kWater, 302, top, 56);
        T::Arrow(canvas, {366, top + 28}, {390, top + 28}, 5, T::Gold);
        ItemSlot(image, canvas, row == 0 ? kBread : kStew, 394, top, 56, true);
    }
    T::Frame(canvas);
    return image;
}

// Meals for the island: bread and stew wanted by a festival and an order.
engine::Image Kitchen2() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    // Bread and stew stand in the middle, and the arrows lead left to the festival and right to
    // the panel that stands for an order. That panel is drawn before the bread on it.
    Light(canvas, {240, 130}, 110, Color{255, 240, 200, 160});
    Item(image, kBread, {200, 130}, 90);
    Item(image, kStew, {290, 130}, 90);
    MapPicture(image, "Festival", {80, 120}, 80);
    T::Arrow(canvas, {150, 130}, {110, 130}, 6, T::Gold);
    T::Panel(canvas, 370, 80, 460, 180, Color{210, 110, 60, 255}, 12);
    Item(image, kBread, {415, 135}, 50);
    T::Arrow(canvas, {336, 130}, {364, 130}, 6, T::Gold);
    T::Frame(canvas);
    return image;
}

// The lookout: the tower watching over the hunting grounds.
engine::Image Lookout1() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    const P eye{110, 90};
    // The beam is a triangle from the tower's top that widens to the right and fades from an alpha
    // of 150 to 20. It comes before the tower and the hunting markers, so they stand in front of
    // it.
    canvas.Fill(C::Polygon({eye, {470, 40}, {470, 250}}),
                C::Linear(eye, Color{255, 250, 200, 150}, {470, 145}, Color{255, 250, 200, 20}));
    MapBuilding(image, kLookout, 2, 20, 40, 180);
    MapPicture(image, "HuntIcon_0", {330, 120}, 70);
    MapPicture(image, "HuntIcon_1", {420, 190}, 64);
    T::Frame(canvas);
    return image;
}

// Seeing farther: a low tower finds one point, a high one three.
engine::Image Lookout2() {
    engine::Image image = T::Page();
    Island(image);
    PanelCanvas canvas(image);
    MapBuilding(image, kLookout, 1, 20, 90, 130);
    KindBadge(image, 1, {170, 110}, 50);
    T::Arrow(canvas, {210, 150}, {250, 150}, 9, T::Gold);
    // The level 3 tower is drawn larger than the level 1 tower and has three badges beside it
    // instead of one, which is the point the page makes.
    MapBuilding(image, kLookout, 3, 240, 50, 170);
    for (P point : {P{400, 70}, P{430, 140}, P{400, 210}})
        KindBadge(image, 1, point, 50);
    T::Frame(canvas);
    return image;
}

// The institute: a research that raises a bonus for its work.
engine::Image Institute1() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    Sheet(image, canvas, kInstitute, Color{80, 120, 180, 255});
    Hud(image, HudIcon::Work, {250, 80}, 62);
    for (int level = 0; level < 4; ++level) {
        // The bars are 30, 60, 90 and 120 high and all stand on y = 200; since y grows downwards,
        // the top of a bar is 200 minus its height. Each gradient runs over its own bar, so short
        // and tall ones show the same range of colours.
        const float left = 300.0f + 36.0f * static_cast<float>(level);
        const float height = 30.0f + 30.0f * static_cast<float>(level);
        canvas.Fill(C::Grown(C::Box(left, 200 - height, left + 26, 200, 4), 2), T::Outline);
        canvas.Fill(
            C::Box(left, 200 - height, left + 26, 200, 4),
            C::Linear({0, 200 - height}, Color{150, 230, 160, 255}, {0, 200}, Color{60, 160, 90, 255}));
    }
    // Drawn after the bars, so that the rising arrow crosses in front of them.
    T::Arrow(canvas, {280, 220}, {440, 120}, 7, T::Gold);
    T::Frame(canvas);
    return image;
}

// New research: materials spent, and each level of the institute opens another.
engine::Image Institute2() {
    engine::Image image = T::Page();
    PanelCanvas canvas(image);
    T::Panel(canvas, 14, 14, kW - 14, kH - 14, Color{80, 120, 180, 255});
    Item(image, kPlank, {70, 90}, 56);
    Item(image, kCrystal, {70, 170}, 56);
    T::Arrow(canvas, {104, 130}, {150, 130}, 7, T::Gold);
    // Levels count from 1, so the column uses level - 1: 160, 256 and 352. The marks sit at left +
    // 48, half of the building's 96. Levels 1 and 2 are ticked and level 3 is locked.
    for (int level = 1; level <= 3; ++level) {
        const float left = 160.0f + 96.0f * static_cast<float>(level - 1);
        MapBuilding(image, kInstitute, level, left, 60, 96);
        if (level == 3)
            Screen(image, ScreenIcon::Lock, {left + 48, 200}, 44);
        else
            Hud(image, HudIcon::ClaimDone, {left + 48, 200}, 44);
    }
    T::Frame(canvas);
    return image;
}

using PagePainter = engine::Image (*)();

// The keys are tutorial ids, not building kinds: farmland is tutorial 7 here but kind 4 above. The
// map walks its ids in rising order, and a page's place in its list decides the number in its file
// name, so inserting a page renumbers those after it. A new page function has no effect until it
// is listed here.
const std::map<int, std::vector<PagePainter>>& Pages() {
    static const std::map<int, std::vector<PagePainter>> pages = {
        {0, {Hunt1, Hunt2}},
        {1, {Task1, Task2, Task3}},
        {2, {House1, House2}},
        {3, {MissionPoints, SearchPoint, CampfireOrders}},
        {4, {Explore1, Explore2}},
        {5, {Festival1, Festival2}},
        {6, {Storage1, Storage2}},
        {7, {Farm1, Farm2, Farm3, Farm4}},
        {8, {Work1, Work2}},
        {9, {Machine1, Machine2}},
        {10, {Kitchen1, Kitchen2}},
        {11, {Lookout1, Lookout2}},
        {12, {Institute1, Institute2}},
    };
    return pages;
}

}  // namespace

// The page counts are taken from the table, so they can't differ from what Paint produces. The
// list is built on the first call, in rising order of id, and the reference stays valid for the
// rest of the program.
const std::vector<IslandTutorialPainter::Tutorial>& IslandTutorialPainter::Tutorials() {
    static const std::vector<Tutorial> tutorials = [] {
        std::vector<Tutorial> list;
        for (const auto& [id, pages] : Pages())
            list.push_back({id, static_cast<int>(pages.size())});
        return list;
    }();
    return tutorials;
}

// Pages are painted afresh on each call; only the source pictures held in the helpers' statics are
// reused. The 30 pages in the table give 120 pictures, four for each page.
std::vector<PortraitPicture> IslandTutorialPainter::Paint() {
    std::vector<PortraitPicture> pictures;
    for (const auto& [id, pages] : Pages()) {
        for (size_t page = 0; page < pages.size(); ++page) {
            // Page functions take no language, so a page is painted once and the same picture is
            // stored under every suffix.
            const engine::Image picture = pages[page]();
            // Files count pages from 1 while the list counts from 0. The third farmland page
            // becomes "Art/Tutorial/T7_3.png", then "T7_3_en.png" and so on for the other
            // languages.
            const std::string name = "Art/Tutorial/T" + std::to_string(id) + "_" + std::to_string(page + 1);
            for (const char* language : {"", "_en", "_cn", "_jp"})
                pictures.push_back({name + language + ".png", picture});
        }
    }
    return pictures;
}

}  // namespace artgen

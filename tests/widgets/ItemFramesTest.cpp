/*
 * Fills the item frame widgets through their setters and reads back sprites, colours, labels and
 * opened popups. The tests build frames with Make and steer the fixture's fakes: equipment holds
 * the owned pieces, inventory holds counts and raises count events, icons hands out sprites, and
 * popups records what was opened. An icon comes later than the fill that asked for it, so frames
 * are stepped before a sprite is checked. With icons->hold set, a sprite comes only when Deliver
 * is called with its position in the pending list. The press tests send pointer events straight to
 * the frames and advance time to run the long-press timer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/ObjectDestroyer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/frames/ElementItemFrame.h"
#include "widgets/frames/ElementItemFrame1.h"
#include "widgets/frames/ElementItemFrame1_2.h"
#include "widgets/frames/ElementItemFrame2.h"
#include "widgets/frames/ElementItemFrame2_Fake.h"
#include "widgets/frames/ElementItemFrame3.h"
#include "widgets/frames/ElementItemFrame4.h"
#include "widgets/frames/ElementItemFrame5.h"
#include "widgets/frames/ElementItemFrame6.h"

namespace widgets_test {
namespace {

constexpr int MaterialItem = 200001;  // type 1
constexpr int Material2 = 200002;
constexpr int EquipmentFrameItem = 400001;  // type 3
constexpr int Money = 100000;

class ItemFramesTest : public WidgetsFixture {
protected:
    // One default event serves both the down and the up calls, as the press tests vary only the
    // time between them.
    engine::ui::PointerEventData pointer;
};

// Compares exactly, with no tolerance. That works because the expected values are plain literals,
// such as 0.61960787f, and a fill is expected to store its colour without arithmetic.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(ItemFramesTest, TheBackgroundIsTintedByTheEquipmentQuality) {
    auto* frame = Make<ElementItemFrame>("ElementItemFrame");
    ASSERT_NE(frame, nullptr);
    struct Case {
        int quality;
        engine::Color color;
    };
    // A marker colour that differs from all four quality colours, so a fill that leaves the
    // background alone can be told from one that paints it.
    const engine::Color magenta{0.25f, 0.5f, 0.75f, 1.0f};
    const Case cases[] = {{0, {0.6f, 0.6f, 0.6f, 1.0f}},
                          {1, {0.0f, 0.61960787f, 0.05882353f, 1.0f}},
                          {2, {1.0f, 0.0f, 1.0f, 1.0f}},
                          {3, {0.8f, 0.0f, 0.0f, 1.0f}},
                          {7, magenta}};  // outside 0 to 3: left as it was
    for (const Case& c : cases) {
        // The quality is part of the id, E0 to E7, so a row cannot pass on the piece of the row
        // before.
        equipment->Own("E" + std::to_string(c.quality), EquipmentFrameItem, c.quality);
        // Put back before each fill. Without it the row for quality 7 would find the red of
        // quality 3 instead of the marker.
        frame->ImageFrameBack->SetColor(magenta);
        frame->SetData_Equipage("E" + std::to_string(c.quality));
        EXPECT_TRUE(SameColor(frame->ImageFrameBack->GetColor(), c.color)) << "quality " << c.quality;
        EXPECT_EQ(frame->ItemID(), EquipmentFrameItem);
        EXPECT_EQ(frame->EquipageID(), "E" + std::to_string(c.quality));
    }
    // An item fill goes back to the common colour and forgets the piece.
    frame->SetData_Item(MaterialItem);
    // The background still holds the marker from quality 7 here, so this match proves that the
    // item fill writes the colour itself. No frame has passed, so colour and id change within the
    // call and only the icon needs the steps below.
    EXPECT_TRUE(SameColor(frame->ImageFrameBack->GetColor(), frame->QualityColor_Common));
    EXPECT_EQ(frame->EquipageID(), "");
    StepFrames(2);
    EXPECT_EQ(SpriteName(frame->ImageIcon.Get()), "item:" + std::to_string(MaterialItem));
}

TEST_F(ItemFramesTest, TheQualityBadgeShowsForEquipmentOnlyWithTheSavedQuality) {
    auto* frame = Make<ElementItemFrame1>("ElementItemFrame1");
    // A name per index makes the sprite shown on the badge reveal which array slot was picked.
    for (int q = 0; q < 4; ++q)
        frame->SpritesQuality[static_cast<size_t>(q)] = FakeIcons::Named("quality" + std::to_string(q));
    for (int quality : {0, 1, 2, 3}) {
        // Owning P again replaces its saved quality under the same id, so the frame cannot rely on
        // the id alone to know the quality.
        equipment->Own("P", EquipmentFrameItem, quality);
        frame->SetEquipage("P");
        StepFrames(2);
        EXPECT_TRUE(frame->ImageQuality->GetGameObject().ActiveSelf()) << quality;
        EXPECT_EQ(SpriteName(frame->ImageQuality.Get()), "quality" + std::to_string(quality));
    }
    // The quality read when the icon arrives, not when the fill started.
    icons->hold = true;
    equipment->Own("P", EquipmentFrameItem, 1);
    frame->SetEquipage("P");
    equipment->Own("P", EquipmentFrameItem, 3);
    // Position 0 is the request of the held fill. The saved quality went from 1 to 3 while it was
    // pending, so a frame that remembered the value at SetEquipage would show quality1.
    icons->Deliver(0);
    StepFrames(2);
    EXPECT_EQ(SpriteName(frame->ImageQuality.Get()), "quality3");
    // Lets the next fill's icon arrive by itself again within the two stepped frames.
    icons->hold = false;
    // An item fill hides the badge and keeps the piece's id.
    frame->SetItem(MaterialItem);
    StepFrames(2);
    EXPECT_FALSE(frame->ImageQuality->GetGameObject().ActiveSelf());
    // Unlike ElementItemFrame, which clears its piece on an item fill, this frame keeps P while
    // ItemID moves on to the material. The two ids can therefore describe different fills.
    EXPECT_EQ(frame->EquipageID(), "P");
    EXPECT_EQ(frame->ItemID(), MaterialItem);
    frame->SetEmpty();
    EXPECT_EQ(frame->ItemID(), 0);
    // No frames are stepped after SetEmpty, so the alpha, the sprite and the id must all be reset
    // within the call.
    EXPECT_EQ(frame->ImageItem->GetColor().a, 0.0f);
    EXPECT_FALSE(frame->ImageItem->GetSprite());
}

TEST_F(ItemFramesTest, TheSlotOutlineShowsRarityAndTheLevelOnlyWhenAsked) {
    auto* slot = Make<ElementItemFrame6>("ElementItemFrame6");
    slot->SpriteNone = FakeIcons::Named("none");
    for (int q = 0; q < 4; ++q)
        slot->SpritesRare[static_cast<size_t>(q)] = FakeIcons::Named("rare" + std::to_string(q));
    // The last two arguments are quality 2 and level 3, which come back below as the outline rare2
    // and the text +3.
    equipment->Own("S", EquipmentFrameItem, 2, 3);
    struct Case {
        int level;
        const char* shown;
    };
    // The second argument of SetEquipage is a switch, not the level to print: 0 hides the text,
    // while 1 and 5 both show +3, the level saved with the piece.
    for (const Case& c : {Case{0, ""}, Case{1, "+3"}, Case{5, "+3"}}) {
        slot->SetEquipage("S", c.level);
        StepFrames(2);
        EXPECT_EQ(SpriteName(slot->ImageOutline.Get()), "rare2");
        EXPECT_EQ(Text(slot->TextLevel), c.shown) << c.level;
        EXPECT_FALSE(slot->ImagePlus->GetGameObject().ActiveSelf());
        EXPECT_TRUE(slot->ImageIcon->GetGameObject().ActiveSelf());
    }
    // The slot still carries rare2 and the piece S from the last round, so the item fill has to
    // undo both. It leaves the outline on SpriteNone, not on a rarity sprite.
    slot->SetItem(300001);
    StepFrames(2);
    EXPECT_EQ(SpriteName(slot->ImageOutline.Get()), "none");
    EXPECT_EQ(Text(slot->TextLevel), "");
    EXPECT_EQ(slot->EquipageID(), "");
    // Two empty states follow each other: SetEmpty(true) hides both the plus and the icon, and
    // SetEmpty_Special then turns the plus back on and labels the slot with its item type.
    slot->SetEmpty(true);
    EXPECT_FALSE(slot->ImagePlus->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slot->ImageIcon->GetGameObject().ActiveSelf());
    slot->SetEmpty_Special();
    EXPECT_TRUE(slot->ImagePlus->GetGameObject().ActiveSelf());
    // The two forms of Text differ: with a label it reads what is on screen, with a table and a
    // key it looks up the translation to expect.
    EXPECT_EQ(Text(slot->TextName), Text("UI", "ItemType_Equipage"));
    int clicks = 0;
    // Callbacks add up and do not replace each other, so two registrations and one press give 2.
    // Code that sets the callback on every refill would run it once per refill.
    slot->SetButtonCallBack([&] { ++clicks; });
    slot->SetButtonCallBack([&] { ++clicks; });
    slot->ButtonThis->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ItemFramesTest, TheEquipmentPlateShowsAPlusWhenEmptyAndTheNamedLevelOtherwise) {
    auto* frame = Make<ElementItemFrame4>("ElementItemFrame4");
    // Marker text: the empty fill hides ObjNameBack but must not write to the label.
    frame->TextItemName->SetText("kept");
    frame->SetData("", 0);
    EXPECT_TRUE(frame->ObjPlus->ActiveSelf());
    EXPECT_FALSE(frame->ImageItem->GetGameObject().ActiveSelf());
    EXPECT_FALSE(frame->ObjNameBack->ActiveSelf());
    EXPECT_EQ(Text(frame->TextItemName), "kept");
    equipment->Own("Q", EquipmentFrameItem, 1, 2);
    // The frame is still in its plus state, so this fill has to switch the plus off as well as
    // show the name.
    frame->SetData("Q", 2);
    StepFrames(2);
    EXPECT_FALSE(frame->ObjPlus->ActiveSelf());
    EXPECT_TRUE(frame->ObjNameBack->ActiveSelf());
    EXPECT_EQ(Text(frame->TextItemName), "name:Q+2");
}

// The material frame's label: held over needed, or the need alone for equipment and money, red
// where the held count is short; it follows the count events of its item from any island.
TEST_F(ItemFramesTest, TheHaveNeedLabelFollowsTheInventoryEvents) {
    auto* frame = Make<ElementItemFrame2>("ElementItemFrame2");
    ASSERT_NE(frame, nullptr);
    // The colour tag wraps only the held count; the slash and the need stay outside it.
    const std::string red3of5 = "<color=#FF0000>3</color>/5";
    // The key is the island followed by the item id, so this is 3 of the material on island 0.
    inventory->counts[{0, MaterialItem}] = 3;
    frame->SetData(MaterialItem, 5);
    StepFrames(2);
    EXPECT_EQ(Text(frame->TextNeedCount), red3of5);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::string label;
    };
    // The steps run in order on one filled frame, so each label starts from the one before. The
    // first two events concern something else and must leave 3 of 5 standing. The label shows the
    // latest event's count and no sum over islands: after 5 on island 0, a change to 1 on island 2
    // gives 1 of 5, not 6 of 5. The count turns red only below the need, so 5 of 5 and 8 of 5 are
    // plain.
    const Step steps[] = {
        {"another item changes", [&] { inventory->Change(0, Material2, 9); }, red3of5},
        {"money changes", [&] { inventory->moneyCount.Invoke(999); }, red3of5},
        {"the item reaches the need", [&] { inventory->Change(0, MaterialItem, 5); }, "5/5"},
        {"the item on another island", [&] { inventory->Change(2, MaterialItem, 1); },
         "<color=#FF0000>1</color>/5"},
        {"above the need", [&] { inventory->Change(0, MaterialItem, 8); }, "8/5"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Text(frame->TextNeedCount), step.label) << step.what;
    }

    // Money and equipment show the need alone.
    inventory->money = 100;
    // The balance is set both as money and as an item count, so the fill finds 100 whichever of
    // the two it reads.
    inventory->counts[{0, Money}] = 100;
    frame->SetData(Money, 100);
    StepFrames(2);
    EXPECT_EQ(Text(frame->TextNeedCount), "100");
    // One short of 100. With no held part in the label, the need itself turns red.
    inventory->moneyCount.Invoke(99);
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>100</color>");
    // No count was recorded for this item, so it starts with 0 held against 1 needed.
    frame->SetData(EquipmentFrameItem, 1);
    StepFrames(2);
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>1</color>");
    inventory->Change(0, EquipmentFrameItem, 1);
    EXPECT_EQ(Text(frame->TextNeedCount), "1");

    // A hidden frame follows too.
    frame->GetGameObject().SetActive(false);
    // The frame is inactive but keeps its listener, and the label changes at once without a
    // stepped frame, so it is already right when the frame is shown again.
    inventory->Change(0, EquipmentFrameItem, 0);
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>1</color>");
}

TEST_F(ItemFramesTest, ThePreviewFrameFollowsThePreviewInventory) {
    auto* frame = Make<ElementItemFrame2_Fake>("ElementItemFrame2_Fake");
    inventory->preview[MaterialItem] = 2;
    // Deliberately far from the preview's 2: a frame reading the wrong inventory would show 50/4
    // with no red.
    inventory->counts[{0, MaterialItem}] = 50;
    frame->SetData(MaterialItem, 4);
    StepFrames(2);
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>2</color>/4");
    inventory->Change(0, MaterialItem, 60);  // the real inventory is not what it shows
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>2</color>/4");
    // The stored preview count is still 2 here, so 4/4 shows that the label takes the number
    // carried by the event.
    inventory->itemCountFake.Invoke(MaterialItem, 4);
    EXPECT_EQ(Text(frame->TextNeedCount), "4/4");
    inventory->preview[Money] = 10;
    frame->SetData(Money, 20);
    StepFrames(2);
    // 10 held of 20 needed: as in the other frame, money shows only the need, here in red until
    // the event below brings the balance to 20.
    EXPECT_EQ(Text(frame->TextNeedCount), "<color=#FF0000>20</color>");
    inventory->moneyCountFake.Invoke(20);
    EXPECT_EQ(Text(frame->TextNeedCount), "20");
}

// Fault: the frames stayed subscribed after they were destroyed, so the next count change called
// into freed memory.
TEST_F(ItemFramesTest, ADestroyedFrameLeavesTheInventoryEvents) {
    auto* frame = Make<ElementItemFrame2>("ElementItemFrame2");
    auto* preview = Make<ElementItemFrame2_Fake>("ElementItemFrame2_Fake");
    ASSERT_TRUE(frame && preview);
    frame->SetData(MaterialItem, 5);
    preview->SetData(MaterialItem, 5);
    StepFrames(2);
    // One listener on each event proves that the frames did subscribe. Without this the zeros
    // after the destruction could pass for frames that never listened.
    EXPECT_EQ(inventory->itemCount.ListenerCount(), 1u);
    EXPECT_EQ(inventory->moneyCount.ListenerCount(), 1u);
    EXPECT_EQ(inventory->itemCountFake.ListenerCount(), 1u);
    EXPECT_EQ(inventory->moneyCountFake.ListenerCount(), 1u);
    engine::ObjectDestroyer::DestroyImmediate(frame->GetGameObject());
    engine::ObjectDestroyer::DestroyImmediate(preview->GetGameObject());
    StepFrame();
    EXPECT_EQ(inventory->itemCount.ListenerCount(), 0u);
    EXPECT_EQ(inventory->moneyCount.ListenerCount(), 0u);
    EXPECT_EQ(inventory->itemCountFake.ListenerCount(), 0u);
    EXPECT_EQ(inventory->moneyCountFake.ListenerCount(), 0u);
    // No expectation follows these calls. They raise each event once more, which would run code of
    // a destroyed frame if a listener had stayed behind.
    inventory->Change(0, MaterialItem, 6);
    inventory->moneyCount.Invoke(1);
    inventory->itemCountFake.Invoke(MaterialItem, 6);
    inventory->moneyCountFake.Invoke(1);
}

// Fault: a slow icon of an earlier fill could arrive last and replace the icon of the latest fill.
TEST_F(ItemFramesTest, AnIconThatArrivesAfterARefillIsDropped) {
    icons->hold = true;
    auto* frame = Make<ElementItemFrame1>("ElementItemFrame1");
    auto* material = Make<ElementItemFrame2>("ElementItemFrame2");
    // The fills queue their requests in this order: 0 and 1 are the first and second item of
    // frame, 2 and 3 those of material. Delivering 1 and 3 before 0 and 2 makes the outdated icons
    // arrive last.
    frame->SetItem(MaterialItem);
    frame->SetItem(Material2);
    material->SetData(MaterialItem, 5);
    material->SetData(Material2, 7);
    ASSERT_EQ(icons->pending.size(), 4u);
    // The latest fills' icons first, then the earlier ones.
    icons->Deliver(1);
    icons->Deliver(3);
    StepFrames(2);
    icons->Deliver(0);
    icons->Deliver(2);
    StepFrames(2);
    EXPECT_EQ(SpriteName(frame->ImageItem.Get()), "item:" + std::to_string(Material2));
    EXPECT_EQ(SpriteName(material->ImageItem.Get()), "item:" + std::to_string(Material2));
    // The count label must belong to the latest fill too: none of Material2 is held and 7 are
    // needed.
    EXPECT_EQ(Text(material->TextNeedCount), "<color=#FF0000>0</color>/7");
    // A frame destroyed before its icon arrives takes nothing.
    frame->SetItem(MaterialItem);
    engine::ObjectDestroyer::DestroyImmediate(frame->GetGameObject());
    // Delivered requests keep their places in the pending list, so the fill above is number 4.
    icons->Deliver(4);
    StepFrames(2);
}

// Which frames open the item information after a press held for a while.
TEST_F(ItemFramesTest, ALongPressOfHalfASecondOpensTheItemInformation) {
    auto* frame = Make<ElementItemFrame>("ElementItemFrame");
    auto* frame1 = Make<ElementItemFrame1>("ElementItemFrame1");
    auto* frame12 = Make<ElementItemFrame1_2>("ElementItemFrame1_2");
    auto* frame2 = Make<ElementItemFrame2>("ElementItemFrame2");
    auto* frame5 = Make<ElementItemFrame5>("ElementItemFrame5");
    // An item row below the long-press area, for the frame that only offers it from 90000 on.
    ItemData low;
    // The two ids sit on either side of the limit: 89999 is the last one that frame1 refuses,
    // 90000 the first it accepts.
    low.Id = 89999;
    low.Typeid = 1;
    PutItemRow(low);
    ItemData area;
    area.Id = 90000;
    area.Typeid = 1;
    PutItemRow(area);

    struct Case {
        const char* name;
        std::function<void(int)> fill;
        // The frames are reached through the two handler interfaces, which lets one table drive
        // different frame types. Each row passes the same frame for both.
        engine::ui::IPointerDownHandler* down;
        engine::ui::IPointerUpHandler* up;
        int itemID;
        double held;
        bool opens;
    };
    // 0.6 s is past the half second and 0.4 s short of it. The refused row of frame1 is held for a
    // full second, so the id and not the time must be what stops it. frame1_2 opens for that same
    // 89999, so the limit belongs to frame1 and not to every frame.
    const Case cases[] = {
        {"frame, held 0.6 s", [&](int id) { frame->SetData_Item(id); }, frame, frame, MaterialItem, 0.6,
         true},
        {"frame, released at 0.4 s", [&](int id) { frame->SetData_Item(id); }, frame, frame, MaterialItem,
         0.4, false},
        {"frame, an id outside the table", [&](int id) { frame->SetData_Item(id); }, frame, frame, 123, 0.6,
         false},
        {"frame1, 90000", [&](int id) { frame1->SetItem(id); }, frame1, frame1, 90000, 0.6, true},
        {"frame1, 89999 held a second", [&](int id) { frame1->SetItem(id); }, frame1, frame1, 89999, 1.0,
         false},
        {"frame1_2", [&](int id) { frame12->SetItem(id, 1); }, frame12, frame12, 89999, 0.6, true},
        {"frame2", [&](int id) { frame2->SetData(id, 1); }, frame2, frame2, MaterialItem, 0.6, true},
        {"frame5", [&](int id) { frame5->SetData(id); }, frame5, frame5, MaterialItem, 0.6, true},
    };
    for (const Case& c : cases) {
        popups->opened.clear();
        c.fill(c.itemID);
        c.down->OnPointerDown(pointer);
        StepSeconds(c.held);
        c.up->OnPointerUp(pointer);
        // Time runs on after the release, so a timer that OnPointerUp failed to stop would open in
        // the 0.4 s row, and a second opening would break the size check of the others.
        StepSeconds(1.0);
        if (c.opens) {
            ASSERT_EQ(popups->opened.size(), 1u) << c.name;
            EXPECT_EQ(popups->opened[0], "state:" + std::to_string(c.itemID)) << c.name;
        } else {
            EXPECT_TRUE(popups->opened.empty()) << c.name;
        }
    }
}

TEST_F(ItemFramesTest, APressRefillAndASecondPressLeaveOneTimerForTheLatestItem) {
    auto* frame = Make<ElementItemFrame>("ElementItemFrame");
    frame->SetData_Item(MaterialItem);
    frame->OnPointerDown(pointer);
    StepSeconds(0.3);
    frame->OnPointerDown(pointer);  // restarts the half second
    StepSeconds(0.3);
    // 0.6 s have passed since the first press but only 0.3 s since the second, so an opening here
    // would mean the first timer was still running.
    EXPECT_TRUE(popups->opened.empty());
    // The refill neither cancels nor restarts the press. The second press reaches 0.6 s in the
    // next step and opens Material2, so the item is read when the timer ends, not when the press
    // began.
    frame->SetData_Item(Material2);
    StepSeconds(0.3);
    ASSERT_EQ(popups->opened.size(), 1u);
    EXPECT_EQ(popups->opened[0], "state:" + std::to_string(Material2));
    // Long enough for any leftover timer to open a second window.
    StepSeconds(1.0);
    EXPECT_EQ(popups->opened.size(), 1u);
    // A frame destroyed during a press opens nothing.
    popups->opened.clear();
    // No release is sent, so the destruction alone has to end the timer.
    frame->OnPointerDown(pointer);
    engine::ObjectDestroyer::DestroyImmediate(frame->GetGameObject());
    StepSeconds(1.0);
    EXPECT_TRUE(popups->opened.empty());
}

TEST_F(ItemFramesTest, TheBareIconFrameEmptiesToTransparent) {
    auto* frame = Make<ElementItemFrame3>("ElementItemFrame3");
    frame->SetData(MaterialItem);
    StepFrames(2);
    EXPECT_EQ(SpriteName(frame->ImageItem.Get()), "item:" + std::to_string(MaterialItem));
    EXPECT_EQ(frame->ImageItem->GetColor().a, 1.0f);
    frame->SetEmpty();
    // An item id of 0 stands for an empty frame, and the icon is hidden through its alpha.
    EXPECT_EQ(frame->ItemID(), 0);
    EXPECT_EQ(frame->ImageItem->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace widgets_test

/*
 * Drives the small widget cells through their setters and checks the label, colour, sprite, size
 * or active state that results. A test builds its cell with Make or takes it from PoolSystem,
 * prepares the fixture's equipment, inventory or icons where the cell reads them, and steps frames
 * or seconds where the result needs time. Button presses, handler calls and mouse taps are then
 * judged by what they change or by logs, either popups->opened or a local list filled by
 * callbacks. Many checks build on the state left by earlier calls in the same test, so the order
 * of the calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/assets/TemplateCloneOption.h"
#include "core/localization/LocalizationGameManager.h"
#include "core/pool/PoolSystem.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Font.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/cells/ElementExp.h"
#include "widgets/cells/ElementFlyItem.h"
#include "widgets/cells/ElementItemEffectType.h"
#include "widgets/cells/ElementItemInfoGroup.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/cells/ElementManpower.h"
#include "widgets/cells/ElementMoney.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementNotEnough.h"
#include "widgets/cells/ElementPointItemReward.h"
#include "widgets/cells/ElementRewardItem.h"
#include "widgets/cells/ElementSelectItemNew.h"
#include "widgets/cells/ElementSkipTicket.h"
#include "widgets/cells/ElementStorage.h"
#include "widgets/cells/ElementTicketSkip.h"
#include "widgets/cells/ElementTime.h"

namespace widgets_test {
namespace {

// The ids also appear inside expected strings: Material in "item:200001" and "ItemName_200001",
// Prop in "props:300001", EquipmentItem in "effect:400001/2/0". A changed number has to be changed
// there too.
constexpr int Material = 200001;
constexpr int Prop = 300001;           // work type 0
constexpr int EquipmentItem = 400001;  // work type 1

class CellsTest : public WidgetsFixture {
protected:
    // A pooled cell does not come from Make, so its parent has to be named. Both Get calls of the
    // skip ticket test pass this option.
    TemplateCloneOption OnCanvas() {
        TemplateCloneOption option;
        option.Parent = &Canvas().GetTransform();
        return option;
    }
};

// Looks the expected text up in the "UI" table, so the checks do not depend on the wording of an
// entry. The values arrive already formatted, such as "01" for one hour.
std::string UI(const char* key, std::vector<std::string> values) {
    return LocalizationManager::GetTranslation("UI", key, values);
}

TEST_F(CellsTest, AmountCellsShowOnlyAboveZeroAndStillWriteTheirLabel) {
    auto* money = Make<ElementMoney>("ElementMoney");
    auto* exp = Make<ElementExp>("ElementExp");
    struct Case {
        int amount;
        bool shown;
    };
    // The same two cells run through all the cases, so the last one, 1 after -5, also proves that
    // a hidden cell comes back. The label ignores the sign: -5 leaves "-5" in the first cell and
    // "+-5" in the second.
    for (const Case& c : {Case{250, true}, Case{0, false}, Case{-5, false}, Case{1, true}}) {
        money->SetData(c.amount);
        exp->SetData(c.amount);
        EXPECT_EQ(money->GetGameObject().ActiveSelf(), c.shown) << c.amount;
        EXPECT_EQ(exp->GetGameObject().ActiveSelf(), c.shown) << c.amount;
        EXPECT_EQ(Text(money->TextMoney), std::to_string(c.amount));
        EXPECT_EQ(Text(exp->TextExp), "+" + std::to_string(c.amount));
    }
}

TEST_F(CellsTest, TimeCellsWriteTheirDurations) {
    auto* time = Make<ElementTime>("ElementTime");
    struct Case {
        std::function<void()> fill;
        std::string text;
    };
    // The two largest units are kept and the rest is dropped: 90061 s is 86400 + 3600 + 60 + 1,
    // written as 01 and 01 in days and hours, and 3725 s is 1 h 2 min 5 s, written as 01 and 02. A
    // span of 59.9 s is cut to 59, not rounded to 60. A negative number gives the same dashes as
    // SetNull, while 0 is a real duration.
    const Case cases[] = {
        {[&] { time->SetData(-1); }, "------"},
        {[&] { time->SetData(0); }, UI("Format_S", {"00"})},
        {[&] { time->SetData(90061); }, UI("Format_DH", {"01", "01"})},
        {[&] { time->SetData(3725); }, UI("Format_HM", {"01", "02"})},
        {[&] { time->SetData(engine::TimeSpan::FromSeconds(59.9)); }, UI("Format_S", {"59"})},
        {[&] { time->SetNull(); }, "------"},
        {[&] { time->SetString("free"); }, "free"},
    };
    for (const Case& c : cases) {
        c.fill();
        EXPECT_EQ(Text(time->TextTime), c.text);
    }
}

TEST_F(CellsTest, TheSkipTicketRisesFadesAndGoesBackToItsPool) {
    auto task = PoolSystem::Get<ElementTicketSkip>(eBundle::ElementUI, "ElementTicketSkip", OnCanvas());
    ElementTicketSkip* cell = Await(task);
    ASSERT_NE(cell, nullptr);
    // Taken before SetData starts the fade, because this alpha is what the reused cell has to show
    // again.
    const engine::Color base = cell->TextTime->GetColor();
    cell->SetData(3600);
    EXPECT_EQ(Text(cell->TextTime), "-" + UI("Format_HM", {"01", "00"}));
    // The animation is sampled twice: after 0.55 s the cell has risen to about 65 and is more than
    // half opaque, and after 1.1 s in all it has ended and the cell is inactive. A new duration or
    // height in the cell moves these numbers.
    StepSeconds(0.55);
    EXPECT_NEAR(cell->RectTransformThis->AnchoredPosition().y, 65.0f, 0.5f);
    EXPECT_GT(cell->TextTime->GetColor().a, 0.5f);
    StepSeconds(0.55);
    EXPECT_FALSE(cell->GetGameObject().ActiveSelf()) << "back in the pool";
    // The cell is still read after its return, since the pool switches it off and keeps it. The
    // next Get hands out this same object, so a colour that was not restored would leave the new
    // label invisible.
    EXPECT_LT(cell->TextTime->GetColor().a, 0.05f);
    // Reused: the label's colour comes back, an empty duration still animates.
    auto again = PoolSystem::Get<ElementTicketSkip>(eBundle::ElementUI, "ElementTicketSkip", OnCanvas());
    ElementTicketSkip* reused = Await(again);
    EXPECT_EQ(reused, cell);
    reused->SetData(0);
    EXPECT_EQ(Text(reused->TextTime), "");
    // Read before any time is stepped, so the second fade has not lowered the alpha yet.
    EXPECT_FLOAT_EQ(reused->TextTime->GetColor().a, base.a);
    // 1.2 s is longer than the 1.1 s after which the first run had ended, so the cell must be
    // inactive again.
    StepSeconds(1.2);
    EXPECT_FALSE(reused->GetGameObject().ActiveSelf());
}

TEST_F(CellsTest, TheTicketCountIsAsWideAsItsGlyphsPlusTen) {
    auto* cell = Make<ElementSkipTicket>("ElementSkipTicket");
    cell->SetData(12);
    EXPECT_EQ(Text(cell->TextTicket), "x12");
    // The expected width is summed from the label's own font and size, so it follows a change of
    // either: the advances of 'x', '1' and '2', plus 10.
    engine::Font& font = cell->TextTicket->UsedFont();
    float glyphs = 0.0f;
    for (char c : std::string("x12"))
        glyphs += font.Metrics(static_cast<char32_t>(c), cell->TextTicket->FontSize(), false).advance;
    EXPECT_FLOAT_EQ(cell->RectTransformTextTicket->SizeDelta().x, glyphs + 10.0f);
}

TEST_F(CellsTest, ManpowerTypeTagAndEffectTypeCells) {
    auto* manpower = Make<ElementManpower>("ElementManpower");
    // The flag shows ObjAddManpower. SetCost takes no flag and has to hide it again, which is why
    // it runs on the same cell afterwards.
    manpower->SetNow(3, 5, true);
    EXPECT_EQ(Text(manpower->TextValue), "3/5");
    EXPECT_TRUE(manpower->ObjAddManpower->ActiveSelf());
    manpower->SetCost(5);
    EXPECT_EQ(Text(manpower->TextValue), "- 5");
    EXPECT_FALSE(manpower->ObjAddManpower->ActiveSelf());

    auto* tag = Make<ElementItemType>("ElementItemType");
    // The position in this array is the type number given to SetData. The keys must be spelled
    // exactly as the table has them.
    const char* keys[] = {"ItemType_Specail", "ItemType_Material", "ItemType_Props", "ItemType_Equipage"};
    for (int type = 0; type < 4; ++type) {
        tag->SetData(type);
        EXPECT_EQ(Text(tag->TextType), Text("UI", keys[type]));
        // Both sides of the check above come from the same lookup, so this one rules out a label
        // that merely repeats its key.
        EXPECT_NE(Text(tag->TextType), keys[type]) << "the entry exists";
    }
    // Type 4 lies past the last key, and the cell then keeps what type 3 gave it. The colour is
    // therefore taken while type 3 is still in place.
    const engine::Color before = tag->ImageThis->GetColor();
    tag->SetData(4);
    EXPECT_EQ(Text(tag->TextType), Text("UI", keys[3]));
    EXPECT_EQ(tag->ImageThis->GetColor().r, before.r);

    auto* effect = Make<ElementItemEffectType>("ElementItemEffectType");
    // Named by index, so the sprite's name tells which slot was chosen: work type 0 gives "attr0"
    // and work type 1 gives "attr1". Material shows no attribute picture at all.
    for (int i = 0; i < 7; ++i)
        effect->SpritesAttribute[static_cast<size_t>(i)] = FakeIcons::Named("attr" + std::to_string(i));
    effect->SetData(Material);
    EXPECT_FALSE(effect->ImageEffectType->GetGameObject().ActiveSelf());
    effect->SetData(Prop);
    EXPECT_TRUE(effect->ImageEffectType->GetGameObject().ActiveSelf());
    EXPECT_EQ(SpriteName(effect->ImageEffectType.Get()), "attr0");
    EXPECT_EQ(Text(effect->TextEffectType), Text("Item", "Attribute_All"));
    effect->SetData(EquipmentItem);
    EXPECT_EQ(SpriteName(effect->ImageEffectType.Get()), "attr1");
    EXPECT_EQ(Text(effect->TextEffectType), Text("Item", "Attribute_Ground"));
    EXPECT_NE(Text(effect->TextEffectType), "Attribute_Ground");
}

TEST_F(CellsTest, TheEquipmentSummaryPreviewsTheGivenLevel) {
    auto* group = Make<ElementItemInfoGroup>("ElementItemInfoGroup");
    // The item is owned at quality 2 and level 1, but the level passed to SetData wins: 4 gives
    // "+4" and an effect text ending in /2/4, and the owned 1 appears in neither.
    equipment->Own("G", EquipmentItem, 2, 1);
    group->SetData("G", 0);
    EXPECT_EQ(Text(group->TextLevel), "");
    EXPECT_EQ(Text(group->TextEffect), "effect:400001/2/0");
    group->SetData("G", 4);
    EXPECT_EQ(Text(group->TextLevel), "+4");
    EXPECT_EQ(Text(group->TextEffect), "effect:400001/2/4");
    group->SetEmpty();
    EXPECT_EQ(group->ItemID(), 0);
    EXPECT_EQ(Text(group->TextEffect), "");
}

TEST_F(CellsTest, AStorageCellOpensTheItemOrEquipmentPopup) {
    auto* cell = Make<ElementStorage>("ElementStorage");
    equipment->Own("K", EquipmentItem, 1, 0);
    cell->SetData_Equipage("K");
    EXPECT_EQ(Text(cell->TextCount), "");
    cell->ButtonThis->Press();
    // Owning "K" again changes its level from 0 to 2. The cell is then given its data once more
    // before the new level is expected.
    equipment->Own("K", EquipmentItem, 1, 2);
    cell->SetData_Equipage("K");
    EXPECT_EQ(Text(cell->TextCount), "+2");
    cell->SetData_Item(Material, 14);
    EXPECT_EQ(Text(cell->TextCount), "14");
    cell->ButtonThis->Press();
    cell->SetEmpty();
    EXPECT_FALSE(cell->ElementItemFrame1->GetGameObject().ActiveSelf());
    // The third press must open nothing: three presses leave two log entries. The log also shows
    // that the button follows the latest data, first the equipment, then the item.
    cell->ButtonThis->Press();
    EXPECT_EQ(popups->opened, (std::vector<std::string>{"equipage:K", "item:200001"}));
    EXPECT_TRUE(Played("SE_Click1"));
}

TEST_F(CellsTest, TheShortageRowAndThePossibleReward) {
    auto* row = Make<ElementNotEnough>("ElementNotEnough");
    row->SetData_Empty();
    EXPECT_FALSE(row->ElementItemFrame->GetGameObject().ActiveSelf());
    row->SetData(ItemValueStateData{Material, 3});
    EXPECT_TRUE(row->ElementItemFrame->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(row->TextNotEnoughCount), "X3");

    auto* reward = Make<ElementPointItemReward>("ElementPointItemReward");
    reward->SetData(Material, 35);
    EXPECT_EQ(Text(reward->TextRewardPercent), "35%");
    EXPECT_FALSE(reward->ObjNameGroup->ActiveSelf());
    // The handlers are called directly, so this test needs no EventSystem. The name is visible
    // just between down and up.
    engine::ui::PointerEventData pointer;
    reward->OnPointerDown(pointer);
    EXPECT_TRUE(reward->ObjNameGroup->ActiveSelf());
    EXPECT_EQ(Text(reward->TextName), Text("Item", "ItemName_200001"));
    reward->OnPointerUp(pointer);
    EXPECT_FALSE(reward->ObjNameGroup->ActiveSelf());
}

TEST_F(CellsTest, TheRewardItemFadesInAndShowsAtOnceWhenAsked) {
    auto* cell = Make<ElementRewardItem>("ElementRewardItem");
    cell->SetData(Material, 4, true);
    StepFrames(2);
    EXPECT_EQ(Text(cell->TextRewardCount), "x4");
    EXPECT_EQ(cell->CanvasGroupThis->Alpha(), 0.0f);
    EXPECT_EQ(cell->ImageMusicBonus->GetColor().a, 1.0f);
    cell->Show();
    // 0.2 s ends inside the fade, so ShowInstant has a running fade to overrule.
    StepSeconds(0.2);
    EXPECT_LT(cell->CanvasGroupThis->Alpha(), 1.0f);
    cell->ShowInstant();
    EXPECT_EQ(cell->CanvasGroupThis->Alpha(), 1.0f);
    // Time goes on after ShowInstant to prove that the earlier fade does not pull the alpha back
    // below 1.
    StepSeconds(0.5);
    EXPECT_EQ(cell->CanvasGroupThis->Alpha(), 1.0f);
    cell->SetData(Material, 6, false);
    StepFrames(2);
    EXPECT_EQ(cell->ImageMusicBonus->GetColor().a, 0.0f);
    // Without the flag the bonus picture is not touched: it stays at alpha 0 from the call before,
    // which passed false. The cell is fully visible here without a new Show.
    cell->SetData(Material, 7);
    StepFrames(2);
    EXPECT_EQ(cell->CanvasGroupThis->Alpha(), 1.0f);
    EXPECT_EQ(cell->ImageMusicBonus->GetColor().a, 0.0f) << "left as it was";
}

TEST_F(CellsTest, AReusedFlyingItemClearsItsTrail) {
    auto* cell = Make<ElementFlyItem>("ElementFlyItem");
    cell->SetData(100000, 30);
    StepFrames(2);
    EXPECT_EQ(Text(cell->TextFlyCount), "30");
    EXPECT_EQ(SpriteName(cell->ImageIcon.Get()), "item:100000");
    // A flight leaves a streak behind the icon.
    for (int i = 0; i < 6; ++i) {
        // The icon moves 40 units per frame, from 0 to 200, which gives the trail separate points
        // to record.
        cell->RectTransformThis()->SetAnchoredPosition({40.0f * static_cast<float>(i), 0.0f});
        StepFrame();
    }
    ASSERT_GT(cell->TrailRendererThis->PointCount(), 2);
    // Holds the next icon back, so the frame between SetData and Deliver can be looked at. The old
    // streak must still be there then and be gone after delivery, with at most one point left.
    icons->hold = true;
    cell->SetData(100001, 5);
    StepFrame();
    EXPECT_GT(cell->TrailRendererThis->PointCount(), 2) << "cleared only once the icon is in place";
    icons->Deliver(0);
    StepFrame();
    EXPECT_LE(cell->TrailRendererThis->PointCount(), 1);
    EXPECT_EQ(Text(cell->TextFlyCount), "5");
}

TEST_F(CellsTest, MaterialCellsFillTheirFrames) {
    auto* cell = Make<ElementNeedMaterials>("ElementNeedMaterials");
    // Fewer than the 5 needed, so the owned 3 is wrapped in red and the 5 is not.
    inventory->counts[{0, Material}] = 3;
    cell->SetData(Material, 5);
    StepFrames(2);
    EXPECT_EQ(Text(cell->ElementItemFrame2->TextNeedCount), "<color=#FF0000>3</color>/5");
}

// The picker entry asks its host to select it, or to clear the selection when it is selected.
TEST_F(CellsTest, ThePickerEntryExchangesTheSelectionWithItsHost) {
    auto* entry = Make<ElementSelectItemNew>("ElementSelectItemNew");
    // Five presses fill this log. Unselected, "W" asks for itself; selected, it sends no id, both
    // before and after the refresh. The prop sends 300001 when unselected and 0 when selected.
    std::vector<std::string> asked;
    auto onEquipage = [&](const std::string& id) { asked.push_back("equipage:" + id); };
    auto onProps = [&](int id) { asked.push_back("props:" + std::to_string(id)); };

    equipment->Own("W", EquipmentItem, 1, 0);
    entry->SetEquipage("W", onEquipage);
    StepFrames(2);
    EXPECT_EQ(Text(entry->TextLevel), "");
    EXPECT_FALSE(entry->ObjCharacter->ActiveSelf()) << "worn by nobody";
    entry->ShowSelectEquipage("");
    entry->ButtonThis->Press();
    entry->ShowSelectEquipage("W");
    EXPECT_TRUE(entry->ObjSelect->ActiveSelf());
    entry->ButtonThis->Press();

    // The cell keeps its id and callback, so RefreshData alone has to pick up the new level and
    // the wearer.
    equipment->Own("W", EquipmentItem, 1, 2);
    equipment->wearers["W"] = 12;
    entry->RefreshData();
    StepFrames(2);
    EXPECT_EQ(Text(entry->TextLevel), "+2");
    EXPECT_TRUE(entry->ObjCharacter->ActiveSelf());
    EXPECT_EQ(SpriteName(entry->ImageCharacter.Get()), "head:12");
    entry->ButtonThis->Press();  // still selected, and the callback survived the refresh

    inventory->counts[{0, Prop}] = 6;
    entry->SetItem(Prop, onProps);
    EXPECT_EQ(Text(entry->TextItemCount), "6");
    EXPECT_FALSE(entry->ObjCharacter->ActiveSelf());
    entry->ShowSelectItem(0);
    EXPECT_FALSE(entry->ObjSelect->ActiveSelf());
    entry->ButtonThis->Press();
    entry->ShowSelectItem(Prop);
    entry->ButtonThis->Press();
    EXPECT_EQ(asked,
              (std::vector<std::string>{"equipage:W", "equipage:", "equipage:", "props:300001", "props:0"}));

    // The default prop of the island shows its marker; an equipment selection always hides it.
    PreferenceSystem::Store().SetInt("DefPropsID0", Prop);
    // The preference was written after the item was set, so this call has to read it afresh to
    // show the marker.
    entry->ShowSelectItem(0);
    EXPECT_TRUE(entry->ObjDefProps->ActiveSelf());
    entry->ShowSelectEquipage("");
    EXPECT_FALSE(entry->ObjDefProps->ActiveSelf());
    // The stored key ends in 0, so with map 1 it no longer applies, and UpdateDefProps must not
    // bring the marker back.
    inventory->mapID = 1;
    entry->UpdateDefProps();
    EXPECT_FALSE(entry->ObjDefProps->ActiveSelf()) << "another island's preference";
}

// A tap anywhere on the picker entry, its item's picture included, selects it.
TEST_F(CellsTest, ATapOnThePickerEntrysItemSelectsIt) {
    // ClickMouse goes through the event system, unlike Press, so a child that swallowed the tap
    // would be noticed.
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    auto* entry = Make<ElementSelectItemNew>("ElementSelectItemNew");
    inventory->counts[{0, Prop}] = 6;
    std::vector<int> asked;
    entry->SetItem(Prop, [&](int id) { asked.push_back(id); });
    entry->ShowSelectItem(0);
    StepFrames(2);
    struct Case {
        const char* where;
        engine::Vector2 offset;  // from the entry's centre, in canvas units
    };
    const Case cases[] = {{"the item's picture", {0.0f, 20.0f}},
                          {"the frame's edge", {-60.0f, 80.0f}},
                          {"the cell below the frame", {0.0f, -80.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The log starts empty for each case, so exactly one request per tap is proved. The
        // callback selects nothing, so the entry stays unselected and asks for Prop each time, not
        // for 0.
        asked.clear();
        // The offset is added to the centre of a 1920 by 1080 canvas, with y pointing up: {-60,
        // 80} is clicked at (900, 620).
        ClickMouse({960.0f + c.offset.x, 540.0f + c.offset.y});
        StepFrames(3);
        EXPECT_EQ(asked, std::vector<int>{Prop});
    }
}

// A tap anywhere on a storage cell, its item's picture too, opens the item's popup.
TEST_F(CellsTest, ATapOnAStorageCellsItemOpensItsPopup) {
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    auto* cell = Make<ElementStorage>("ElementStorage");
    cell->SetData_Item(Material, 14);
    StepFrames(2);
    struct Case {
        const char* where;
        engine::Vector2 offset;  // from the cell's centre, in canvas units
    };
    const Case cases[] = {{"the item's picture", {0.0f, 8.0f}},
                          {"the frame's edge", {-55.0f, 60.0f}},
                          {"the cell below the frame", {0.0f, -70.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Cleared per case, so a tap that opened the popup twice, or not at all, fails at its own
        // place.
        popups->opened.clear();
        // With the centre at (960, 540), {-55, 60} is clicked at (905, 600) and {0, -70} at (960,
        // 470).
        ClickMouse({960.0f + c.offset.x, 540.0f + c.offset.y});
        StepFrames(3);
        EXPECT_EQ(popups->opened, std::vector<std::string>{"item:200001"});
    }
}

}  // namespace
}  // namespace widgets_test

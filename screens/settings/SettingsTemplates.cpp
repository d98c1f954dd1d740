// The templates of the settings screen and its two pages on the 1920 × 1080 canvas.
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/settings/CorrectionNote.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/MainUI_DspBufferPage.h"
#include "screens/settings/MainUI_Setting.h"
#include "ui/buttons/ButtonYux.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"
#include "widgets/screen/WidgetTemplates.h"

namespace {

using L = ScreenLayout;
using engine::TextAnchor;

// Localization table for the labels here; the back buttons take their caption from the table "UI"
// instead.
constexpr const char* Table = "GameSettings";
// Rows are 110 high. The game page places them 125 apart, leaving gaps of 15, and the system page
// 115 apart, leaving 5. A taller row would make the system page overlap first.
constexpr float RowWidth = 1400.0f;
constexpr float RowHeight = 110.0f;
// Partly transparent, so what lies behind the screen shows through faintly; Field is opaque.
const engine::Color Backing{0.04f, 0.05f, 0.09f, 0.86f};
const engine::Color Field{0.05f, 0.07f, 0.11f, 1.0f};

// A row of a page: its plate and its label on the left; controls go right of x = -100.
engine::GameObject& Row(engine::GameObject& page, const std::string& name, float y, const char* labelKey) {
    // Positions in a row count from its centre, so it spans -700 to 700. The label, 480 wide
    // around -440, ends at -200 and leaves the right side free for controls.
    engine::GameObject& row = L::Node(page, "Row" + name, {0.0f, y}, {RowWidth, RowHeight});
    L::Box(row, "ImageRow", {0.0f, 0.0f}, {RowWidth, RowHeight}, L::PanelLight);
    L::Caption(row, "TextLabel", {-440.0f, 0.0f}, {480.0f, 90.0f}, 40, Table, labelKey, L::Body,
               TextAnchor::MiddleLeft);
    return row;
}

// Fixes the size and the vertical centre, so the caller chooses just the x position. At 86 high
// the button fits inside the 110 of a row.
engine::ui::Button& Step(engine::GameObject& parent, const char* name, float x, const char* caption) {
    return L::StepButton(parent, name, {x, 0.0f}, {96.0f, 86.0f}, caption);
}

// Makes a plate and a label of the same size at the same place, plate first. The label is
// returned, because the screen writes its values there.
engine::ui::Text& Value(engine::GameObject& parent, const char* name, float x, float width = 260.0f) {
    L::Box(parent, std::string(name) + "Back", {x, 0.0f}, {width, 86.0f}, Field);
    return L::Label(parent, name, {x, 0.0f}, {width, 86.0f}, 42, L::Title);
}

// An on/off switch: the track is the button, the knob moves ±50.
engine::ui::Button& Switch(engine::GameObject& row, const char* name, engine::Transform** knob) {
    // The knob is 92 wide and the track 200. At x = 50 the knob's edge reaches 96 of the 100
    // available, so a larger KnobX would push it over the end. It is built in the on position, and
    // GameOptionInit moves it to the stored one.
    engine::ui::Button& track = L::Button(row, name, {260.0f, 0.0f}, {200.0f, 80.0f}, Field, "", "");
    engine::ui::Image& point =
        L::Box(track.GetGameObject(), "SwitchPoint", {MainUI_Setting::KnobX, 0.0f}, {92.0f, 70.0f}, L::TabOn);
    *knob = &point.GetGameObject().GetTransform();
    return track;
}

engine::ui::Slider& VolumeSlider(engine::GameObject& row, const char* name) {
    // The track spans 70 to 450 in the row, between the minus button, which ends at 48, and the
    // plus button, which starts at 472.
    engine::ui::Image& track = L::Box(row, name, {260.0f, 0.0f}, {380.0f, 26.0f}, Field);
    // The track has to receive pointer input, as it is the graphic the slider listens through.
    track.SetRaycastTarget(true);
    engine::ui::Image& fill = L::Box(track.GetGameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, L::TabOn);
    engine::GameObject& area = L::Node(track.GetGameObject(), "HandleArea", {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::ui::Image& handle = L::Box(area, "Handle", {0.0f, 0.0f}, {40.0f, 60.0f}, L::Title);
    auto& slider = track.GetGameObject().AddComponent<engine::ui::Slider>();
    slider.SetTargetGraphic(&track);
    slider.SetFillRect(&fill.GetRectTransform());
    slider.SetHandleRect(&handle.GetRectTransform());
    // The range 0 to 10 in whole numbers is what the screen's code expects: it multiplies stored
    // volumes by ten and divides slider values by ten. One stop is therefore 0.1, the same as
    // VolumeStep.
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    return slider;
}

engine::ui::Dropdown& Choice(engine::GameObject& row, const char* name) {
    // The row is the dropdown's grandparent (the settings hide rows by it).
    engine::GameObject& holder = L::Node(row, "Holder", {260.0f, 0.0f}, {420.0f, 86.0f});
    // The box hangs under the holder, not under the row, which puts the row two levels above the
    // dropdown. Placed directly in the row, the dropdown would have the whole page as its
    // grandparent, and hiding its row would hide the page.
    engine::ui::Image& box = L::Box(holder, name, {0.0f, 0.0f}, {420.0f, 86.0f}, Field);
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(
        &L::Label(box.GetGameObject(), "Label", {0.0f, 0.0f}, {400.0f, 86.0f}, 38, L::Title));
    dropdown.SetItemHeight(70.0f);
    // Returned without options. The frame rates are added in BuildSystemPage, and the languages in
    // InitSet, where the locale list is read.
    return dropdown;
}

// Builds the rows from top to bottom and stores each control in the screen's fields. No handler is
// connected here; InitSet does that from these fields, so a control that is not stored would be
// drawn but do nothing.
void BuildGamePage(engine::GameObject& page, MainUI_Setting& screen) {
    L::Caption(page, "TextHeader", {0.0f, 440.0f}, {RowWidth, 80.0f}, 52, Table, "Tab_Game", L::Title,
               TextAnchor::MiddleLeft);
    engine::GameObject& hit = Row(page, "HitSound", 320.0f, "HitSound");
    // Down stands left and up right, with the value between them: the buttons span -68 to 28 and
    // 312 to 408, the value 40 to 300.
    screen.Steps.seTypeDown = Step(hit, "ButtonSETypeDown", -20.0f, "<");
    screen.TextSETypeValue = Value(hit, "TextSETypeValue", 170.0f);
    screen.Steps.seTypeUp = Step(hit, "ButtonSETypeUp", 360.0f, ">");
    screen.Steps.sePreview =
        L::Button(hit, "ButtonSEPreview", {560.0f, 0.0f}, {200.0f, 86.0f}, L::Confirm, Table, "Preview", 36);
    engine::GameObject& speed = Row(page, "NoteSpeed", 195.0f, "NoteSpeed");
    screen.Steps.speedDown = Step(speed, "ButtonSpeedDown", -20.0f, "-");
    screen.TextNoteSpeedValue = Value(speed, "TextNoteSpeedValue", 170.0f);
    screen.Steps.speedUp = Step(speed, "ButtonSpeedUp", 360.0f, "+");
    engine::GameObject& fall = Row(page, "FallSpeed", 70.0f, "FallSpeed");
    screen.Steps.fallSpeedDown = Step(fall, "ButtonFallSpeedDown", -20.0f, "-");
    screen.TextFallNoteSpeedValue = Value(fall, "TextFallNoteSpeedValue", 170.0f);
    screen.Steps.fallSpeedUp = Step(fall, "ButtonFallSpeedUp", 360.0f, "+");
    engine::GameObject& offset = Row(page, "Correction", -55.0f, "Offset");
    // This row has no plus and minus buttons, since the offset is changed on the calibration page.
    // The value can therefore be wider, 300 instead of 260, and sits further left.
    screen.TextCorrectionValue = Value(offset, "TextCorrectionValue", 80.0f, 300.0f);
    screen.ButtonCorrection = L::Button(offset, "ButtonCorrection", {420.0f, 0.0f}, {320.0f, 86.0f}, L::Shop,
                                        Table, "Calibrate", 38);
    engine::GameObject& cursor = Row(page, "CursorDisplay", -180.0f, "CursorDisplay");
    // One variable serves both switches. The first knob must be stored in SwitchPoint before the
    // second call to Switch overwrites it.
    engine::Transform* knob = nullptr;
    screen.ButtonCursorDisplay = Switch(cursor, "ButtonCursorDisplay", &knob);
    screen.SwitchPoint = knob;
    engine::GameObject& touch = Row(page, "TouchEffects", -305.0f, "TouchEffects");
    screen.ButtonTouchEffects = Switch(touch, "ButtonTouchEffects", &knob);
    screen.SwitchTouchEffects = knob;
}

void BuildSystemPage(engine::GameObject& page, MainUI_Setting& screen) {
    L::Caption(page, "TextHeader", {0.0f, 440.0f}, {RowWidth, 80.0f}, 52, Table, "Tab_System", L::Title,
               TextAnchor::MiddleLeft);
    // Holds pointers to the screen's reference fields, because the loop below fills those fields
    // after the table is built.
    struct VolumeRow {
        const char* name;
        const char* key;
        engine::ObjRef<engine::ui::Slider>* slider;
        engine::ObjRef<engine::ui::Text>* text;
    };
    // The order must be that of the Volume enum: Music, HitSound, MenuMusic, Interface. The loop
    // stores the step buttons by row index, and InitSet finds them by enum value. With two rows
    // swapped, the plus button of one would change the volume of the other.
    const VolumeRow rows[] = {
        {"MusicVolume", "MusicVolume", &screen.SliderMusicVolume, &screen.TextMusicVolume},
        {"SEVolume", "HitSEVolume", &screen.SliderSEVolume, &screen.TextSEVolume},
        {"BGMVolume", "BGMVolume", &screen.SliderBGMVolume, &screen.TextBGMVolume},
        {"UIVolume", "UIVolume", &screen.SliderUIVolume, &screen.TextUIVolume},
    };
    // Rows go down by 115 from 320, so the fourth stands at 320 - 345 = -25. The language row at
    // -140 continues the same spacing by hand, and a fifth volume would land on it.
    for (size_t i = 0; i < std::size(rows); ++i) {
        engine::GameObject& row =
            Row(page, rows[i].name, 320.0f - 115.0f * static_cast<float>(i), rows[i].key);
        screen.Steps.volumeDown[i] = Step(row, "ButtonDown", 0.0f, "-");
        *rows[i].slider = VolumeSlider(row, "Slider");
        // The value field is only 110 wide here, because slider, buttons and number share one row.
        // It ends at 695, just inside the row's edge at 700.
        screen.Steps.volumeUp[i] = Step(row, "ButtonUp", 520.0f, "+");
        *rows[i].text = Value(row, "TextValue", 640.0f, 110.0f);
    }
    engine::GameObject& language = Row(page, "Language", -140.0f, "Language");
    screen.DropdownLanguage = Choice(language, "DropdownLanguage");
    engine::GameObject& fps = Row(page, "FrameRate", -255.0f, "FrameRate");
    engine::ui::Dropdown& frameRates = Choice(fps, "DropdownFPS");
    // The order must match FrameRateEntry and FrameRateOfEntry, which work with positions and not
    // with these texts. The fifth string, for example, is entry 4 and stands for 120.
    frameRates.AddOptions({"60", "75", "90", "105", "120", "144"});
    screen.DropdownFPS = frameRates;
    engine::GameObject& dsp = Row(page, "DspBuffer", -370.0f, "DspBuffer");
    // Uses the same place and size as the dropdowns above, so the right-hand column lines up.
    screen.ButtonDspBuffer = L::Button(dsp, "ButtonDspBuffer", {260.0f, 0.0f}, {420.0f, 86.0f}, L::Shop,
                                       Table, "DspBufferOpen", 38);
}

void BuildOtherPage(engine::GameObject& page, MainUI_Setting& screen) {
    L::Caption(page, "TextHeader", {0.0f, 440.0f}, {RowWidth, 80.0f}, 52, Table, "Tab_Other", L::Title,
               TextAnchor::MiddleLeft);
    // A plain group without a size or picture. It sits at the page's centre, so the rows in it use
    // the same coordinates as rows placed on the page, and switching it off hides them together.
    engine::GameObject& list = L::Node(page, "ETCListObj", {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::GameObject& staff = Row(list, "Staff", 320.0f, "Staff");
    screen.ButtonStaff =
        L::Button(staff, "ButtonStaff", {260.0f, 0.0f}, {420.0f, 86.0f}, L::Step, Table, "StaffOpen", 38);
    engine::GameObject& code = Row(list, "RewardCode", 195.0f, "RewardCode");
    engine::ui::Image& field = L::Box(code, "InputFieldRewardCode", {160.0f, 0.0f}, {440.0f, 86.0f}, Field);
    // Lets the field receive the click that starts typing.
    field.SetRaycastTarget(true);
    auto& input = field.GetGameObject().AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(&field);
    // Typed codes are limited to 32 characters here; ClickRedemptionCode itself checks just for an
    // empty text.
    input.SetCharacterLimit(32);
    input.SetTextComponent(&L::Label(field.GetGameObject(), "Text", {0.0f, 0.0f}, {420.0f, 86.0f}, 38,
                                     L::Body, TextAnchor::MiddleLeft));
    engine::ui::Text& hint = L::Caption(field.GetGameObject(), "Placeholder", {0.0f, 0.0f}, {420.0f, 86.0f},
                                        34, Table, "RewardCodeHint", L::Dim, TextAnchor::MiddleLeft);
    // The hint is a localized caption, while the typed text uses a plain label, as it must not be
    // translated.
    input.SetPlaceholder(&hint);
    screen.InputFieldRewardCode = input;
    screen.ButtonRedemptionCode = L::Button(code, "ButtonRedemptionCode", {520.0f, 0.0f}, {200.0f, 86.0f},
                                            L::Confirm, Table, "RewardCodeSend", 36);
    // The whole row is stored, not the field, so ETCOptionInit hides the label and the button with
    // it. Rows have fixed positions, so a hidden one leaves its place empty.
    screen.RewardCodeObj = code;
    engine::GameObject& tool = Row(list, "DebugTool", 70.0f, "DeveloperTool");
    // The holder makes the row the button's grandparent, which is what InitSet hides when the tool
    // is unavailable. With the button directly in the row, the grandparent would be ETCListObj,
    // and the whole list would disappear.
    engine::GameObject& holder = L::Node(tool, "Holder", {260.0f, 0.0f}, {420.0f, 86.0f});
    screen.ButtonDebugTool = L::Button(holder, "ButtonDebugTool", {0.0f, 0.0f}, {420.0f, 86.0f}, L::Cancel,
                                       Table, "DeveloperTool", 36);
    engine::GameObject& account = Row(list, "Account", -55.0f, "Account");
    // Needs no holder, because this row is hidden through AccountObj and not by climbing from the
    // button.
    screen.ButtonAccount = L::Button(account, "ButtonAccount", {260.0f, 0.0f}, {420.0f, 86.0f}, L::Step,
                                     Table, "AccountOpen", 38);
    screen.AccountObj = account;
    screen.ETCListObj = list;

    // The credits take the list's place below the page heading.
    engine::GameObject& credits = L::Node(page, "StaffObj", {0.0f, -60.0f}, {RowWidth, 820.0f});
    // The panel reaches from 350 down to -470 on the page, which keeps it clear of the heading,
    // whose lower edge is at 400.
    L::Framed(credits, "ImagePanel", {0.0f, 0.0f}, {RowWidth, 820.0f}, L::Panel);
    // The text area ends at -300 inside the panel and the back button starts at -307, so enlarging
    // either makes them overlap.
    screen.TextStaff = L::Label(credits, "TextStaff", {0.0f, 40.0f}, {1300.0f, 680.0f}, 34, L::Body,
                                TextAnchor::UpperCenter);
    screen.ButtonStaffBack =
        L::Button(credits, "ButtonStaffBack", {0.0f, -350.0f}, {260.0f, 86.0f}, L::Cancel, "UI", "Back", 38);
    screen.StaffObj = credits;
    // Starts hidden, as the list is what the page shows first. ETCOptionInit sets the same state
    // again at each opening.
    credits.SetActive(false);
}

// The shared frame of the two pages: a dark backing, the title, the back button.
engine::ui::CanvasGroup& PageFrame(engine::GameObject& root, const char* titleKey,
                                   engine::ui::Button** back) {
    // Everything visible goes under the Content group, so the page can be faded as one. The caller
    // gets the group as the result and the button through the pointer, because its page component
    // does not exist yet at this point.
    L::Stretch(root);
    engine::ui::CanvasGroup& content = L::Group(root, "Content");
    engine::GameObject& object = content.GetGameObject();
    L::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f}, Backing);
    L::Caption(object, "TextTitle", {420.0f, 460.0f}, {900.0f, 90.0f}, 60, Table, titleKey, L::Title);
    *back = &L::Button(object, "ButtonBack", {-800.0f, 460.0f}, {220.0f, 96.0f}, L::Cancel, "UI", "Back", 38);
    return content;
}

}  // namespace

void MainUI_Setting::RegisterTemplate() {
    // Hands over a builder that fills the root object it is given. The lambda captures nothing, so
    // it does not rely on anything from this call still being alive.
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            L::Stretch(root);
            engine::ui::CanvasGroup& content = L::Group(root, "Content");
            engine::GameObject& object = content.GetGameObject();
            L::Box(object, "ImageBacking", {0.0f, 0.0f}, {1920.0f, 1080.0f}, Backing);
            // Moved 160 to the right, so the pages span -590 to 910 and the left edge stays free
            // for the tabs.
            engine::GameObject& pages = L::Node(object, "Pages", {160.0f, 0.0f}, {1500.0f, 1080.0f});
            // Added before the pages are built, because the three builders write their controls
            // into it.
            auto& screen = root.AddComponent<MainUI_Setting>();
            GroupPageSideArea& side = WidgetTemplates::PageSideArea(
                object, pages, {{Table, "Tab_Game"}, {Table, "Tab_System"}, {Table, "Tab_Other"}});
            // The option index follows the order of the tab titles above. Reordering the titles
            // means reordering these calls, or a tab would open another tab's page.
            BuildGamePage(*side.PageSideOption[0].PageObj, screen);
            BuildSystemPage(*side.PageSideOption[1].PageObj, screen);
            BuildOtherPage(*side.PageSideOption[2].PageObj, screen);
            screen.groupPageSideArea = side;
            screen.Content = content;
        });
}

void MainUI_CorrectionPage::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            engine::ui::Button* back = nullptr;
            engine::ui::CanvasGroup& content = PageFrame(root, "CorrectionTitle", &back);
            engine::GameObject& object = content.GetGameObject();
            // The lane with the hit line at y = -200 of the game area.
            engine::ui::CanvasGroup& area = L::Group(object, "GameArea");
            engine::GameObject& lane = area.GetGameObject();
            L::Box(lane, "ImageLane", {0.0f, 0.0f}, {300.0f, 1080.0f},
                   engine::Color{0.10f, 0.13f, 0.22f, 0.95f});
            // The height comes from CorrectionNote, so the drawn line and the note code share one
            // value.
            L::Box(lane, "ImageHitLine", {0.0f, CorrectionNote::HitLineY}, {340.0f, 12.0f}, L::Title);
            engine::ui::Image& effect = L::Box(lane, "HitFX", {0.0f, CorrectionNote::HitLineY},
                                               {300.0f, 300.0f}, engine::Color{1.0f, 0.9f, 0.5f, 0.0f});
            L::AtlasSprite(effect, ScreenArt::Atlas, ScreenArt::HitRing);
            // The effect starts inactive and with an alpha of 0, so no ring is visible before the
            // page uses it.
            effect.GetGameObject().SetActive(false);
            // The lane stands left of the centre; the notes' pool sits on its centre line.
            area.GetGameObject().GetRectTransform()->SetAnchoredPosition({-200.0f, 0.0f});
            L::Caption(object, "TextInfo", {520.0f, 260.0f}, {720.0f, 200.0f}, 34, Table, "CorrectionInfo",
                       L::Body);
            L::Caption(object, "TextOffsetTitle", {520.0f, 80.0f}, {600.0f, 60.0f}, 38, Table, "Offset",
                       L::Dim);
            engine::ui::Text& value =
                L::Label(object, "TextBgDelay", {520.0f, -20.0f}, {400.0f, 110.0f}, 60, L::Title);
            // The two buttons stand 270 to the left and right of the value, whose centre is at x =
            // 520; move the three together. They are kept as ButtonYux here, while the buffer page
            // takes its step buttons as plain Button.
            ButtonYux& reduce =
                L::StepButton(object, "ButtonReduce", {250.0f, -20.0f}, {120.0f, 110.0f}, "-");
            ButtonYux& add = L::StepButton(object, "ButtonAdd", {790.0f, -20.0f}, {120.0f, 110.0f}, "+");
            // Added after the parts exist, so its fields can be filled in one go. Each part the
            // page's code uses must be handed over here.
            auto& page = root.AddComponent<MainUI_CorrectionPage>();
            page.Content = content;
            page.ButtonBack = *back;
            page.GameArea = area;
            page.TextBgDelay = value;
            page.HitFX = effect;
            page.ButtonAdd = add;
            page.ButtonReduce = reduce;
        });
}

void MainUI_DspBufferPage::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            engine::ui::Button* back = nullptr;
            engine::ui::CanvasGroup& content = PageFrame(root, "DspTitle", &back);
            engine::GameObject& object = content.GetGameObject();
            L::Caption(object, "TextInfo", {0.0f, 280.0f}, {1400.0f, 140.0f}, 36, Table, "DspInfo", L::Body);
            L::Caption(object, "TextSizeTitle", {0.0f, 140.0f}, {600.0f, 60.0f}, 38, Table, "DspSamples",
                       L::Dim);
            engine::ui::Text& size =
                L::Label(object, "DspSizeText", {0.0f, 40.0f}, {400.0f, 120.0f}, 84, L::Title);
            engine::ui::Button& reduce =
                L::StepButton(object, "ButtonReduce", {-330.0f, 40.0f}, {120.0f, 110.0f}, "-");
            engine::ui::Button& add =
                L::StepButton(object, "ButtonAdd", {330.0f, 40.0f}, {120.0f, 110.0f}, "+");
            // The width of 900 is tied to the level labels below, which are placed along it.
            engine::ui::Image& track = L::Box(object, "SliderLevel", {0.0f, -120.0f}, {900.0f, 30.0f}, Field);
            track.SetRaycastTarget(true);
            engine::ui::Image& fill =
                L::Box(track.GetGameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, L::TabOn);
            engine::GameObject& handleArea =
                L::Node(track.GetGameObject(), "HandleArea", {0.0f, 0.0f}, {0.0f, 0.0f});
            engine::ui::Image& handle = L::Box(handleArea, "Handle", {0.0f, 0.0f}, {50.0f, 70.0f}, L::Title);
            auto& slider = track.GetGameObject().AddComponent<engine::ui::Slider>();
            slider.SetTargetGraphic(&track);
            slider.SetFillRect(&fill.GetRectTransform());
            slider.SetHandleRect(&handle.GetRectTransform());
            // The slider counts levels from 1 to 6, not sample sizes. Level n stands for Sizes[n -
            // 1], so a change to that table has to be matched in this range and in the label loop.
            slider.SetMinValue(1.0f);
            slider.SetMaxValue(6.0f);
            slider.SetWholeNumbers(true);
            for (int level = 1; level <= 6; ++level) {
                // Six labels over 900 units leave five gaps of 180: level 1 stands at -450 and
                // level 6 at 450, the two ends of the track. At 170 wide, neighbouring labels stay
                // 10 apart.
                const float x = -450.0f + 180.0f * static_cast<float>(level - 1);
                // The numbers come from the page's own table, so the labels agree with the sizes
                // it holds.
                L::Label(object, "TextLevel" + std::to_string(level), {x, -180.0f}, {170.0f, 50.0f}, 30,
                         L::Dim)
                    .SetText(std::to_string(MainUI_DspBufferPage::Sizes[static_cast<size_t>(level - 1)]));
            }
            engine::ui::Button& listen = L::Button(object, "ButtonListen", {0.0f, -330.0f}, {360.0f, 110.0f},
                                                   L::Confirm, Table, "DspListen", 42);
            // As on the calibration page, the component comes last and receives the finished
            // controls, including the back button made by PageFrame.
            auto& page = root.AddComponent<MainUI_DspBufferPage>();
            page.Content = content;
            page.DspSizeText = size;
            page.SliderLevel = slider;
            page.ButtonAdd = add;
            page.ButtonReduce = reduce;
            page.ButtonListen = listen;
            page.ButtonBack = *back;
        });
}

// The developer tool popup's template on the 1920 x 1080 canvas: three columns of tests, flags and
// inputs under the result line.
#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/debugtool/PopupUI_DebugTool.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using engine::GameObject;
using engine::TextAnchor;

// Holds three columns of 520, 1560 in all, which leaves 80 of the width for the margins. A change
// here must be checked against Column.
constexpr engine::Vector2 PanelSize{1640.0f, 940.0f};
// Distance between column centres. Heading() draws each column 20 narrower, which leaves that much
// space between neighbours.
constexpr float Column = 520.0f;
constexpr int Font = 26;
const std::string Table = DevToolTexts::Table;

// Makes a button captioned from the developer text table. The default width of 460 fits inside the
// 500 wide column; buttons that share a row pass a smaller one.
engine::ui::Button& TestButton(GameObject& parent, const char* name, engine::Vector2 position,
                               const char* key, engine::Color color = L::Step, float width = 460.0f) {
    return L::Button(parent, name, position, {width, 64.0f}, color, Table, key, Font);
}

// Builds a framed column with its heading and returns the column node, so whatever is added to it
// is placed relative to the column's centre and moves with it.
GameObject& Heading(GameObject& group, const char* name, float x, const char* key) {
    // At 760 high and centred on -30, the column reaches up to 350, just where the result line
    // above it ends (372 less half of 44).
    GameObject& column = L::Node(group, name, {x, -30.0f}, {Column - 20.0f, 760.0f});
    L::Framed(column, "ImageColumn", {0.0f, 0.0f}, {Column - 20.0f, 760.0f}, L::PanelLight);
    L::Caption(column, "TextHeading", {0.0f, 345.0f}, {Column - 60.0f, 50.0f}, 30, Table, key, L::Title);
    return column;
}

// Takes only a height, since a note is always centred in its column. The caller keeps the returned
// text so that the popup can hide it.
engine::ui::Text& Note(GameObject& parent, const char* name, float y, const char* key) {
    return L::Caption(parent, name, {0.0f, y}, {Column - 60.0f, 60.0f}, 22, Table, key, L::Dim);
}

}  // namespace

// Registers the builder under the popup's bundle and TemplateName. Being a static member, it can
// reach the class's own tables, such as Resolutions, from inside the builder.
void PopupUI_DebugTool::RegisterTemplate() {
    // The builder captures nothing: it works from the root it is handed, the constants above and
    // the class's static tables, so it does not depend on anything local to this call.
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root);
            // The title, the result line and the columns all hang under this group, while the
            // backdrop belongs to the root.
            GameObject& group = PopupLayout::PopupGroup(root, PanelSize);
            // Added before the controls, because each one is stored in this component as it is
            // made. Start() finds them through those fields and passes over a field left unset, so
            // a forgotten assignment shows up as a control that does nothing.
            auto& popup = root.AddComponent<PopupUI_DebugTool>();
            L::Caption(group, "TextTitle", {0.0f, 425.0f}, {900.0f, 56.0f}, 40, Table, "DebugTool_Title",
                       L::Title);
            popup.ButtonClose = PopupLayout::CloseButton(group, PanelSize);
            popup.TextInfo = L::Label(group, "TextInfo", {0.0f, 372.0f}, {1500.0f, 44.0f}, Font, L::Body);

            // ---- the tests ----
            GameObject& tests = Heading(group, "GroupTests", -Column, "DebugTool_Tests");
            // Full-width buttons that follow one another are 74 apart: 64 for the button and 10 of
            // space, as from 270 to 196.
            popup.ButtonDailyRefresh =
                TestButton(tests, "ButtonDailyRefresh", {0.0f, 270.0f}, "DebugTool_DailyRefresh");
            popup.ButtonPointRefresh =
                TestButton(tests, "ButtonPointRefresh", {0.0f, 196.0f}, "DebugTool_PointRefresh");
            // Sits below the two refresh buttons it explains. IslandTestsInit() shows it only
            // while the island tests are unavailable.
            popup.TextIslandNote = Note(tests, "TextIslandNote", 136.0f, "DebugTool_IslandPending");
            popup.ButtonSocialTest =
                TestButton(tests, "ButtonSocialTest", {0.0f, 66.0f}, "DebugTool_SocialTest");
            popup.ButtonRequestReview =
                TestButton(tests, "ButtonRequestReview", {0.0f, -8.0f}, "DebugTool_RequestReview");
            popup.ButtonDebugTool =
                TestButton(tests, "ButtonDebugTool", {0.0f, -82.0f}, "DebugTool_ConsoleButton", L::Cancel);
            engine::ui::Button& fps =
                L::Button(tests, "ButtonFPS", {0.0f, -156.0f}, {460.0f, 64.0f}, L::Music, "", "");
            // A plain label instead of a table caption, since the popup writes the text itself,
            // for example "FPS:60", at start and after each click.
            popup.TextFPS = L::Label(fps.GetGameObject(), "Text", {0.0f, 0.0f}, {440.0f, 64.0f}, Font,
                                     engine::Color::White());
            popup.ButtonFPS = fps;
            // Two buttons share this row: 224 wide and centred at -118 and 118, they span -230 to
            // 230, the same 460 as a full-width button, with 12 between them. Start() switches
            // both off.
            popup.ButtonDelLocalData = TestButton(tests, "ButtonDelLocalData", {-118.0f, -250.0f},
                                                  "DebugTool_DeleteLocalData", L::Cancel, 224.0f);
            popup.ButtonDelSongLibRecord = TestButton(tests, "ButtonDelSongLibRecord", {118.0f, -250.0f},
                                                      "DebugTool_DeleteSongRecords", L::Cancel, 224.0f);
            engine::ui::Button& workRate =
                L::Button(tests, "ButtonWorkRate", {-118.0f, -324.0f}, {224.0f, 64.0f}, L::Cancel, "", "");
            // The caption is added separately so that the popup gets its own reference to the
            // text; it is slightly narrower than the button, 210 against 224.
            popup.TextWorkRate = L::Caption(workRate.GetGameObject(), "Text", {0.0f, 0.0f}, {210.0f, 64.0f},
                                            24, Table, "DebugTool_WorkRate", engine::Color::White());
            popup.ButtonWorkRate = workRate;
            engine::ui::Button& timeScale =
                L::Button(tests, "ButtonTimeScale", {118.0f, -324.0f}, {224.0f, 64.0f}, L::Cancel, "", "");
            popup.TextTimeScale = L::Caption(timeScale.GetGameObject(), "Text", {0.0f, 0.0f}, {210.0f, 64.0f},
                                             24, Table, "DebugTool_TimeScale", engine::Color::White());
            popup.ButtonTimeScale = timeScale;

            // ---- what an id opens ----
            GameObject& inputs = Heading(group, "GroupInputs", 0.0f, "DebugTool_Inputs");
            // Adds the left-aligned line above an input row. "Label" is appended to the given
            // name, so "TextTutorial" becomes the node "TextTutorialLabel".
            auto labelled = [&inputs](const char* name, float y, const char* key) {
                L::Caption(inputs, std::string(name) + "Label", {0.0f, y}, {Column - 60.0f, 40.0f}, 24, Table,
                           key, L::Body, TextAnchor::MiddleLeft);
            };
            // Each label stands 50 above the field it describes, here 290 over 240; move the two
            // together.
            labelled("TextTutorial", 290.0f, "DebugTool_TutorialId");
            // The field spans -225 to 45 and its button 60 to 240, so they share the row with 15
            // between them. The other two input rows use the same horizontal layout.
            popup.InputFieldTutorialTest =
                L::InputBox(inputs, "InputFieldTutorialTest", {-90.0f, 240.0f}, {270.0f, 60.0f}, Font, 8);
            popup.ButtonTutorialTest = TestButton(inputs, "ButtonTutorialTest", {150.0f, 240.0f},
                                                  "DebugTool_Open", L::Confirm, 180.0f);
            labelled("TextDialogue", 170.0f, "DebugTool_DialogueId");
            popup.InputFieldDialogueTest =
                L::InputBox(inputs, "InputFieldDialogueTest", {-90.0f, 120.0f}, {270.0f, 60.0f}, Font, 32);
            popup.ButtonDialogueTest = TestButton(inputs, "ButtonDialogueTest", {150.0f, 120.0f},
                                                  "DebugTool_Play", L::Confirm, 180.0f);
            // Shown by IslandTestsInit() only while the story tests are unavailable, when the play
            // button above is off as well.
            popup.TextStoryNote = Note(inputs, "TextStoryNote", 66.0f, "DebugTool_StoryPending");
            labelled("TextDeleteSong", 0.0f, "DebugTool_SongId");
            popup.InputFieldDeleteSongRecord =
                L::InputBox(inputs, "InputFieldDeleteSongRecord", {-90.0f, -50.0f}, {270.0f, 60.0f}, Font, 8);
            popup.ButtonDeleteSongRecord = TestButton(inputs, "ButtonDeleteSongRecord", {150.0f, -50.0f},
                                                      "DebugTool_Delete", L::Shop, 180.0f);
            // Anchored at the upper left because the text lists several keys and grows downward
            // from the top of its area.
            L::Caption(inputs, "TextKeys", {0.0f, -230.0f}, {Column - 60.0f, 200.0f}, 24, Table,
                       "DebugTool_NumberKeys", L::Dim, TextAnchor::UpperLeft);

            // ---- the rhythm game's flags and the window ----
            GameObject& flags = Heading(group, "GroupFlags", Column, "DebugTool_Flags");
            // 440 for every control in this column, which leaves 30 on each side of the 500 wide
            // frame.
            const float width = Column - 80.0f;
            // No starting state is given for the check boxes here; the popup sets them from the
            // live flags when it starts.
            popup.ToggleAutoPlay = L::CheckBox(flags, "ToggleAutoPlay", {0.0f, 280.0f}, width, Table,
                                               "DebugTool_AutoPlay", Font);
            popup.ToggleCheckMode = L::CheckBox(flags, "ToggleCheckMode", {0.0f, 220.0f}, width, Table,
                                                "DebugTool_CheckMode", Font);
            popup.ToggleHitParticleFX = L::CheckBox(flags, "ToggleHitParticleFX", {0.0f, 160.0f}, width,
                                                    Table, "DebugTool_HitParticles", Font);
            popup.ToggleHitFX =
                L::CheckBox(flags, "ToggleHitFX", {0.0f, 100.0f}, width, Table, "DebugTool_HitEffects", Font);
            popup.ToggleskipCheckTouch = L::CheckBox(flags, "ToggleskipCheckTouch", {0.0f, 40.0f}, width,
                                                     Table, "DebugTool_SkipTouchCheck", Font);
            L::Caption(flags, "TextNotRecorded", {0.0f, -30.0f}, {Column - 60.0f, 70.0f}, 22, Table,
                       "DebugTool_NotRecorded", L::Dim);
            popup.ToggleWhiteStone = L::CheckBox(flags, "ToggleWhiteStone", {0.0f, -110.0f}, width, Table,
                                                 "DebugTool_WhiteStone", Font);
            // This check box and the dropdown below are built like the rest, but DPI_initialize()
            // deactivates both when the popup starts.
            popup.FullScreenToggle = L::CheckBox(flags, "FullScreenToggle", {0.0f, -190.0f}, width, Table,
                                                 "DebugTool_FullScreen", Font);
            engine::ui::Image& box =
                L::Box(flags, "ScreenDropdown", {0.0f, -260.0f}, {width, 56.0f}, L::InputFieldColor);
            // The box is the dropdown's visible surface, so it has to take pointer hits for a
            // click to reach the dropdown.
            box.SetRaycastTarget(true);
            auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
            dropdown.SetTargetGraphic(&box);
            // The caption is a child of the box and 30 narrower, which keeps the text off its
            // edges.
            dropdown.SetCaptionText(&L::Label(box.GetGameObject(), "Label", {0.0f, 0.0f},
                                              {width - 30.0f, 56.0f}, Font, L::Title,
                                              TextAnchor::MiddleLeft));
            std::vector<std::string> options;
            // The options keep the order of Resolutions, so an option's position is the index that
            // DPISet() takes and CheckDPIType() returns: option 1 is "1920*1080" in both.
            for (const Resolution& resolution : Resolutions)
                options.emplace_back(resolution.option);
            dropdown.AddOptions(options);
            popup.ScreenDropdown = dropdown;
        });
}

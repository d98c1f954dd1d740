#include "ui/station/ShownLayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/RectTransform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/ui/station/StationFixture.h"

namespace {

// A screen of the station built by hand: objects placed from the screen's centre on the 1920 x 1080
// canvas.
class ShownLayoutCheckTest : public StationFixture {
protected:
    void SetUp() override {
        StationFixture::SetUp();
        screen = &engine::GameObject::CreateUI("MainUI_Sample",
                                               &Station().RectTransformMainUIShow()->GetGameObject());
        Fill(*screen);
    }
    void TearDown() override {
        renderer.reset();
        if (device)
            engine::SceneRenderer::Uninstall();
        engine::FontLibrary::Reset();
        StationFixture::TearDown();
        device.reset();
    }
    // The screen drawn as the game draws it, letters and all, off-screen (and kept as a picture when
    // named, in test-output/layout_check).
    engine::Image Drawn(const std::string& name = "") {
        if (!device) {
            device = engine::SdlRenderDevice::CreateOffscreen(1920, 1080);
            EXPECT_NE(device, nullptr);
            engine::SceneRenderer::Install(*device);
            renderer = std::make_unique<engine::ui::UiRenderer>(*device);
            renderer->AttachAfterWorld();
        }
        StepFrame();
        engine::Image frame = device->ReadPixels();
        if (!name.empty()) {
            const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/layout_check";
            std::filesystem::create_directories(folder);
            std::string file = name;
            std::replace(file.begin(), file.end(), ' ', '_');
            EXPECT_TRUE(frame.SavePng(folder + "/" + file + ".png"));
        }
        return frame;
    }
    // A plate drawn from a picture of its own: `share` of its columns (in runs of 27 pixels) in the
    // second colour.
    engine::GameObject& Plate(engine::GameObject& parent, const char* name, engine::Vector2 at,
                              engine::Vector2 size, engine::Color32 colour, engine::Color32 other = {},
                              float share = 0.0f) {
        Drawn();
        engine::Image pixels(static_cast<int>(size.x), static_cast<int>(size.y), colour);
        for (int x = 0; x < pixels.Width(); ++x) {
            if (static_cast<float>(x % 27) < share * 27.0f) {
                for (int y = 0; y < pixels.Height(); ++y)
                    pixels.Set(x, y, other);
            }
        }
        engine::GameObject& plate = Place(parent, name, at, size);
        plate.AddComponent<engine::ui::RawImage>().SetTexture(device->CreateTexture(pixels));
        return plate;
    }
    static engine::ui::Text& White(engine::GameObject& label) {
        engine::ui::Text& text = *label.GetComponent<engine::ui::Text>();
        text.SetColor(engine::Color::White());
        return text;
    }
    static void Fill(engine::GameObject& object) {
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
    }
    static engine::GameObject& Place(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                     engine::Vector2 size) {
        engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
        object.GetRectTransform()->SetAnchoredPosition(at);
        object.GetRectTransform()->SetSizeDelta(size);
        return object;
    }
    static engine::GameObject& Picture(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                       engine::Vector2 size, float alpha = 1.0f) {
        engine::GameObject& object = Place(parent, name, at, size);
        object.AddComponent<engine::ui::Image>().SetColor({0.2f, 0.3f, 0.4f, alpha});
        return object;
    }
    static engine::GameObject& Label(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                     engine::Vector2 size, const std::string& words) {
        engine::GameObject& object = Place(parent, name, at, size);
        auto& text = object.AddComponent<engine::ui::Text>();
        text.SetFontSize(30);
        text.SetText(words);
        return object;
    }
    static engine::GameObject& Button(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                      engine::Vector2 size) {
        engine::GameObject& object = Picture(parent, name, at, size);
        object.AddComponent<engine::ui::Button>();
        return object;
    }
    // A list scrolling up and down in a view of 400 x 200 that clips it, over content 600 high.
    static engine::GameObject& ScrollList(engine::GameObject& parent) {
        engine::GameObject& view = Picture(parent, "List", {0.0f, 0.0f}, {400.0f, 200.0f});
        view.AddComponent<engine::ui::RectMask2D>();
        auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
        scroll.SetHorizontal(false);
        scroll.SetContent(Place(view, "Content", {0.0f, 0.0f}, {400.0f, 600.0f}).GetRectTransform());
        return view;
    }
    // A row of the list at `y` from the view's centre.
    static engine::GameObject& Row(engine::GameObject& list, float y) {
        return Place(*list.FindChild("Content"), "Row", {0.0f, y}, {400.0f, 60.0f});
    }
    std::vector<std::string> Faults() {
        StepFrame();
        return ShownLayoutCheck::Faults();
    }

    engine::GameObject* screen = nullptr;
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(ShownLayoutCheckTest, ALayoutWithEverythingInItsPlaceHasNoFault) {
    engine::GameObject& panel = Picture(*screen, "Panel", {0.0f, 0.0f}, {800.0f, 600.0f});
    Label(panel, "Title", {0.0f, 200.0f}, {600.0f, 60.0f}, "A title");
    engine::GameObject& ok = Button(panel, "ButtonOk", {0.0f, -200.0f}, {300.0f, 90.0f});
    Label(ok, "Text", {0.0f, 0.0f}, {280.0f, 80.0f}, "OK");
    // A bare tap area and a faint glow are not seen.
    Place(panel, "TapArea", {390.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<engine::ui::Button>();
    Picture(panel, "Glow", {0.0f, 200.0f}, {900.0f, 100.0f}, 0.2f);
    // A row half out of a scrolling list's view, at the edge it scrolls to.
    Label(Row(ScrollList(panel), 100.0f), "Name", {0.0f, 0.0f}, {300.0f, 40.0f}, "Half shown");
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(ShownLayoutCheckTest, EachFaultIsNamedWithItsScreenAndPaths) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& panel)> build;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"two labels over one another",
         [](engine::GameObject& panel) {
             Label(panel, "First", {0.0f, 0.0f}, {400.0f, 60.0f}, "Collected today");
             Label(panel, "Second", {60.0f, 0.0f}, {400.0f, 60.0f}, "49/500");
         },
         "MainUI_Sample: label Panel/First \"Collected today\" overlaps label Panel/Second \"49/500\""},
        {"a label out of its panel",
         [](engine::GameObject& panel) {
             Label(panel, "Far", {500.0f, 0.0f}, {400.0f, 60.0f}, "Far away");
         },
         "MainUI_Sample: label Panel/Far \"Far away\" leaves its panel Panel"},
        {"a label on a panel that reaches out of the screen",
         [](engine::GameObject& panel) {
             engine::GameObject& strip = Picture(panel, "Strip", {0.0f, -400.0f}, {300.0f, 400.0f});
             strip.GetRectTransform()->SetAnchoredPosition({0.0f, -700.0f});
             Label(strip, "Low", {0.0f, -150.0f}, {200.0f, 60.0f}, "105");
         },
         "MainUI_Sample: label Panel/Strip/Low \"105\" leaves the screen"},
        {"a button across its panel's border",
         [](engine::GameObject& panel) {
             Button(panel, "ButtonLow", {0.0f, -300.0f}, {300.0f, 90.0f});
         },
         "MainUI_Sample: button Panel/ButtonLow leaves its panel Panel"},
        {"a picture over a label",
         [](engine::GameObject& panel) {
             Label(panel, "Name", {0.0f, 0.0f}, {400.0f, 60.0f}, "Name");
             Picture(panel, "Icon", {-100.0f, 0.0f}, {80.0f, 80.0f});
         },
         "MainUI_Sample: label Panel/Name \"Name\" is covered by picture Panel/Icon"},
        {"a label that drops a line",
         [](engine::GameObject& panel) {
             Label(panel, "Short", {0.0f, 0.0f}, {60.0f, 40.0f}, "one two three");
         },
         "MainUI_Sample: label Panel/Short \"one two three\" is cut short"},
        {"a button across an inner panel's border",
         [](engine::GameObject& panel) {
             Picture(panel, "Inner", {0.0f, 100.0f}, {600.0f, 300.0f});
             Button(panel, "ButtonEdge", {0.0f, -50.0f}, {300.0f, 90.0f});
         },
         "MainUI_Sample: button Panel/ButtonEdge crosses the border of picture Panel/Inner"},
        {"a label that a mask cuts",
         [](engine::GameObject& panel) {
             engine::GameObject& window = Picture(panel, "Window", {0.0f, 0.0f}, {400.0f, 20.0f});
             window.AddComponent<engine::ui::Mask>();
             Label(window, "Plaque", {0.0f, 0.0f}, {400.0f, 60.0f}, "Meeting place");
         },
         "MainUI_Sample: label Panel/Window/Plaque \"Meeting place\" is clipped by its mask"},
        {"a row of a scrolling list that its own mask cuts",
         [](engine::GameObject& panel) {
             engine::GameObject& window =
                 Picture(Row(ScrollList(panel), 0.0f), "Window", {0.0f, 0.0f}, {300.0f, 20.0f});
             window.AddComponent<engine::ui::Mask>();
             Label(window, "Plaque", {0.0f, 0.0f}, {300.0f, 60.0f}, "Meeting place");
         },
         "MainUI_Sample: label Panel/List/Content/Row/Window/Plaque \"Meeting place\" is clipped by its "
         "mask"},
        {"a row of a scrolling list cut across the way it scrolls",
         [](engine::GameObject& panel) {
             Label(Row(ScrollList(panel), 0.0f), "Wide", {250.0f, 0.0f}, {400.0f, 60.0f}, "A long row name");
         },
         "MainUI_Sample: label Panel/List/Content/Row/Wide \"A long row name\" is clipped by its mask"},
        {"a label whose letters run out of its box",
         [](engine::GameObject& panel) {
             engine::GameObject& pill = Label(panel, "Pill", {0.0f, 0.0f}, {60.0f, 40.0f}, "Master class");
             pill.GetComponent<engine::ui::Text>()->SetHorizontalOverflow(
                 engine::ui::Text::HorizontalOverflow::Overflow);
         },
         "MainUI_Sample: label Panel/Pill \"Master class\" runs out of its box"},
    };
    for (const Case& c : cases) {
        engine::GameObject& panel = Picture(*screen, "Panel", {0.0f, 0.0f}, {800.0f, 600.0f});
        c.build(panel);
        const std::vector<std::string> faults = Faults();
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.name << ": " << ::testing::PrintToString(faults);
        engine::ObjectDestroyer::DestroyImmediate(panel);
    }
}

// The contrast is read from the frame drawn, letters and all: the letters are where their glyphs are
// drawn, the ground is the rest of their box at its median. White letters on a plate three quarters
// light grey and a quarter navy, on one of near-white and navy columns, or on a pale plate, are hard to
// read; on navy, or dark letters on the pale plate, they are not. A frame serves one check only.
TEST_F(ShownLayoutCheckTest, ALabelTooCloseInColourToWhatLiesUnderItIsHardToRead) {
    struct Case {
        const char* name;
        engine::Color32 plate;
        engine::Color32 stripes;
        float share;
        engine::Color letters;
        std::string fault;
    };
    const std::string hard =
        "MainUI_Sample: label Plate/Timer \"12:34 left\" is hard to read on what lies under it ";
    const std::vector<Case> cases = {
        {"white on grey and navy",
         {200, 200, 200, 255},
         {20, 30, 90, 255},
         0.26f,
         engine::Color::White(),
         hard + "(1.7:1)"},
        // (the pale columns are near the letters' colour: the ground, not letters)
        {"white on near white and navy",
         {225, 225, 225, 255},
         {20, 30, 90, 255},
         0.4f,
         engine::Color::White(),
         hard + "(1.3:1)"},
        {"white on a pale plate", {235, 235, 228, 255}, {}, 0.0f, engine::Color::White(), hard + "(1.2:1)"},
        {"white on navy", {20, 30, 90, 255}, {}, 0.0f, engine::Color::White(), ""},
        {"dark on the pale plate", {235, 235, 228, 255}, {}, 0.0f, {0.1f, 0.1f, 0.15f, 1.0f}, ""},
    };
    for (const Case& c : cases) {
        engine::GameObject& plate =
            Plate(*screen, "Plate", {0.0f, 0.0f}, {500.0f, 80.0f}, c.plate, c.stripes, c.share);
        Label(plate, "Timer", {0.0f, 0.0f}, {460.0f, 60.0f}, "12:34 left")
            .GetComponent<engine::ui::Text>()
            ->SetColor(c.letters);
        ShownLayoutCheck::SeeFrame(Drawn(c.name));
        EXPECT_EQ(ShownLayoutCheck::Faults(),
                  c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault})
            << c.name;
        EXPECT_EQ(ShownLayoutCheck::Faults(), std::vector<std::string>{}) << c.name << ": no frame, not read";
        engine::ObjectDestroyer::DestroyImmediate(plate);
    }
}

// A screen under a popup that leaves it in sight is read too, where the popup does not draw over it; an
// open list is read as its screen, and what it hangs over is not.
TEST_F(ShownLayoutCheckTest, EveryShownRootAndAnOpenListAreRead) {
    engine::GameObject& pale =
        Plate(*screen, "Pale", {-500.0f, 0.0f}, {500.0f, 400.0f}, {235, 235, 228, 255});
    White(Label(pale, "Seen", {0.0f, 120.0f}, {300.0f, 60.0f}, "12:34"));
    White(Label(pale, "Hidden", {0.0f, -120.0f}, {300.0f, 60.0f}, "12:34"));
    engine::GameObject& popup =
        engine::GameObject::CreateUI("PopupUI_Sample", &Station().RectTransformPopupShow()->GetGameObject());
    Fill(popup);
    // The popup's card over the lower label.
    engine::GameObject& card = Plate(popup, "Card", {-500.0f, -120.0f}, {400.0f, 120.0f}, {20, 30, 90, 255});
    White(Label(card, "Title", {0.0f, 0.0f}, {300.0f, 60.0f}, "Card"));
    ShownLayoutCheck::SeeFrame(Drawn("roots_and_popup"));
    EXPECT_EQ(ShownLayoutCheck::Faults(),
              std::vector<std::string>{
                  "MainUI_Sample: label Pale/Seen \"12:34\" is hard to read on what lies under it (1.2:1)"});

    // A list opened from the card over the pale plate's upper label: its rows are read, the label
    // under them is not.
    engine::GameObject& choice =
        Plate(card, "DropdownChoice", {0.0f, 0.0f}, {300.0f, 60.0f}, {20, 30, 90, 255});
    choice.GetRectTransform()->SetAnchoredPosition({0.0f, 330.0f});
    auto& dropdown = choice.AddComponent<engine::ui::Dropdown>();
    dropdown.AddOptions({"First", "Second"});
    dropdown.SetItemHeight(60.0f);
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    for (engine::ui::Text* row : dropdown.ListObject()->GetComponentsInChildren<engine::ui::Text>()) {
        row->SetFontSize(30);
        row->SetColor({0.85f, 0.85f, 0.85f, 1.0f});
    }
    ShownLayoutCheck::SeeFrame(Drawn("open_list"));
    const std::vector<std::string> faults = ShownLayoutCheck::Faults();
    EXPECT_EQ(
        std::set<std::string>(faults.begin(), faults.end()),
        (std::set<std::string>{
            "PopupUI_Sample: label Dropdown List/Item 0/Item Label \"First\" is hard to read on what lies "
            "under it (2.8:1)",
            "PopupUI_Sample: label Dropdown List/Item 1/Item Label \"Second\" is hard to read on what lies "
            "under it (1.4:1)"}));
    dropdown.Hide();
}

// A row at a scrolling list's edge shows part of its letters: read only when at least half of them
// shows.
TEST_F(ShownLayoutCheckTest, LettersMostlyCutOffAtAListsEdgeAreNotRead) {
    engine::GameObject& list = ScrollList(*screen);
    for (const auto& [name, y] : {std::pair{"Shown", 0.0f}, std::pair{"Leaving", 120.0f}}) {
        engine::GameObject& row =
            Plate(*list.FindChild("Content"), name, {0.0f, y}, {400.0f, 60.0f}, {235, 235, 228, 255});
        White(Label(row, "Name", {0.0f, 0.0f}, {300.0f, 50.0f}, "Palm grove"));
    }
    ShownLayoutCheck::SeeFrame(Drawn("list_edge"));
    EXPECT_EQ(
        ShownLayoutCheck::Faults(),
        std::vector<std::string>{"MainUI_Sample: label List/Content/Shown/Name \"Palm grove\" is hard to "
                                 "read on what lies under it (1.2:1)"});
}

// A panel opened over the screen hides the labels under it: the frame shows the panel there, so their
// contrast is not read; a label beside the panel still is.
TEST_F(ShownLayoutCheckTest, TheContrastOfALabelUnderAPanelOpenedOverTheScreenIsNotRead) {
    engine::GameObject& pale = Plate(*screen, "Pale", {0.0f, 0.0f}, {1600.0f, 400.0f}, {235, 235, 228, 255});
    for (const char* name : {"Covered", "Beside"})
        White(Label(pale, name, {name[0] == 'C' ? 0.0f : 600.0f, 0.0f}, {300.0f, 60.0f}, "12:34"));
    Picture(pale, "ObjectBlock", {0.0f, 0.0f}, {400.0f, 200.0f});
    ShownLayoutCheck::SeeFrame(Drawn("overlay"));
    EXPECT_EQ(
        ShownLayoutCheck::Faults(),
        std::vector<std::string>{
            "MainUI_Sample: label Pale/Beside \"12:34\" is hard to read on what lies under it (1.2:1)"});
}

// What lies under a picture over the whole screen is not seen: a popup's veil covers the screen beneath.
TEST_F(ShownLayoutCheckTest, WhatAVeilOverTheWholeScreenCoversIsNotChecked) {
    Label(*screen, "First", {0.0f, 0.0f}, {400.0f, 60.0f}, "Under");
    Label(*screen, "Second", {40.0f, 0.0f}, {400.0f, 60.0f}, "The veil");
    Picture(*screen, "Veil", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace

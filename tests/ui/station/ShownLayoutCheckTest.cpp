#include "ui/station/ShownLayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/RectTransform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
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
        engine::FontLibrary::Reset();
        StationFixture::TearDown();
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
    std::vector<std::string> Faults() {
        StepFrame();
        return ShownLayoutCheck::Faults();
    }

    engine::GameObject* screen = nullptr;
};

TEST_F(ShownLayoutCheckTest, ALayoutWithEverythingInItsPlaceHasNoFault) {
    engine::GameObject& panel = Picture(*screen, "Panel", {0.0f, 0.0f}, {800.0f, 600.0f});
    Label(panel, "Title", {0.0f, 200.0f}, {600.0f, 60.0f}, "A title");
    engine::GameObject& ok = Button(panel, "ButtonOk", {0.0f, -200.0f}, {300.0f, 90.0f});
    Label(ok, "Text", {0.0f, 0.0f}, {280.0f, 80.0f}, "OK");
    // A bare tap area and a faint glow are not seen.
    Place(panel, "TapArea", {390.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<engine::ui::Button>();
    Picture(panel, "Glow", {0.0f, 200.0f}, {900.0f, 100.0f}, 0.2f);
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

// The contrast is read from the frame drawn: white letters on a white frame are not read, on a dark one
// they are; a frame serves one check only.
TEST_F(ShownLayoutCheckTest, ALabelTooCloseInColourToWhatLiesUnderItIsHardToRead) {
    Label(*screen, "Timer", {0.0f, 0.0f}, {400.0f, 60.0f}, "12:34")
        .GetComponent<engine::ui::Text>()
        ->SetColor(engine::Color::White());
    const std::string fault =
        "MainUI_Sample: label Timer \"12:34\" is hard to read on what lies under it (1.0:1)";
    StepFrame();
    ShownLayoutCheck::SeeFrame(engine::Image(1920, 1080, {245, 245, 240, 255}));
    EXPECT_EQ(ShownLayoutCheck::Faults(), std::vector<std::string>{fault});
    EXPECT_EQ(ShownLayoutCheck::Faults(), std::vector<std::string>{});
    ShownLayoutCheck::SeeFrame(engine::Image(1920, 1080, {30, 40, 60, 255}));
    EXPECT_EQ(ShownLayoutCheck::Faults(), std::vector<std::string>{});
}

// A panel opened over the screen hides the labels under it: the frame shows the panel there, so their
// contrast is not read; a label beside the panel still is.
TEST_F(ShownLayoutCheckTest, TheContrastOfALabelUnderAPanelOpenedOverTheScreenIsNotRead) {
    for (const char* name : {"Covered", "Beside"}) {
        Label(*screen, name, {name[0] == 'C' ? 0.0f : 600.0f, 0.0f}, {300.0f, 60.0f}, "12:34")
            .GetComponent<engine::ui::Text>()
            ->SetColor(engine::Color::White());
    }
    Picture(*screen, "ObjectBlock", {0.0f, 0.0f}, {400.0f, 200.0f});
    StepFrame();
    ShownLayoutCheck::SeeFrame(engine::Image(1920, 1080, {245, 245, 240, 255}));
    EXPECT_EQ(ShownLayoutCheck::Faults(),
              std::vector<std::string>{
                  "MainUI_Sample: label Beside \"12:34\" is hard to read on what lies under it (1.0:1)"});
}

// What lies under a picture over the whole screen is not seen: a popup's veil covers the screen beneath.
TEST_F(ShownLayoutCheckTest, WhatAVeilOverTheWholeScreenCoversIsNotChecked) {
    Label(*screen, "First", {0.0f, 0.0f}, {400.0f, 60.0f}, "Under");
    Label(*screen, "Second", {40.0f, 0.0f}, {400.0f, 60.0f}, "The veil");
    Picture(*screen, "Veil", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace

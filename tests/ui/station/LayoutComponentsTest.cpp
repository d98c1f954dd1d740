/*
 * Checks the components that adapt an element to the screen proportion or to the language: scale,
 * offset, popup scale rate, font size, panel layout and the island dropdown. The tests share a
 * pattern: global state such as the screen size, the language or the unlock count is set, an
 * object is built and its component fields are filled, and StepFrame starts the component. Only
 * then are the results read, or the language changed to see the component react. The order matters
 * because a component takes its starting values from the object as it is when it starts.
 */
#include <string>
#include <vector>

#include "core/localization/DeviceLanguage.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/ui/station/StationFixture.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/layout/DPILayout.h"
#include "ui/layout/DPILayout_PopupUI.h"
#include "ui/layout/DropdownClan.h"
#include "ui/layout/LocalizationFontSize.h"
#include "ui/layout/LocalizationLayout.h"

namespace {

using Scale = DPILayout::DPIFloatSet;
using Offset = DPILayout::DPIVector3Set;

class LayoutComponentsTest : public StationFixture {
protected:
    void SetUp() override {
        StationFixture::SetUp();
        // The language is fixed before the manager starts, so the tests begin in English whatever
        // the machine uses; the island names expected below depend on it.
        DeviceLanguage::SetOverride(SystemLanguage::English);
        LocalizationManager::Initialize();
    }
    // A fresh element with the component, started on the given screen.
    DPILayout& Layout(int width, int height, std::vector<Scale> scales, std::vector<Offset> offsets) {
        // The screen size has to be in place before the component starts, and the two sets are
        // filled before StepFrame for the same reason.
        DpiSystem::Reset();
        DpiSystem::SetDPI(width, height);
        engine::GameObject& object = engine::GameObject::CreateUI("Element");
        // A position other than zero shows whether an offset is added to the element's own
        // position or replaces it.
        object.GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        auto& layout = object.AddComponent<DPILayout>();
        layout.dPIScale = std::move(scales);
        layout.dPIPosOffset = std::move(offsets);
        StepFrame();
        return layout;
    }
};

TEST_F(LayoutComponentsTest, DpiLayoutScalesExactlyOrByInterpolation) {
    struct Case {
        int width;
        int height;
        std::vector<Scale> scales;
        float expected;
    };
    // Between two entries the scale follows the proportion: 2400x1080 is 222, which lies (222 -
    // 178) / (233 - 178) = 0.8 of the way from DPI_16_9 to DPI_21_9, so 1.0 + 0.2 * 0.8 = 1.16. A
    // natural size is not interpolated: it takes its own entry or, lacking one, stays at 1. Past
    // the highest entry the scale stops there, so 237 gives 1.2 and not more.
    const std::vector<Case> cases = {
        {2400, 1080, {{eDPI::DPI_16_9, 1.0f}, {eDPI::DPI_21_9, 1.2f}}, 1.16f},   // p 222, not natural
        {2340, 1080, {{eDPI::DPI_16_9, 1.0f}, {eDPI::DPI_21_9, 1.2f}}, 1.0f},    // natural, no 217 entry
        {2340, 1080, {{eDPI::DPI_195_90, 0.8f}, {eDPI::DPI_21_9, 1.2f}}, 0.8f},  // natural, exact
        {2560, 1080, {{eDPI::DPI_16_9, 1.0f}, {eDPI::DPI_21_9, 1.2f}}, 1.2f},    // above the highest
        {1900, 1000, {{eDPI::DPI_16_9, 1.0f}, {eDPI::DPI_21_9, 1.2f}}, 1.0f + 0.2f * 12.0f / 55.0f},  // p 190
        {2400, 1080, {{eDPI::DPI_195_90, 0.7f}}, 0.7f},  // one entry: exact
        {2400, 1080, {}, 1.0f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        DPILayout& layout = Layout(c.width, c.height, c.scales, {});
        EXPECT_NEAR(layout.GetTransform().LocalScale().x, c.expected, 1e-4f) << i;
        EXPECT_NEAR(layout.GetTransform().LocalScale().z, c.expected, 1e-4f) << i;
    }
}

TEST_F(LayoutComponentsTest, DpiLayoutOffsetsOnlyInsideTheRangeOrAtTheExtremeBuckets) {
    struct Case {
        int width;
        int height;
        std::vector<Offset> offsets;
        engine::Vector3 added;
    };
    // Unlike the scale, an offset is not held at the nearest entry when the proportion lies
    // outside the range: 237 is past DPI_195_90 and gets nothing. It gets the full 100 when the
    // highest entry is its own bucket, DPI_21_9. Inside the range it is interpolated: 222 gives
    // 110 * 0.8 = 88. When both entries name the same bucket, the first one counts.
    const std::vector<Case> cases = {
        {2560, 1080, {{eDPI::DPI_16_9, {0, 0, 0}}, {eDPI::DPI_195_90, {0, 100, 0}}}, {0, 0, 0}},
        {2560, 1080, {{eDPI::DPI_16_9, {0, 0, 0}}, {eDPI::DPI_21_9, {0, 100, 0}}}, {0, 100, 0}},
        {2400, 1080, {{eDPI::DPI_16_9, {0, 0, 0}}, {eDPI::DPI_21_9, {0, 110, 0}}}, {0, 88, 0}},
        {2340, 1080, {{eDPI::DPI_195_90, {5, 0, 0}}, {eDPI::DPI_21_9, {0, 110, 0}}}, {5, 0, 0}},  // natural
        {2048, 1536, {{eDPI::DPI_4_3, {7, 0, 0}}, {eDPI::DPI_16_9, {0, 0, 0}}}, {7, 0, 0}},       // natural
        // Entries naming one bucket only: treated as the exact offset, no division by zero.
        {2400, 1080, {{eDPI::DPI_195_90, {1, 0, 0}}, {eDPI::DPI_195_90, {2, 0, 0}}}, {1, 0, 0}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        DPILayout& layout = Layout(c.width, c.height, {}, c.offsets);
        // The offset is already applied here, since Layout steps a frame before it returns.
        const engine::Vector3 position = layout.GetTransform().LocalPosition();
        EXPECT_NEAR(position.x, 10.0f + c.added.x, 1e-3f) << i;
        EXPECT_NEAR(position.y, 20.0f + c.added.y, 1e-3f) << i;
    }
}

TEST_F(LayoutComponentsTest, PopupLayoutSetsTheScaleRateOfItsBucket) {
    DpiSystem::Reset();
    DpiSystem::SetDPI(2340, 1080);
    // The template has to be registered before Popup asks for the type, so that the popup is built
    // with the layout component and its scales in place.
    engine::Templates::RegisterUI("PopupUI", "PopupUI_StationC", [](engine::GameObject& root) {
        root.AddComponent<PopupUI_StationC>();
        auto& layout = root.AddComponent<DPILayout_PopupUI>();
        layout.dPIScale = {{eDPI::DPI_16_9, 1.0f}, {eDPI::DPI_195_90, 1.1f}};
        engine::GameObject::CreateUI("PopupGroup", &root);
    });
    auto* popup = Popup<PopupUI_StationC>();
    EXPECT_FLOAT_EQ(popup->DPIScaleRate, 1.1f);
    popup->Show();
    // Read straight after Show, before a frame passes, so this is the scale the opening starts
    // from: 0.95 * 1.1 = 1.045.
    EXPECT_NEAR(popup->RectTransformPopupGroup()->LocalScale().x, 1.045f, 1e-4f);

    // Without a popup on its object it does nothing.
    engine::GameObject& bare = engine::GameObject::CreateUI("Bare");
    bare.AddComponent<DPILayout_PopupUI>();
}

TEST_F(LayoutComponentsTest, FontSizeFollowsTheLanguage) {
    engine::GameObject& object = engine::GameObject::CreateUI("Label");
    auto& text = object.AddComponent<engine::ui::Text>();
    // Set before the component starts, because this is the size it keeps as the original and goes
    // back to for a language without an entry.
    text.SetFontSize(30);
    auto& size = object.AddComponent<LocalizationFontSize>();
    size.SizeSet = {{SystemLanguage::Japanese, 24.7f}};
    StepFrame();
    EXPECT_EQ(text.FontSize(), 30);
    EXPECT_FLOAT_EQ(size.OrgSize(), 30.0f);

    // Number 3 selects Japanese. The size 24.7 is cut to 24, not rounded to 25.
    LocalizationManager::ChangeLanguage(3);
    EXPECT_EQ(text.FontSize(), 24);
    LocalizationManager::ChangeLanguage(2);
    EXPECT_EQ(text.FontSize(), 30);

    engine::ObjectDestroyer::Destroy(object);
    // Lets the destruction take effect, so that the language change after it would reach a dead
    // component if that were still listening.
    StepFrame();
    LocalizationManager::ChangeLanguage(3);  // no listener left
}

TEST_F(LayoutComponentsTest, LayoutFollowsTheLanguage) {
    engine::GameObject& object = engine::GameObject::CreateUI("Panel");
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta({200.0f, 50.0f});
    object.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto& layout = object.AddComponent<LocalizationLayout>();
    // Scale and size replace the element's own values, while the position offset is added: 1 + 10
    // = 11.
    layout.ScaleSet = {{SystemLanguage::Japanese, 0.5f}};
    layout.PosOffsetSet = {{SystemLanguage::Japanese, {10.0f, 0.0f, 0.0f}}};
    layout.SizeSet = {{SystemLanguage::Japanese, {300.0f, 60.0f}}};
    StepFrame();

    LocalizationManager::ChangeLanguage(3);
    EXPECT_EQ(object.GetTransform().LocalScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 11.0f, 1e-4f);
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{300.0f, 60.0f}));
    // A language without entries must bring back all three starting values. An offset taken off
    // wrongly or added twice would show as an x other than 1.
    LocalizationManager::ChangeLanguage(3 - 1);
    EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{200.0f, 50.0f}));
}

TEST_F(LayoutComponentsTest, ClanDropdownListsTheUnlockedIslands) {
    struct Case {
        int unlocked;
        std::vector<std::string> options;
        bool active;
    };
    // With a single island there is nothing to choose, so the dropdown's object is switched off,
    // though its one option is still filled in.
    const std::vector<Case> cases = {{1, {"Seashell Isle"}, false},
                                     {3, {"Seashell Isle", "Windcliff Isle", "Coral Isle"}, true}};
    for (const Case& c : cases) {
        BaseSetting::Instance().unlockClanCount = c.unlocked;
        engine::GameObject& object = engine::GameObject::CreateUI("Clans");
        // The dropdown sits on a child, so switching it off leaves the object that carries the
        // DropdownClan component active.
        engine::GameObject& list = engine::GameObject::CreateUI("Dropdown", &object);
        auto& dropdown = list.AddComponent<engine::ui::Dropdown>();
        auto& clans = object.AddComponent<DropdownClan>();
        // The dropdown is handed over before the frame in which the component starts and fills it.
        clans.SetDropdownThis(&dropdown);
        StepFrame();
        EXPECT_EQ(dropdown.Options(), c.options) << c.unlocked;
        EXPECT_EQ(list.ActiveSelf(), c.active) << c.unlocked;
        EXPECT_EQ(clans.DropdownValue(), 0);
    }
}

TEST_F(LayoutComponentsTest, ClanDropdownKeepsTheSelectionAcrossALanguageChange) {
    BaseSetting::Instance().unlockClanCount = 3;
    engine::GameObject& object = engine::GameObject::CreateUI("Clans");
    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    auto& clans = object.AddComponent<DropdownClan>();
    clans.SetDropdownThis(&dropdown);
    StepFrame();
    std::vector<int> picked;
    clans.AddListener([&](int value) { picked.push_back(value); });
    dropdown.SetValue(2);
    // The change of language may rebuild the option texts, but it must keep the third entry
    // selected and must not report it as a new choice; picked therefore still holds the single 2
    // from SetValue.
    LocalizationManager::ChangeLanguage(3);
    EXPECT_EQ(clans.DropdownValue(), 2);
    EXPECT_EQ(dropdown.Options().size(), 3u);
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

}  // namespace

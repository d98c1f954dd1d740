/*
 * Checks when the debug console counts as supported, where its canvas comes from and how it is
 * shown and hidden, and that the two place elements can be built and used. The console is either
 * built from a registered template or found in the scene, so a test has to set up one of these
 * before it asks for support or for the instance. Both support answers are kept in static fields,
 * where 0 stands for not asked yet and -1 for no.
 */
#include <gtest/gtest.h>

#include "core/debug/DebugToolSingleton.h"
#include "core/debug/ElementGetPlace.h"
#include "core/debug/ElementGetPlaceTitle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Canvas.h"

namespace assets_test {
namespace {

class DebugToolSingletonTest : public engine::HeadlessFixture {
protected:
    // Registers a console that is nothing but a root object with a canvas, the one component these
    // tests look at.
    static void RegisterConsole() {
        engine::Templates::Register(
            DebugToolSingleton::ConsoleTemplateGroup, DebugToolSingleton::ConsoleTemplateName,
            [](engine::GameObject& root) { root.AddComponent<engine::ui::Canvas>(); });
    }
};

TEST_F(DebugToolSingletonTest, ConsoleIsNeverSupported) {
    // This holds only while nobody has asked yet, so it must come before the first IsSupport call.
    // That call turns 0 into -1, and the next one gives the same answer.
    EXPECT_EQ(DebugToolSingleton::isSupport, 0);
    EXPECT_FALSE(DebugToolSingleton::IsSupport());
    EXPECT_EQ(DebugToolSingleton::isSupport, -1);
    EXPECT_FALSE(DebugToolSingleton::IsSupport());
}

TEST_F(DebugToolSingletonTest, TemplateSupportIsAskedOnceAndKept) {
    RegisterConsole();
    EXPECT_TRUE(DebugToolSingleton::IsSupportTemplate());
    // With the template gone a new search would find nothing, so a second yes can only be the kept
    // answer.
    engine::Templates::Clear();
    EXPECT_TRUE(DebugToolSingleton::IsSupportTemplate());
}

TEST_F(DebugToolSingletonTest, WithoutConsoleTemplateSupportIsNo) {
    EXPECT_FALSE(DebugToolSingleton::IsSupportTemplate());
    EXPECT_EQ(DebugToolSingleton::isSupportTemplate, -1);
}

TEST_F(DebugToolSingletonTest, ConsoleStartsHiddenAndToggles) {
    RegisterConsole();
    DebugToolSingleton& holder = DebugToolSingleton::Instance();
    // The template has to be registered before the instance is first asked for, as the holder's
    // canvas is expected to be there at once.
    engine::ui::Canvas* canvas = holder.DebugToolObj.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(holder.DebugisOn);
    EXPECT_FALSE(canvas->Enabled());
    holder.ToggleTool();
    EXPECT_TRUE(holder.DebugisOn);
    EXPECT_TRUE(canvas->Enabled());
    holder.ToggleTool();
    EXPECT_FALSE(holder.DebugisOn);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_TRUE(holder.GetGameObject().IsPersistent());
}

// No template is registered here: an object with the console's name and a canvas is enough for
// support. The address comparison shows that this canvas is taken over and no second one is made.
TEST_F(DebugToolSingletonTest, ConsoleAlreadyInTheSceneIsUsed) {
    engine::GameObject& console = engine::GameObject::Create(DebugToolSingleton::ConsoleObjectName);
    auto& canvas = console.AddComponent<engine::ui::Canvas>();
    EXPECT_TRUE(DebugToolSingleton::IsSupportTemplate());
    EXPECT_EQ(DebugToolSingleton::Instance().DebugToolObj.Get(), &canvas);
    DebugToolSingleton::Instance().ShowTool(true);
    EXPECT_TRUE(canvas.Enabled());
}

// With neither a template nor a scene object the canvas handle is empty. Showing and toggling must
// cope with that and still keep the flag right.
TEST_F(DebugToolSingletonTest, WithoutConsoleOnlyTheFlagChanges) {
    DebugToolSingleton& holder = DebugToolSingleton::Instance();
    EXPECT_FALSE(holder.DebugToolObj);
    holder.ShowTool(true);
    EXPECT_TRUE(holder.DebugisOn);
    holder.ToggleTool();
    EXPECT_FALSE(holder.DebugisOn);
}

TEST_F(DebugToolSingletonTest, PlaceElementsAreInertAndTheTitleShowsItsText) {
    ElementGetPlace::RegisterTemplate();
    ElementGetPlaceTitle::RegisterTemplate();
    auto* place = engine::Templates::InstantiateAs<ElementGetPlace>("ElementUI", "ElementGetPlace");
    auto* title = engine::Templates::InstantiateAs<ElementGetPlaceTitle>("ElementUI", "ElementGetPlaceTitle");
    ASSERT_NE(place, nullptr);
    ASSERT_NE(title, nullptr);
    // A frame runs between building the elements and looking at the button.
    StepFrame();
    ASSERT_TRUE(place->ButtonThis);
    // These three calls have no visible result to check. They pass if they do nothing harmful.
    place->ButtonThis->Press();
    place->SetBuildingMake();
    place->SetHuntPoint();
    title->SetTitle("Obtained at");
    EXPECT_EQ(title->TextTitle->GetText(), "Obtained at");
}

}  // namespace
}  // namespace assets_test

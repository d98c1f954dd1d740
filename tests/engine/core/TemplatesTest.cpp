/*
 * Checks that templates, registered as builder functions under a category and a name, produce
 * complete objects. Instantiate runs the builder on a new root, and the root's components wake
 * only when the builder has finished. It returns null if there is no template to use, so the tests
 * assert the pointer before reading through it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

// Counts the children it sees when it wakes up.
class ChildCounter : public Behaviour {
public:
    // Starts at -1 so that an Awake that never ran differs from one that saw no children.
    int childrenAtAwake = -1;
    std::string nameAtAwake;

protected:
    void Awake() override {
        childrenAtAwake = GetGameObject().ChildCount();
        nameAtAwake = Name();
    }
};

class TemplateClones : public HeadlessFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called explicitly,
        // before templates are registered.
        HeadlessFixture::SetUp();
        Templates::Register("Element", "Card", [](GameObject& root) {
            // Added before the two children exist. Seeing 2 in Awake therefore proves that waking
            // waits for the whole builder.
            root.AddComponent<ChildCounter>();
            GameObject::Create("Icon", &root);
            GameObject::Create("Label", &root);
            root.GetTransform().SetLocalPosition({1, 2, 3});
        });
        Templates::RegisterUI("Popup", "PopupUI_Message",
                              [](GameObject& root) { GameObject::CreateUI("PopupGroup", &root); });
    }
};

TEST_F(TemplateClones, CloneIsNamedAfterTheTemplateAndAwakesWithItsWholeTree) {
    ASSERT_TRUE(Templates::Has("Element", "Card"));
    GameObject* clone = Templates::Instantiate("Element", "Card");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "Card(Clone)");
    auto* counter = clone->GetComponent<ChildCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->childrenAtAwake, 2);
    EXPECT_EQ(counter->nameAtAwake, "Card(Clone)");
    EXPECT_TRUE(clone->ActiveInHierarchy());
    EXPECT_EQ(clone->GetTransform().LocalPosition(), Vector3(1, 2, 3));

    ChildCounter* typed = Templates::InstantiateAs<ChildCounter>("Element", "Card");
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, counter);
    // The popup's root has no ChildCounter, so the typed form has nothing to return and gives
    // null.
    EXPECT_EQ(Templates::InstantiateAs<ChildCounter>("Popup", "PopupUI_Message"), nullptr);
}

TEST_F(TemplateClones, CloneOfACloneRerunsTheBuilderAndAppendsCloneAgain) {
    GameObject& parent = GameObject::Create("List");
    GameObject* first = Templates::Instantiate("Element", "Card");
    // Cloning an object looks up the template it came from and runs that builder again, so there
    // are 2 children, not copies on top of new ones. The name is taken from the source object,
    // hence the doubled suffix.
    GameObject* second = Templates::Instantiate(*first, &parent);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Card(Clone)(Clone)");
    EXPECT_EQ(second->Parent(), &parent);
    EXPECT_EQ(second->ChildCount(), 2);
    // The clone keeps a record of the registered template, whose name has no suffix, so it can be
    // cloned in turn.
    ASSERT_TRUE(second->Template().has_value());
    EXPECT_EQ(second->Template()->name, "Card");
}

TEST_F(TemplateClones, UiTemplatesGetRectTransforms) {
    GameObject* popup = Templates::Instantiate("Popup", "PopupUI_Message");
    ASSERT_NE(popup, nullptr);
    // The builder adds only a child; the rect transform on the root comes from RegisterUI.
    EXPECT_NE(popup->GetRectTransform(), nullptr);
    EXPECT_NE(popup->FindChild("PopupGroup"), nullptr);
}

TEST_F(TemplateClones, UnknownTemplatesAndPlainObjectsGiveNullWithAWarning) {
    EXPECT_FALSE(Templates::Has("Element", "Missing"));
    EXPECT_EQ(Templates::Instantiate("Element", "Missing"), nullptr);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Element/Missing"));
    // Made directly, so it has no template to rebuild from, and the warning names the object
    // instead.
    GameObject& plain = GameObject::Create("Plain");
    EXPECT_EQ(Templates::Instantiate(plain), nullptr);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Plain"));
}

}  // namespace
}  // namespace engine

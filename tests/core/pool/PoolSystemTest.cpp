/*
 * Takes instances out of the pool, gives them back and checks which object comes out next and in
 * what state. A pool is keyed by bundle and object name; Get hands out an idle instance if there
 * is one and otherwise loads the template and clones it. Recover deactivates the instance and
 * parks it under an object named after the key. Identity of the returned pointer, the idle count
 * and the number of template loads together tell reuse from a new clone.
 */
#include <gtest/gtest.h>

#include "core/pool/PoolSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "tests/core/assets/AssetsFixture.h"

namespace pool_test {
namespace {

class FlyItem : public engine::Behaviour {};
class OtherCell : public engine::Behaviour {};

class PoolSystemTest : public assets_test::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // Two components on one template let a test give an instance back as one type and ask for
        // it as the other. "Bare" has neither, for the failing case.
        engine::Templates::Register("ElementUI", "ElementFlyItem", [](engine::GameObject& root) {
            root.AddComponent<FlyItem>();
            root.AddComponent<OtherCell>();
        });
        engine::Templates::Register("ElementUI", "Bare", [](engine::GameObject&) {});
        engine::SceneManager::RegisterScene("Next", [] {});
    }

    FlyItem* Take(TemplateCloneOption option = {}) {
        auto task = PoolSystem::Get<FlyItem>(eBundle::ElementUI, "ElementFlyItem", option);
        return Finished(task);
    }
    // Grows by one for each new clone and stays put when an idle instance is reused.
    int TemplateLoads() {
        return Assets().Loads(AssetType::Template, "Templates/UI/ElementUI/ElementFlyItem.template");
    }
};

TEST_F(PoolSystemTest, GivenBackInstanceComesOutAgainActiveWithScaleOneWithoutLoading) {
    engine::GameObject& list = engine::GameObject::Create("List");
    TemplateCloneOption option;
    option.Parent = &list.GetTransform();
    FlyItem* item = Take(option);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject().Name(), "ElementFlyItem(Clone)");
    // An odd scale left on the instance shows that Get resets it; without the reset, the next user
    // would inherit it.
    item->GetTransform().SetLocalScale({3, 3, 3});

    PoolSystem::Recover(eBundle::ElementUI, *item);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_ElementFlyItem"), 1u);

    option.Position = {4, 5, 0};
    FlyItem* again = Take(option);
    EXPECT_EQ(again, item);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    EXPECT_EQ(again->GetGameObject().Parent(), &list);
    EXPECT_EQ(again->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(again->GetTransform().LocalPosition(), (engine::Vector3{4, 5, 0}));
    EXPECT_EQ(TemplateLoads(), 1);
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_ElementFlyItem"), 0u);
}

TEST_F(PoolSystemTest, IdleInstancesComeOutFirstInFirstOut) {
    FlyItem* a = Take();
    FlyItem* b = Take();
    FlyItem* c = Take();
    PoolSystem::Recover(eBundle::ElementUI, *b);
    PoolSystem::Recover(eBundle::ElementUI, *a);
    PoolSystem::Recover(eBundle::ElementUI, *c);
    EXPECT_EQ(Take(), b);
    EXPECT_EQ(Take(), a);
    EXPECT_EQ(Take(), c);
    EXPECT_NE(Take(), c);  // empty again: a new clone
    // Three clones at the start and one at the end; the three reuses in between load nothing.
    EXPECT_EQ(TemplateLoads(), 4);
}

// The suffix goes wherever it stands in the name, so "Touch(Clone)Effect" becomes "TouchEffect".
// The bundle is put in front even if the name already begins with it.
TEST_F(PoolSystemTest, KeysDropEveryCloneSuffix) {
    struct Case {
        eBundle bundle;
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {eBundle::ElementUI, "ElementFlyItem(Clone)", "ElementUI_ElementFlyItem"},
        {eBundle::ElementUI, "X(Clone)(Clone)", "ElementUI_X"},
        {eBundle::MapObject, "MapObject_Area", "MapObject_MapObject_Area"},
        {eBundle::Particle, "Touch(Clone)Effect", "Particle_TouchEffect"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolSystem::Key(c.bundle, c.name), c.key);

    FlyItem* item = Take();
    // A renamed instance still finds its pool, since both names reduce to the same key.
    item->GetGameObject().SetName("ElementFlyItem(Clone)(Clone)");
    PoolSystem::Recover(eBundle::ElementUI, *item);
    EXPECT_EQ(Take(), item);
}

// The parking object hangs below a persistent group, which is what carries idle instances through
// a scene load. An instance taken out must leave that group, or it would outlive the scene it is
// used in.
TEST_F(PoolSystemTest, PoolsParkUnderPoolGroupAcrossSceneLoadsAndComeBackToTheActiveScene) {
    FlyItem* item = Take();
    PoolSystem::Recover(eBundle::ElementUI, *item);
    engine::GameObject* parking = item->GetGameObject().Parent();
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->Name(), "ElementUI_ElementFlyItem");
    ASSERT_NE(parking->Parent(), nullptr);
    EXPECT_EQ(parking->Parent()->Name(), "PoolGroup");
    EXPECT_TRUE(parking->Parent()->IsPersistent());

    engine::SceneManager::LoadScene("Next");
    // The load is carried out during the next frame, not inside LoadScene.
    StepFrame();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
    FlyItem* again = Take();
    ASSERT_EQ(again, item);
    EXPECT_EQ(again->GetGameObject().Parent(), nullptr);
    EXPECT_FALSE(again->GetGameObject().IsPersistent());
    EXPECT_EQ(PoolSystem::Instance().PoolDatas.size(), 1u);
}

// The pool goes by the component that was given back, not by what the object carries: this one
// does have a FlyItem, yet asking for it fails.
TEST_F(PoolSystemTest, IdleInstanceOfAnotherComponentTypeFailsAndStaysIdle) {
    FlyItem* item = Take();
    PoolSystem::Recover(eBundle::ElementUI,
                        static_cast<engine::Component&>(*item->GetComponent<OtherCell>()));
    auto wrong = PoolSystem::Get<FlyItem>(eBundle::ElementUI, "ElementFlyItem", {});
    ASSERT_TRUE(wrong.IsCompleted());
    EXPECT_TRUE(wrong.IsFaulted());
    // A failed Get neither uses up the idle instance nor replaces it with a clone.
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_ElementFlyItem"), 1u);
    auto right = PoolSystem::Get<OtherCell>(eBundle::ElementUI, "ElementFlyItem", {});
    EXPECT_EQ(Finished(right), item->GetComponent<OtherCell>());
}

// Both tasks are already faulted when Get returns, with no frame stepped, and nothing is left idle
// under either key.
TEST_F(PoolSystemTest, TemplateThatCannotLoadOrLacksTheComponentFails) {
    auto missing = PoolSystem::Get<FlyItem>(eBundle::ElementUI, "NoSuchTemplate", {});
    auto bare = PoolSystem::Get<FlyItem>(eBundle::ElementUI, "Bare", {});
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_TRUE(bare.IsFaulted());
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_NoSuchTemplate"), 0u);
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_Bare"), 0u);
}

// Were the instance queued twice, two later takers would share one object; the last check sees
// that the second Take gets a different one.
TEST_F(PoolSystemTest, SecondGiveBackOfAnIdleInstanceIsIgnored) {
    FlyItem* item = Take();
    PoolSystem::Recover(eBundle::ElementUI, *item);
    PoolSystem::Recover(eBundle::ElementUI, *item);
    EXPECT_EQ(PoolSystem::IdleCount("ElementUI_ElementFlyItem"), 1u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "already idle"));
    EXPECT_EQ(Take(), item);
    EXPECT_NE(Take(), item);
}

// Recover needs no earlier Get: the key comes from the bundle passed in and the object's own name.
TEST_F(PoolSystemTest, InstanceThatNeverCameFromThePoolParksUnderItsName) {
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    auto& component = stranger.AddComponent<FlyItem>();
    PoolSystem::Recover(eBundle::MapObject, component);
    EXPECT_EQ(PoolSystem::IdleCount("MapObject_Stranger"), 1u);
    ASSERT_NE(stranger.Parent(), nullptr);
    EXPECT_EQ(stranger.Parent()->Name(), "MapObject_Stranger");
}

TEST_F(PoolSystemTest, IdleInstanceDestroyedFromOutsideIsSkipped) {
    FlyItem* a = Take();
    FlyItem* b = Take();
    PoolSystem::Recover(eBundle::ElementUI, *a);
    PoolSystem::Recover(eBundle::ElementUI, *b);
    // Instance a is first in the queue, so Take has to pass over the dead entry to reach b.
    engine::ObjectDestroyer::DestroyImmediate(a->GetGameObject());
    EXPECT_EQ(Take(), b);
}

}  // namespace
}  // namespace pool_test

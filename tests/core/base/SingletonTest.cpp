/*
 * Exercises the singleton bases through small probe types whose static counters outlive the
 * instances they count. A test reaches an instance through Instance(), which makes one when none
 * is found, and looks through ExistingInstance() or HasInstance() when it must not make one. That
 * order matters: absence is checked before the next Instance() call, which would hide it. The
 * fixture supplies a headless engine and two empty scenes, and loading a scene is followed by one
 * stepped frame before anything is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/PersistentSingleton.h"
#include "core/base/Singleton.h"
#include "core/base/SingletonMono.h"
#include "core/base/TemplateSingleton.h"
#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

class CountingStation : public Singleton<CountingStation> {
public:
    CountingStation() { ++constructed; }
    static inline int constructed = 0;
    int value = 0;
};

}  // namespace

namespace singleton_test {
// Sits in a named namespace because a test compares the created object's name with the qualified
// type name, so moving the class changes that expected text.
class MonoService : public SingletonMono<MonoService> {
public:
    int tag = 0;
};
}  // namespace singleton_test

namespace {
using singleton_test::MonoService;

class KeptService : public PersistentSingleton<KeptService> {
public:
    void Initialize() override { ++initializeCalls; }
    static inline int initializeCalls = 0;
};

class ClonedService : public TemplateSingleton<ClonedService> {
public:
    void Initialize() override { ++initializeCalls; }
    static inline int initializeCalls = 0;
    int configured = 0;
};

class SingletonTest : public engine::HeadlessFixture {
protected:
    // The two initialize counters are static and would carry over from an earlier test in the same
    // process, so they start from zero here. The scenes get empty builders, which add no objects
    // of their own.
    void SetUp() override {
        HeadlessFixture::SetUp();
        KeptService::initializeCalls = 0;
        ClonedService::initializeCalls = 0;
        engine::SceneManager::RegisterScene("First", [] {});
        engine::SceneManager::RegisterScene("Second", [] {});
    }
    void LoadScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        StepFrame();
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndForgottenByTheResetHooks) {
    // This counter is not cleared in SetUp. A count of 1 below also requires that no instance is
    // left from before, since a surviving one would leave it at 0.
    CountingStation::constructed = 0;
    CountingStation::Instance().value = 7;
    EXPECT_EQ(&CountingStation::Instance(), &CountingStation::Instance());
    EXPECT_EQ(CountingStation::constructed, 1);

    // HasInstance() is asked before Instance() builds the second object. The value 7 went with the
    // first one, so the new one reads 0 and the count rises to 2.
    engine::FrameHooks::RunResetHooks();
    EXPECT_FALSE(CountingStation::HasInstance());
    EXPECT_EQ(CountingStation::Instance().value, 0);
    EXPECT_EQ(CountingStation::constructed, 2);
}

TEST_F(SingletonTest, MonoReturnsTheFirstFoundOfTwoAndCreatesNothing) {
    auto& first = engine::GameObject::Create("A");
    first.AddComponent<MonoService>().tag = 1;
    engine::GameObject::Create("B").AddComponent<MonoService>().tag = 2;
    // Counted after both objects exist, so an object added by Instance() would show up as a
    // difference.
    const int roots = engine::SceneManager::ActiveScene().RootCount();

    EXPECT_EQ(MonoService::Instance().tag, 1);
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), roots);
}

TEST_F(SingletonTest, MonoCreatesAnObjectNamedAfterTheTypeAndIsAbsentAfterItsSceneGoes) {
    MonoService& created = MonoService::Instance();
    EXPECT_EQ(created.GetGameObject().Name(), "singleton_test::MonoService");
    EXPECT_FALSE(created.GetGameObject().IsPersistent());

    LoadScene("First");
    EXPECT_EQ(MonoService::ExistingInstance(), nullptr);
    MonoService& again = MonoService::Instance();
    EXPECT_FALSE(again.Destroyed());
}

TEST_F(SingletonTest, PersistentInstanceSurvivesLoadsAndALaterDuplicateDestroysItself) {
    KeptService& kept = KeptService::Instance();
    // Here the object name has no namespace part, unlike the one made for MonoService.
    EXPECT_EQ(kept.GetGameObject().Name(), "KeptService");
    EXPECT_TRUE(kept.GetGameObject().IsPersistent());
    EXPECT_EQ(KeptService::initializeCalls, 1);

    LoadScene("Second");
    auto& duplicateObject = engine::GameObject::Create("Duplicate");
    // The reference duplicateObject must not be used once the object is gone, so this handle is
    // what the test asks afterwards; it turns false on destruction.
    engine::ObjRef<engine::GameObject> duplicate(duplicateObject);
    duplicateObject.AddComponent<KeptService>();
    // Gives the duplicate a frame in which to go. The count staying at 1 shows that its
    // Initialize() did not run.
    StepFrame();

    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&KeptService::Instance(), &kept);
    EXPECT_EQ(KeptService::initializeCalls, 1);
}

TEST_F(SingletonTest, PersistentInstanceReadsAbsentAfterItsObjectIsDestroyed) {
    KeptService& kept = KeptService::Instance();
    // Takes effect without a stepped frame: the next line already reads null. The following
    // Instance() makes a new object and initializes it, which brings the count to 2.
    engine::DestroyImmediate(kept.GetGameObject());
    EXPECT_EQ(KeptService::ExistingInstance(), nullptr);

    KeptService& next = KeptService::Instance();
    EXPECT_FALSE(next.Destroyed());
    EXPECT_EQ(KeptService::initializeCalls, 2);
}

TEST_F(SingletonTest, TemplateSingletonClonesTheCommonTemplate) {
    // Must be registered before the first Instance() call, which looks for it. The value 5 and the
    // child object tell a clone from a bare object, which would have 0 and no child.
    engine::Templates::Register("Com", "ClonedService", [](engine::GameObject& root) {
        root.AddComponent<ClonedService>().configured = 5;
        engine::GameObject::Create("Child", &root);
    });

    ClonedService& service = ClonedService::Instance();
    EXPECT_EQ(service.configured, 5);
    EXPECT_EQ(service.GetGameObject().Name(), "ClonedService(Clone)");
    EXPECT_EQ(service.GetGameObject().ChildCount(), 1);
    EXPECT_TRUE(service.GetGameObject().IsPersistent());
    EXPECT_EQ(ClonedService::initializeCalls, 1);
    EXPECT_FALSE(Log().Contains("無效的初始化路徑"));
}

TEST_F(SingletonTest, TemplateSingletonWithoutTemplateWarnsAndMakesABareObject) {
    ClonedService& service = ClonedService::Instance();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "無效的初始化路徑"));
    EXPECT_EQ(service.configured, 0);
    EXPECT_EQ(service.GetGameObject().ChildCount(), 0);
    EXPECT_TRUE(service.GetGameObject().IsPersistent());
    EXPECT_EQ(ClonedService::initializeCalls, 1);
}

TEST_F(SingletonTest, FixtureResetLeavesNoComponentInstanceBehind) {
    // The returned references are dropped, as the calls serve to bring the instances into being.
    // Objects are destroyed first and the hooks run second; the checks cover the result of both
    // steps together.
    KeptService::Instance();
    ClonedService::Instance();
    MonoService::Instance();
    engine::SceneManager::DestroyAllObjects();
    engine::FrameHooks::RunResetHooks();
    EXPECT_EQ(KeptService::ExistingInstance(), nullptr);
    EXPECT_EQ(ClonedService::ExistingInstance(), nullptr);
    EXPECT_EQ(MonoService::ExistingInstance(), nullptr);
}

}  // namespace

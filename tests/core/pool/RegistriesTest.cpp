/*
 * Checks two static lists, one of routines and one of objects kept across scene loads. Adding a
 * routine only lists it, and removing it leaves it running, whereas RemoveAllRoutines stops what
 * it lists. Adding an object also makes it persistent, and taking it off the list does not undo
 * that.
 */
#include <gtest/gtest.h>

#include "core/pool/DontDestroyManager.h"
#include "core/pool/RoutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/testing/HeadlessFixture.h"

namespace pool_test {
namespace {

using RegistriesTest = engine::HeadlessFixture;

// The loop has no end of its own, so a handle that no longer runs was stopped by someone. The
// routine holds a reference to the caller's counter, so each test stops what it started before
// that counter goes out of scope.
engine::RoutineHandle StartWaitingRoutine(int& steps) {
    return engine::Routines::Start({}, [&steps]() -> engine::Task<void> {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    });
}

TEST_F(RegistriesTest, RoutineIsListedOnceAndRemovingItNeverStopsIt) {
    int steps = 0;
    engine::RoutineHandle handle = StartWaitingRoutine(steps);
    engine::RoutineHandle other = StartWaitingRoutine(steps);
    RoutineManager::AddRoutine(handle);
    RoutineManager::AddRoutine(handle);
    RoutineManager::AddRoutine(other);
    EXPECT_EQ(RoutineManager::Routines(), (std::vector<engine::RoutineHandle>{handle, other}));

    // A handle that was never listed leaves the list as it is.
    RoutineManager::RemoveRoutine(engine::RoutineHandle(987654));
    RoutineManager::RemoveRoutine(handle);
    EXPECT_EQ(RoutineManager::Routines(), (std::vector<engine::RoutineHandle>{other}));
    StepFrame();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    handle.Stop();
    other.Stop();
}

TEST_F(RegistriesTest, RemoveAllStopsEveryListedRoutineAndEmptiesTheList) {
    int steps = 0;
    engine::RoutineHandle listed = StartWaitingRoutine(steps);
    engine::RoutineHandle unlisted = StartWaitingRoutine(steps);
    // An empty handle has no routine behind it; RemoveAllRoutines must cope with it having been
    // added.
    RoutineManager::AddRoutine(engine::RoutineHandle());
    RoutineManager::AddRoutine(listed);
    RoutineManager::RemoveAllRoutines();
    EXPECT_TRUE(RoutineManager::Routines().empty());
    EXPECT_FALSE(listed.IsRunning());
    EXPECT_TRUE(unlisted.IsRunning());
    unlisted.Stop();
}

TEST_F(RegistriesTest, KeptObjectIsListedOnceSurvivesLoadsAndStaysKeptAfterRemoval) {
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::GameObject& root = engine::GameObject::Create("UIRoot");
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    // A plain reference would dangle once the load destroys the object; this one turns false
    // instead, so it can still be tested afterwards.
    engine::ObjRef<engine::GameObject> plainRef = plain;
    DontDestroyManager::AddToDontDestroyList(root);
    DontDestroyManager::AddToDontDestroyList(root);
    EXPECT_EQ(DontDestroyManager::DontDestroyList(), (std::vector<engine::GameObject*>{&root}));
    EXPECT_TRUE(root.IsPersistent());

    DontDestroyManager::RemoveFromDontDestroyList(plain);  // not listed: nothing happens
    DontDestroyManager::RemoveFromDontDestroyList(root);
    EXPECT_TRUE(DontDestroyManager::DontDestroyList().empty());
    EXPECT_TRUE(root.IsPersistent());

    engine::ObjRef<engine::GameObject> rootRef = root;
    engine::SceneManager::LoadScene("Next");
    StepFrame();
    EXPECT_TRUE(rootRef);
    EXPECT_FALSE(plainRef);
}

}  // namespace
}  // namespace pool_test

/*
 * Checks scene loading, persistence across loads and the searches for objects and components.
 * LoadScene only requests a change; StepFrame carries it out at the end of the frame, when objects
 * that are not persistent are destroyed and the registered builder's objects take their place.
 * Persistent objects live in an area of their own, which the searches visit after the loaded
 * scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Recorder;

// Carries a number so that a search result can be matched to the object it was added to.
class SceneMarker : public Behaviour {
public:
    explicit SceneMarker(int id) : id(id) {}
    int id;
};

class Scenes : public HeadlessFixture {
protected:
    std::vector<std::string> calls;
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsOnlyPersistentObjects) {
    // Registration stores the builder under a name; its objects make up the scene once a load of
    // that name takes effect.
    SceneManager::RegisterScene("Lobby",
                                [] { GameObject::Create("LobbyRoot").AddComponent<SceneMarker>(2); });
    std::vector<std::string> loaded;
    SceneManager::SceneLoaded().Connect([&](const std::string& name) { loaded.push_back(name); });

    GameObject& kept = GameObject::Create("Kept");
    GameObject& keptChild = GameObject::Create("KeptChild", &kept);
    SceneManager::DontDestroyOnLoad(kept);
    GameObject& dropped = GameObject::Create("Dropped");
    dropped.AddComponent<Recorder>(calls, "dropped");
    // The load destroys Dropped, so afterwards its fate can be asked only through a handle, not
    // through the reference.
    ObjRef<GameObject> keptRef = kept, keptChildRef = keptChild, droppedRef = dropped;

    // True means the request was accepted. The scene name and the old objects stay as they are
    // until the step below.
    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_TRUE(droppedRef);
    StepFrame();

    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_THAT(loaded, ElementsAre("Lobby"));
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    EXPECT_TRUE(kept.IsPersistent());
    EXPECT_TRUE(keptChild.IsPersistent());
    EXPECT_FALSE(droppedRef);
    // Dropped has its full first frame, from Start to LateUpdate, before the change disables and
    // destroys it.
    EXPECT_THAT(calls, ElementsAre("dropped.Awake", "dropped.OnEnable", "dropped.Start", "dropped.Update",
                                   "dropped.LateUpdate", "dropped.OnDisable", "dropped.OnDestroy"));
    ASSERT_NE(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(FindFirstObjectByType<SceneMarker>()->id, 2);
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndKeepsTheCurrentScene) {
    SceneManager::RegisterScene("Title", [] { GameObject::Create("TitleRoot"); });
    // Makes Title the current scene first, so that the failed load has something to leave in
    // place.
    SceneManager::LoadScene("Title");
    StepFrame();
    // Refused at once with false and nothing left pending, so the following step changes nothing.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    StepFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Title");
    EXPECT_NE(GameObject::Find("TitleRoot"), nullptr);
    EXPECT_TRUE(Log().Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(Scenes, DontDestroyOnLoadRefusesChildren) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    // Persistence is granted to root objects; a child is left as it was and a warning is logged.
    SceneManager::DontDestroyOnLoad(child);
    EXPECT_FALSE(child.IsPersistent());
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "root"));
}

TEST_F(Scenes, UnparentedChildOfAPersistentObjectStaysPersistentUntilMovedBack) {
    GameObject& pool = GameObject::Create("PoolGroup");
    SceneManager::DontDestroyOnLoad(pool);
    GameObject& parked = GameObject::Create("Parked", &pool);
    // Becomes a root in the persistent area it was already in, not in the active scene. Leaving
    // that area takes the explicit move below.
    parked.SetParent(nullptr);
    EXPECT_TRUE(parked.IsPersistent());
    SceneManager::MoveToActiveScene(parked);
    EXPECT_FALSE(parked.IsPersistent());
    // The moved object is appended, so it is the last root of the active scene.
    EXPECT_EQ(&SceneManager::ActiveScene().Root(SceneManager::ActiveScene().RootCount() - 1), &parked);
}

TEST_F(Scenes, FindSkipsInactiveAndDoomedObjectsButSeesPersistentOnesAndDisabledComponents) {
    GameObject& hidden = GameObject::Create("A");
    hidden.AddComponent<SceneMarker>(1);
    hidden.SetActive(false);
    GameObject& hiddenParent = GameObject::Create("HiddenParent");
    GameObject::Create("B", &hiddenParent).AddComponent<SceneMarker>(2);
    hiddenParent.SetActive(false);
    GameObject& doomed = GameObject::Create("C");
    doomed.AddComponent<SceneMarker>(3);
    // No frame is stepped in this test, so C still exists during the searches and is passed over
    // just because its destruction was requested.
    Destroy(doomed);
    GameObject& persistent = GameObject::Create("D");
    // Disabling a component does not hide it from the search; what counts is whether its object is
    // active.
    persistent.AddComponent<SceneMarker>(4).SetEnabled(false);
    SceneManager::DontDestroyOnLoad(persistent);
    GameObject::Create("E").AddComponent<SceneMarker>(5);

    ASSERT_NE(FindFirstObjectByType<SceneMarker>(), nullptr);
    EXPECT_EQ(FindFirstObjectByType<SceneMarker>()->id, 5);  // the loaded scene comes first
    std::vector<int> ids;
    // Gives 5 before 4 although D was made before E, because D sits in the persistent area.
    for (SceneMarker* m : FindObjectsByType<SceneMarker>())
        ids.push_back(m->id);
    EXPECT_THAT(ids, ElementsAre(5, 4));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_NE(GameObject::Find("D"), nullptr);
}

}  // namespace
}  // namespace engine

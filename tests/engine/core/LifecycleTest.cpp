/*
 * Checks which lifecycle calls the engine makes on behaviours and in what order. Recorder
 * components append their calls to a list owned by the fixture; a test builds objects, often
 * clears the list to drop the setup calls, steps a frame and compares the exact sequence. A few
 * small behaviours create, destroy or disable things from inside their own constructor or
 * callbacks, to check that the engine copes with changes in the middle of its work. ObjRef handles
 * tell whether an object still exists once a plain reference to it may no longer be used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Recorder;

class Lifecycle : public HeadlessFixture {
protected:
    // Recorders hold a reference to this list, so it has to outlive any recorder that can still be
    // called.
    std::vector<std::string> calls;
};

// A singleton shaped like the game's persistent ones: Instance creates the object, and the component's
// wake-up records it, so Instance must see it recorded when AddComponent returns.
class Service : public Behaviour {
public:
    // Works only because Awake runs inside AddComponent: by the time that call returns, Awake has
    // filled instance_, and Get has something to return.
    static Service* Instance() {
        if (!instance_) {
            GameObject::Create("Service").AddComponent<Service>();
        }
        return instance_.Get();
    }
    // Static, so it carries over from one test to the next. As an ObjRef it reads as empty once
    // its object is destroyed, and Instance then makes a new one.
    static inline ObjRef<Service> instance_;
    static inline int initializeCount = 0;

protected:
    void Awake() override {
        // The first instance wins. A later one asks for its whole object to be destroyed and
        // returns early, so it neither replaces instance_ nor adds to initializeCount.
        if (instance_ && instance_.Get() != this) {
            Destroy(GetGameObject());
            return;
        }
        instance_ = this;
        ++initializeCount;
    }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentStartAndUpdateOnTheFirstFrame) {
    GameObject& object = GameObject::Create("Thing");
    object.AddComponent<Recorder>(calls, "r");
    EXPECT_THAT(calls, ElementsAre("r.Awake", "r.OnEnable"));

    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("r.Update", "r.LateUpdate"));
}

TEST_F(Lifecycle, SingletonInstanceHasRunAwakeBeforeItReturnsAndDuplicatesDestroyThemselves) {
    // Both statics outlive a test, so they are put back to a known state before anything is
    // counted.
    Service::instance_.Reset();
    Service::initializeCount = 0;
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Service::Instance(), first);

    GameObject& duplicate = GameObject::Create("Duplicate");
    duplicate.AddComponent<Service>();
    // The duplicate's Awake has already asked for its destruction, but that waits for the end of
    // the frame, so the object can still be referenced here.
    ObjRef<GameObject> duplicateRef = duplicate;
    StepFrame();
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::initializeCount, 1);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    GameObject& parent = GameObject::Create("Parent");
    // Deactivated before the child exists, so the child is inactive through its parent from the
    // start and AddComponent runs none of its callbacks.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", &parent);
    child.AddComponent<Recorder>(calls, "c");
    EXPECT_THAT(calls, IsEmpty());
    StepFrame();
    EXPECT_THAT(calls, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("c.Awake", "c.OnEnable"));
    calls.clear();
    // Awake belongs to the first activation alone; switching off and on again gives just the
    // OnDisable and OnEnable pair.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButNeitherStartsNorUpdatesUntilEnabled) {
    GameObject& object = GameObject::Create("Thing");
    auto& recorder = object.AddComponent<Recorder>(calls, "r");
    // The component was enabled while AddComponent ran, so it has had OnEnable and now gets
    // OnDisable. Its Start stays owed until a frame finds it enabled.
    recorder.SetEnabled(false);
    StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));
    EXPECT_EQ(recorder.updates, 0);

    calls.clear();
    recorder.SetEnabled(true);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

// Starts disabled, as a component configured in its constructor would.
class StartsDisabled : public Recorder {
public:
    // Runs before the component is attached to an object, so the flag is already off when the
    // engine wakes it: Awake comes, but neither OnEnable nor OnDisable.
    StartsDisabled(std::vector<std::string>& calls) : Recorder(calls, "d") { SetEnabled(false); }
};

TEST_F(Lifecycle, BehaviourDisabledInItsConstructorAwakesInsideAddComponentWithoutEnabling) {
    GameObject::Create("Thing").AddComponent<StartsDisabled>(calls);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("d.Awake"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysChildrenToo) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>(calls, "p");
    GameObject& child = GameObject::Create("Child", &parent);
    child.AddComponent<Recorder>(calls, "c");
    // Taken while both objects are alive. After the frame the parent and child references dangle,
    // so the checks go through these handles.
    ObjRef<GameObject> parentRef = parent;
    ObjRef<Recorder> childRecorder = child.GetComponent<Recorder>();
    StepFrame();
    calls.clear();

    // Only marks the object. It still gets this frame's Update and LateUpdate; then the whole tree
    // is disabled, parent first, before OnDestroy is sent to any of it.
    Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.DestroyRequested());
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                   "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(childRecorder.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject& object = GameObject::Create("Thing");
    auto& recorder = object.AddComponent<Recorder>(calls, "r");
    ObjRef<Recorder> ref = recorder;
    StepFrame();
    calls.clear();
    // Names the component, not its object, so object stays valid and can be queried after the
    // step.
    Destroy(recorder);
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.ComponentCount(), 1);  // the transform
}

class Listener : public Behaviour {
public:
    // The callback captures this and writes to seen by reference. It may not run once the
    // component is gone, which connection_ ensures by disconnecting when it is destroyed with the
    // component.
    Listener(Event<int>& event, std::vector<int>& seen)
        : connection_(event.Connect([this, &seen](int v) { seen.push_back(v + offset_); })) {}

private:
    ScopedConnection connection_;
    int offset_ = 100;
};

TEST_F(Lifecycle, ScopedConnectionOfADestroyedComponentNeverCallsBack) {
    Event<int> event;
    std::vector<int> seen;
    GameObject& object = GameObject::Create("Listener");
    object.AddComponent<Listener>(event, seen);
    // Reaches the listener, which stores 1 + 100 = 101. The second Invoke would add 102 if the
    // connection were still alive.
    event.Invoke(1);
    Destroy(object);
    StepFrame();
    event.Invoke(2);
    EXPECT_THAT(seen, ElementsAre(101));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// Creates a sibling and destroys another object from Update, as game code does.
class Spawner : public Behaviour {
public:
    Spawner(std::vector<std::string>& calls, GameObject* victim) : calls_(calls), victim_(victim) {}

protected:
    // Does its work once: spawned_ is set first, and later frames return at the top. Both the
    // creation and the immediate destruction happen while the engine is still going through its
    // Update pass.
    void Update() override {
        if (spawned_)
            return;
        spawned_ = true;
        GameObject::Create("Spawned").AddComponent<Recorder>(calls_, "new");
        if (GameObject* victim = victim_.Get())
            DestroyImmediate(*victim);
    }

private:
    std::vector<std::string>& calls_;
    // A handle instead of a pointer, so a victim destroyed earlier by something else reads as null
    // and is skipped.
    ObjRef<GameObject> victim_;
    bool spawned_ = false;
};

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrameAndImmediateDestroyMidPassIsSafe) {
    GameObject& victim = GameObject::Create("Victim");
    GameObject& spawner = GameObject::Create("Spawner");
    // Added before the victim's recorder although the victim object was created first. Updates
    // follow the order of adding, so the spawner runs first and the victim, already started, is
    // destroyed before its own Update. The new object wakes at once but has its Start in the next
    // frame.
    spawner.AddComponent<Spawner>(calls, &victim);
    victim.AddComponent<Recorder>(calls, "victim");
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("victim.Awake", "victim.OnEnable", "victim.Start", "new.Awake",
                                   "new.OnEnable", "victim.OnDisable", "victim.OnDestroy"));
    calls.clear();
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("new.Start", "new.Update", "new.LateUpdate"));
}

class SelfDestructOnEnable : public Behaviour {
protected:
    // Takes its own object out of the parent's children while the parent is still activating them.
    void OnEnable() override { DestroyImmediate(GetGameObject()); }
};

TEST_F(Lifecycle, ActivationReachesEverySiblingWhenOneDestroysItselfOnEnable) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    // The parent is inactive, so OnEnable does not fire yet. SetActive(true) below triggers it,
    // and a walk by index over the shrinking child list would then step over Second.
    GameObject::Create("First", &parent).AddComponent<SelfDestructOnEnable>();
    GameObject::Create("Second", &parent).AddComponent<Recorder>(calls, "second");
    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("second.Awake", "second.OnEnable"));
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(Lifecycle, ShutdownSendsQuitThenDestroysEverythingIncludingPersistentObjects) {
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponent<Recorder>(calls, "kept");
    SceneManager::DontDestroyOnLoad(kept);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Recorder>(calls, "hidden");
    hidden.SetActive(false);
    StepFrame();
    calls.clear();
    // Hidden is inactive, so it gets no Quit, and no OnDisable since it had that earlier. It is
    // destroyed before Kept although it was made later: scene objects go first, persistent ones
    // last.
    GetEngine().Shutdown();
    EXPECT_THAT(calls, ElementsAre("kept.Quit", "hidden.OnDestroy", "kept.OnDisable", "kept.OnDestroy"));
    EXPECT_EQ(SceneManager::PersistentArea().RootCount(), 0);
}

TEST_F(Lifecycle, PauseAndFocusReachBehavioursOfActiveObjectsInTheNextFrame) {
    GameObject& object = GameObject::Create("Thing");
    object.AddComponent<Recorder>(calls, "on");
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Recorder>(calls, "off");
    off.SetActive(false);
    StepFrame();
    calls.clear();
    // Pause and focus are held until the next frame, which delivers them in the order sent and
    // ahead of Update.
    Backend().SendPause(true);
    Backend().SendFocus(false);
    EXPECT_THAT(calls, IsEmpty());
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("on.Pause(true)", "on.Focus(false)", "on.Update", "on.LateUpdate"));
}

}  // namespace
}  // namespace engine

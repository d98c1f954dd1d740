/*
 * Checks when trigger colliders report enter, stay and exit to the objects on both sides of an
 * overlap. The fixture places a trigger zone at the origin and a small circle out of its reach;
 * tests move the circle or change the zone, step frames, and read the log that the handlers write.
 * Positions and settings take effect on events only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/CircleCollider2D.h"
#include "engine/events/ITriggerHandler.h"
#include "engine/events/SphereCollider.h"
#include "engine/events/TriggerSystem.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

class TriggerLog : public Behaviour, public ITriggerHandler {
public:
    // Writes into a vector owned elsewhere, so several handlers can share one log. Each line names
    // the receiver first and the other collider second.
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { log_.push_back(Name() + " enter " + other.Name()); }
    void OnTriggerStay(Collider& other) override { log_.push_back(Name() + " stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { log_.push_back(Name() + " exit " + other.Name()); }

private:
    std::vector<std::string>& log_;
};

// Frames of 0.02 s: exactly one fixed step each.
class TriggerTest : public HeadlessFixture {
protected:
    TriggerTest() : HeadlessFixture(0.02) {}

    void SetUp() override {
        HeadlessFixture::SetUp();
        GameObject& zone = GameObject::Create("Zone");
        zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
        // The zone covers -1 to 1 on both axes. The circle starts at x = 5 with radius 0.25, so
        // its nearest point is 4.75 and the two begin apart.
        zone.GetComponent<BoxCollider2D>()->SetSize({2, 2});
        GameObject& note = GameObject::Create("Note");
        note.GetTransform().SetPosition({5, 0, 0});
        note.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        note.AddComponent<TriggerLog>(log);
        // The locals hide the members of the same name, hence the explicit this.
        this->note = &note;
        this->zone = &zone;
    }
    void MoveNote(float x) { note->GetTransform().SetPosition({x, 0, 0}); }

    GameObject* note = nullptr;
    GameObject* zone = nullptr;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, EnterStayExitOncePerFixedStep) {
    StepFrame();
    EXPECT_TRUE(log.empty());
    MoveNote(0.5f);
    StepFrame();
    EXPECT_EQ(log, std::vector<std::string>{"Note enter Zone"});
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Note enter Zone", "Note stay Zone", "Note stay Zone"}));
    log.clear();
    MoveNote(5);
    // The first step reports the exit; the second shows that it is not repeated.
    StepFrames(2);
    EXPECT_EQ(log, std::vector<std::string>{"Note exit Zone"});
}

TEST_F(TriggerTest, BothSidesHearAndTwoSolidCollidersDoNot) {
    std::vector<std::string> zoneLog;
    zone->AddComponent<TriggerLog>(zoneLog);
    MoveNote(0);
    StepFrame();
    EXPECT_EQ(zoneLog, std::vector<std::string>{"Zone enter Note"});
    // The circle was never a trigger, so clearing the flag on the zone leaves two solid colliders.
    // They still overlap in space, but the pair ends with an exit and is no longer counted.
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    StepFrame();
    EXPECT_EQ(zoneLog.back(), "Zone exit Note");
    EXPECT_EQ(TriggerSystem::OverlapCount(), 0);
}

TEST_F(TriggerTest, DisablingOrDestroyingTheTriggerRaisesExit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(GameObject& zone);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& z) { z.SetActive(false); }},
        {"collider disabled", [](GameObject& z) { z.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"destroyed", [](GameObject& z) { Destroy(z); }},
    };
    for (const Case& c : cases) {
        log.clear();
        MoveNote(0);
        StepFrame();
        ASSERT_EQ(log, std::vector<std::string>{"Note enter Zone"}) << c.name;
        // Tells after the step whether the case destroyed the zone: the reference then tests
        // false, while the raw pointer would still look valid.
        ObjRef<GameObject> zoneRef(*zone);
        c.end(*zone);
        StepFrame();
        EXPECT_EQ(log.back(), "Note exit Zone") << c.name;
        size_t size = log.size();
        StepFrame();
        EXPECT_EQ(log.size(), size) << c.name;  // no events after the exit
        if (!zoneRef) {
            // The member has to point to a new zone after a destroy, since the code below and
            // MoveNote's overlap in a further case rely on it.
            zone = &GameObject::Create("Zone");
            zone->AddComponent<BoxCollider2D>().SetIsTrigger(true);
        } else {
            zone->SetActive(true);
            zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
        }
        zone->GetComponent<BoxCollider2D>()->SetSize({2, 2});
        // Moves the circle out again so that the next case begins with a real enter instead of a
        // stay.
        MoveNote(5);
        StepFrame();
    }
}

TEST_F(TriggerTest, ThreeDimensionalShapesOverlapOnlyEachOther) {
    GameObject& ball = GameObject::Create("Ball");
    ball.AddComponent<SphereCollider>().SetIsTrigger(true);
    // The ball shares the log and sits at the origin, where it would overlap both the zone and the
    // circle. Any pairing of 2D with 3D would therefore add a line.
    ball.AddComponent<TriggerLog>(log);
    MoveNote(0);  // a 2D circle at the same place
    StepFrame();
    EXPECT_EQ(log, std::vector<std::string>{"Note enter Zone"});
}

}  // namespace
}  // namespace engine

#pragma once

#include <vector>

#include "core/base/IStateObject.h"
#include "engine/base/Disposable.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/events/Collider2D.h"
#include "ui/station/eUIStatus.h"

namespace engine::ui {
struct PointerEventData;
}

// The base of every tappable thing on the island: the root of its picture and the collider that takes
// its taps. A map object is handed out by the object pool and set up by its kind's SetData; one hand-out
// is a session. Whatever a session subscribes to (events, countdowns, running steps) is held here and
// released when the session ends: at MoveOutGame and pool recovery, when the object is destroyed, and
// when the next SetData begins a new session, so a reused object never keeps an old listener.
class MapObject : public engine::Behaviour, public IStateObject {
public:
    engine::ObjRef<engine::GameObject> TransformRoot;
    engine::ObjRef<engine::Collider2D> Collider2DRoot;

    // The island scene controller's input status (Hide while there is none).
    static eUIStatus MainStatus();

    // Ends the current session and begins a new one (every SetData starts with it).
    void BeginSession();
    // Releases what the session held; the object takes no further callbacks until the next session.
    void EndSession();
    // Alive while the current session lasts: the owner of the session's running steps.
    engine::LifetimeRef Session() const { return session_.Ref(); }
    // Holds a subscription until the session ends.
    void Keep(engine::Connection connection);
    void Keep(engine::Disposable disposable);
    // Subscriptions held now (tests read it to see that nothing doubles).
    size_t HeldCount() const { return connections_.size() + disposables_.size(); }

    // A press that travelled farther than this many screen pixels was a pan of the island, not a tap.
    static constexpr float TapTravelLimit = 24.0f;
    // Whether the event is a tap (an absent event counts as one).
    static bool IsTap(const engine::ui::PointerEventData* event);
    // The object hit under the pointer, or null.
    static engine::GameObject* HitObject(const engine::ui::PointerEventData* event);

    // Ends the session and parks the object in its pool (group MapObject): the way every map object
    // leaves the map before the scene ends.
    void RecoverToPool();

protected:
    void OnDestroy() override;
    // Called when a session ends: kinds drop their countdowns and running effects here.
    virtual void OnSessionEnd() {}

private:
    engine::Lifetime session_;
    std::vector<engine::ScopedConnection> connections_;
    std::vector<engine::Disposable> disposables_;
};

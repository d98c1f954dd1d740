/*
 * Ties what a map object subscribes to and runs to one session: BeginSession closes what was left
 * and starts a fresh lifetime, Keep collects, and EndSession releases it all.
 */
#include "island/map/MapObject.h"

#include <utility>

#include "core/pool/PoolSystem.h"
#include "engine/ui/PointerEventData.h"
#include "island/map/MainGameSystem.h"

eUIStatus MapObject::MainStatus() {
    MainGameSystem* scene = MainGameSystem::ExistingInstance();
    return scene != nullptr ? scene->Status : eUIStatus::Hide;
}

void MapObject::BeginSession() {
    EndSession();
    session_ = engine::Lifetime();
}

void MapObject::EndSession() {
    session_.End();
    // Overrides must bear repeated calls: BeginSession, RecoverToPool and OnDestroy end the
    // session without asking whether one is open. The lifetime has ended by now, but the kept
    // subscriptions are still held.
    OnSessionEnd();
    // Cleared from copies: a handler that ends its own session while it runs is not destroyed under it.
    std::vector<engine::ScopedConnection> connections = std::exchange(connections_, {});
    std::vector<engine::Disposable> disposables = std::exchange(disposables_, {});
}

void MapObject::Keep(engine::Connection connection) {
    connections_.emplace_back(std::move(connection));
}

void MapObject::Keep(engine::Disposable disposable) {
    disposables_.push_back(std::move(disposable));
}

bool MapObject::IsTap(const engine::ui::PointerEventData* event) {
    if (event == nullptr)
        return true;
    // The limit itself is included: a press that travelled exactly 24 pixels is a tap.
    return engine::Vector2::Distance(event->pressPosition, event->position) <= TapTravelLimit;
}

engine::GameObject* MapObject::HitObject(const engine::ui::PointerEventData* event) {
    return event != nullptr ? event->currentTarget.Get() : nullptr;
}

void MapObject::RecoverToPool() {
    EndSession();
    PoolSystem::Recover(eBundle::MapObject, *this);
}

void MapObject::OnDestroy() {
    EndSession();
}

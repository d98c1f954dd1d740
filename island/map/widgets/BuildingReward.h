#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"

// The item icon that floats over a building while a finished product waits: it drifts smoothly within
// half a unit of its place (two-dimensional noise, out of step with its neighbours), and when the product
// is collected it gives way to a burst of sparks for a second. A pooled template ("BuildingReward" of
// group MapObject); every SetData sets all it shows again.
class BuildingReward : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "BuildingReward";
    static constexpr double HitMilliseconds = 1000.0;

    engine::ObjRef<engine::SpriteRenderer> SpriteRendererItem;
    engine::ObjRef<engine::GameObject> TransformGroup;
    engine::ObjRef<engine::GameObject> HitFX;
    float RandomSeed = 0.0f;

    int ItemID() const { return itemID_; }
    void SetItemID(int itemID) { itemID_ = itemID; }

    // Shows the item (its sprite once it has loaded; the default item sprite when it has none).
    engine::Task<void> SetData(int itemID);
    // Hides the icon, plays the sparks, and after one second hides them and runs the callback.
    engine::Task<void> HitAction(std::function<void()> callback);

protected:
    void Update() override;

private:
    int itemID_ = 0;
    // Each SetData begins a generation; a sprite that arrives for an older one is dropped.
    int generation_ = 0;
};

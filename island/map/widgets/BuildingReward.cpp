/*
 * Loads an item's icon, lets it drift, and swaps it for sparks on collection. SetData and
 * HitAction both advance one generation counter, which decides whether a sprite still loading may
 * be shown. Both hold a reference to the component across their wait, since it may be gone when
 * they resume.
 */
#include "island/map/widgets/BuildingReward.h"

#include <utility>

#include "core/assets/AtlasStation.h"
#include "engine/base/PerlinNoise.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"

engine::Task<void> BuildingReward::SetData(int itemID) {
    itemID_ = itemID;
    const int generation = ++generation_;
    engine::ObjRef<BuildingReward> self = this;
    // For example, SetData(5) starts generation 1 and SetData(7) generation 2; when the sprite for
    // 5 arrives late, 1 differs from 2 and it is dropped.
    std::shared_ptr<const engine::Sprite> sprite = co_await AtlasStation::GetItemAtlas(itemID);
    // `self` must be tested first, because reading generation_ needs a living component.
    if (!self || generation != generation_)
        co_return;
    if (SpriteRendererItem)
        SpriteRendererItem->SetSprite(std::move(sprite));
    RandomSeed = engine::Random::Value();
    if (HitFX)
        HitFX->SetActive(false);
    if (TransformGroup)
        TransformGroup->SetActive(true);
}

engine::Task<void> BuildingReward::HitAction(std::function<void()> callback) {
    // Outdates a sprite still loading, which would otherwise bring the icon back after collection.
    ++generation_;
    if (TransformGroup)
        TransformGroup->SetActive(false);
    if (HitFX) {
        HitFX->SetActive(true);
        if (auto* sparks = HitFX->GetComponent<engine::ParticleSystem>())
            sparks->Play();
    }
    engine::ObjRef<BuildingReward> self = this;
    co_await engine::Delay(HitMilliseconds);
    if (self && HitFX)
        HitFX->SetActive(false);
    // Runs even if the component has gone meanwhile, so the callback must not count on it.
    if (callback)
        callback();
}

void BuildingReward::Update() {
    engine::GameObject* group = TransformGroup.Get();
    if (group == nullptr)
        return;
    const float t = static_cast<float>(engine::Time::TimeSinceStart()) * 0.25f;
    // Noise of 0.8 gives an offset of 0.3. Swapping the arguments gives x and y different curves.
    // The group's local position is overwritten here, so move its parent to place the icon.
    group->GetTransform().SetLocalPosition({engine::Mathf::PerlinNoise(RandomSeed, t) - 0.5f,
                                            engine::Mathf::PerlinNoise(t, RandomSeed) - 0.5f, 0.0f});
}

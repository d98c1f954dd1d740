/*
 * Builds the sprite names of the island's pictures from their numbers and fetches the pictures by
 * atlas and name. Put is the way for a renderer: it starts Load and sets the sprite once that has
 * come, so its caller goes on without waiting.
 */
#include "island/map/MapArt.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/RunOwned.h"

std::string MapArt::CloudPuff(int variant) {
    return "CloudPuff_" + std::to_string(variant);
}

std::string MapArt::HuntIcon(int index) {
    return "HuntIcon_" + std::to_string(index);
}

std::string MapArt::SearchPoint(int searchPointID) {
    return "SearchPoint_" + std::to_string(searchPointID);
}

std::string MapArt::Building(int type, int style, int level) {
    return "Building_" + std::to_string(type) + "_" + std::to_string(style) + "_" + std::to_string(level);
}

// Both strings are taken by value, so they outlive the caller's own while the coroutine is
// suspended. A std::exception from the load becomes a warning and a null result.
engine::Task<std::shared_ptr<const engine::Sprite>> MapArt::Load(std::string atlas, std::string name) {
    try {
        std::shared_ptr<const engine::Sprite> sprite =
            co_await ResourceStation::LoadSprite(std::move(atlas), std::move(name));
        co_return sprite;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("MapArt: ") + error.what());
    }
    co_return nullptr;
}

void MapArt::Put(engine::SpriteRenderer& renderer, std::string name, std::string atlas) {
    engine::ObjRef<engine::SpriteRenderer> target = &renderer;
    engine::RunOwned(renderer.Lifetime(),
                     [target, name = std::move(name), atlas = std::move(atlas)]() -> engine::Task<void> {
                         std::shared_ptr<const engine::Sprite> sprite = co_await Load(atlas, name);
                         // Tested after the wait: a failed load leaves the renderer's picture as
                         // it was, and the renderer may be gone by then.
                         if (sprite && target)
                             target->SetSprite(std::move(sprite));
                     })
        .Forget();
}

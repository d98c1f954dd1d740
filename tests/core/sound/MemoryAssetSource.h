/*
 * Stands in for the asset store in sound tests: a test fills the public maps, and the load methods
 * answer from them without touching the disk. Each load method first raises the counter of its
 * address, so a test can tell a repeated request from one answered by a cache further up. The
 * update and catalogue methods return empty results.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/IAssetSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace sound_test {

// An asset store held in memory: clips and sprites by address; every other asset is missing.
// Counts how often each address was asked for.
class MemoryAssetSource : public IAssetSource {
public:
    // Addresses are compared as whole strings, extension included, such as
    // "Music/BGM/BGM_Main.ogg". The returned pointer shares ownership with the map, so a clip
    // stays alive for its user even if the entry is removed.
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
    // One counter serves all asset types, so asking for the same address as a clip and as a sprite
    // gives 2.
    std::map<std::string, int> requests;

    // The body has nothing to wait for; co_return is what makes it a coroutine that can return a
    // Task.
    engine::Task<void> Initialize() override { co_return; }
    std::vector<AssetLocation> LocationsWithLabel(std::string_view) override { return {}; }
    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override {
        ++requests[address];
        return nullptr;
    }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override {
        ++requests[address];
        return nullptr;
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override {
        ++requests[address];
        auto found = sprites.find(address);
        return found != sprites.end() ? found->second : nullptr;
    }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override {
        ++requests[address];
        return nullptr;
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override {
        // Counting comes before the lookup, so a miss is counted too: one request for an
        // unregistered song gives 1 and a null pointer.
        ++requests[address];
        // Uses find because indexing the map would add an empty entry for each address that is
        // missing.
        auto found = clips.find(address);
        return found != clips.end() ? found->second : nullptr;
    }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override {
        ++requests[address];
        return nullptr;
    }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        ++requests[address];
        return nullptr;
    }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override {
        co_return CatalogueUpdateCheck{};
    }
    engine::Task<void> UpdateCatalogues(std::vector<std::string>, std::function<void(float)>) override {
        co_return;
    }
    std::vector<ResourceLocator> ResourceLocators() override { return {}; }

    // An address that was never requested answers 0 and is not added to the map, which keeps this
    // method const.
    int RequestsOf(const std::string& address) const {
        auto found = requests.find(address);
        return found != requests.end() ? found->second : 0;
    }
};

}  // namespace sound_test

/*
 * Stands in for the real asset store so that tests decide what exists, how start-up and updates
 * behave, and can see what was asked for. Tests fill the public fields or use Put and Label, and
 * the code under test then calls the IAssetSource methods. Most loads run through Fetch, which
 * counts the request before it searches, so misses are counted too. Templates are counted the same
 * way but are looked up among the engine's registered builders. The Make helpers supply textures,
 * sprites and atlases without files or a real graphics device.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/assets/IAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "engine/core/Templates.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace assets_test {

// An asset store in memory that counts every load by type and address. Templates resolve like the
// desktop store: the address names a builder of engine::Templates.
class FakeAssetSource : public IAssetSource {
public:
    struct Labelled {
        AssetLocation location;
        std::string label;
    };

    // The type is part of the key, so one address can hold a texture and a sprite at the same time
    // without a clash.
    std::map<std::pair<AssetType, std::string>, ErasedAsset> assets;
    std::vector<Labelled> labelled;
    // Counts requests, not successes. An address that was never put here still gets a count when
    // it is asked for.
    std::map<std::pair<AssetType, std::string>, int> loads;
    std::vector<std::string> requested;  // addresses, in order
    // When set, Initialize waits for it.
    std::optional<engine::TaskCompletionSource<void>> initGate;
    bool failInit = false;
    CatalogueUpdateCheck check;
    std::vector<ResourceLocator> locators;
    // Progress values the update reports, one per frame.
    std::vector<float> updateSteps;

    // T has to be named by the caller, as it cannot be deduced from the pointer type. A second Put
    // for the same type and address replaces the first.
    template <typename T>
    void Put(const std::string& address, const typename AssetTraits<T>::Pointer& asset) {
        assets[{AssetTraits<T>::Type, address}] = EraseAsset<T>(asset);
    }
    void Label(const std::string& address, const std::string& name, const std::string& label) {
        labelled.push_back({{address, name, "test"}, label});
    }
    int Loads(AssetType type, const std::string& address) const {
        // Uses find, so asking about an address that was never loaded gives 0 and adds no entry.
        auto found = loads.find({type, address});
        return found == loads.end() ? 0 : found->second;
    }
    int TotalLoads() const {
        int total = 0;
        for (const auto& [key, count] : loads)
            total += count;
        return total;
    }

    engine::Task<void> Initialize() override {
        // The gate comes before the failure, so a test that sets both can hold start-up back and
        // let it fail later.
        if (initGate)
            co_await initGate->Task();
        if (failInit)
            throw std::runtime_error("store offline");
    }
    // Gives the locations in the order they were labelled. An address labelled twice appears
    // twice, and an unknown label gives an empty list.
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        std::vector<AssetLocation> found;
        for (const auto& entry : labelled) {
            if (entry.label == label)
                found.push_back(entry.location);
        }
        return found;
    }
    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override {
        return Fetch<TextAsset>(address);
    }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override {
        return Fetch<engine::Texture>(address);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override {
        return Fetch<engine::Sprite>(address);
    }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override {
        return Fetch<engine::SpriteAtlas>(address);
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override {
        return Fetch<engine::AudioClip>(address);
    }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override {
        return Fetch<MaterialAsset>(address);
    }
    // Does not look in the assets map, so a template has to be registered with engine::Templates
    // and not Put. Gives null when the address cannot be parsed or names no registered builder.
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        Count(AssetType::Template, address);
        auto parsed = ResourceStation::TemplateAtAddress(address);
        if (!parsed || !engine::Templates::Has(parsed->group, parsed->name))
            return nullptr;
        return std::make_shared<const TemplateAsset>(*parsed);
    }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override { co_return check; }
    // The catalogue names are ignored. The progress function is taken by value because the
    // coroutine is suspended between steps, and a reference could outlive the caller's object. A
    // frame is also awaited after the last step, so three steps take three waits.
    engine::Task<void> UpdateCatalogues(std::vector<std::string>,
                                        std::function<void(float)> progress) override {
        for (float step : updateSteps) {
            progress(step);
            co_await engine::NextFrame();
        }
    }
    std::vector<ResourceLocator> ResourceLocators() override { return locators; }

    // Sprites on textures of a null device.
    std::shared_ptr<engine::Texture> MakeTexture(int width, int height) {
        // Four bytes for each pixel, all 255: an 8 by 8 texture takes 256 bytes. The cast comes
        // first so that the product is worked out in size_t and not in int.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        return device_.CreateTexture(width, height, pixels);
    }
    std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name, int width = 8, int height = 8) {
        return engine::Sprite::FromTexture(MakeTexture(width, height), 100.0f, name);
    }
    // Lays the sprites out in one row of 8 by 8 cells: two names get x 0 and 8 on a texture 24
    // wide. The spare cell keeps the width above zero for an empty list. Names go into the JSON
    // unescaped, so they must not hold quotes or backslashes.
    std::shared_ptr<const engine::SpriteAtlas> MakeAtlas(const std::string& name,
                                                         const std::vector<std::string>& sprites) {
        std::string list = "{\"sprites\":[";
        for (size_t i = 0; i < sprites.size(); ++i) {
            list += (i ? "," : "") + std::string("{\"name\":\"") + sprites[i] +
                    "\",\"x\":" + std::to_string(i * 8) + ",\"y\":0,\"w\":8,\"h\":8}";
        }
        list += "]}";
        return engine::SpriteAtlas::FromJson(MakeTexture(static_cast<int>(sprites.size() + 1) * 8, 8), list,
                                             name);
    }

private:
    void Count(AssetType type, const std::string& address) {
        ++loads[{type, address}];
        requested.push_back(address);
    }
    template <typename T>
    typename AssetTraits<T>::Pointer Fetch(const std::string& address) {
        Count(AssetTraits<T>::Type, address);
        auto found = assets.find({AssetTraits<T>::Type, address});
        return found == assets.end() ? nullptr : RestoreAsset<T>(found->second);
    }

    engine::NullRenderDevice device_;
};

}  // namespace assets_test

/*
 * Serves text documents from a map that the test fills, in place of a real asset store. LoadText
 * counts the request before it looks the address up, so a request for a missing document is
 * counted too and then answered with null. Initialize finishes at once unless gate holds a
 * completion source. Other asset kinds, labels and catalogues give null or empty answers.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/assets/IAssetSource.h"
#include "core/assets/TextAsset.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace map_test {

// An asset store of text documents only; counts the loads per address and may hold its
// initialisation until the test opens it.
class TextAssetSource : public IAssetSource {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, int> loads;
    // Has to be set before Initialize runs, because Initialize looks at it once, at its start; an
    // empty gate means no waiting.
    std::optional<engine::TaskCompletionSource<void>> gate;

    engine::Task<void> Initialize() override {
        if (gate)
            co_await gate->Task();
    }
    std::vector<AssetLocation> LocationsWithLabel(std::string_view) override { return {}; }
    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override {
        // The map's operator[] creates a missing count as 0, so the first request for an address
        // makes it 1.
        ++loads[address];
        auto found = texts.find(address);
        if (found == texts.end())
            return nullptr;
        return std::make_shared<TextAsset>(TextAsset{address, found->second});
    }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string&) override { return nullptr; }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string&) override { return nullptr; }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string&) override { return nullptr; }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override {
        co_return CatalogueUpdateCheck{};
    }
    engine::Task<void> UpdateCatalogues(std::vector<std::string>, std::function<void(float)>) override {
        co_return;
    }
    std::vector<ResourceLocator> ResourceLocators() override { return {}; }
};

}  // namespace map_test

/*
 * Wraps another asset source and forwards to it, stepping in at two points: initialisation is held
 * at a gate, and a label lookup can be made to throw. A test builds it around a working source,
 * installs it, and calls Open() when start-up may go on. Loads, locators and catalogue updates go
 * straight to the inner source without looking at the gate.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/assets/IAssetSource.h"
#include "engine/tasks/TaskCompletionSource.h"

// The sample content's asset store whose initialisation waits until the test opens the gate, and
// whose label lookup fails for one chosen label.
class GatedAssetSource : public IAssetSource {
public:
    explicit GatedAssetSource(std::unique_ptr<IAssetSource> inner) : inner_(std::move(inner)) {}

    void Open() { gate_.SetResult(); }
    std::string failingLabel;

    engine::Task<void> Initialize() override {
        // The inner source is not initialised until the gate opens, so a test can look at start-up
        // while it is still waiting for content.
        co_await gate_.Task();
        co_await inner_->Initialize();
    }
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        // Checked on each lookup against the whole label, so the failure lasts until the test
        // changes failingLabel; the inner source is not asked.
        if (label == failingLabel)
            throw std::runtime_error("catalogue unreadable");
        return inner_->LocationsWithLabel(label);
    }
    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override {
        return inner_->LoadText(address);
    }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override {
        return inner_->LoadTexture(address);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override {
        return inner_->LoadSprite(address);
    }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override {
        return inner_->LoadSpriteAtlas(address);
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override {
        return inner_->LoadAudioClip(address);
    }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override {
        return inner_->LoadMaterial(address);
    }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        return inner_->LoadTemplate(address);
    }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override {
        return inner_->CheckForCatalogueUpdates();
    }
    engine::Task<void> UpdateCatalogues(std::vector<std::string> catalogues,
                                        std::function<void(float)> progress) override {
        return inner_->UpdateCatalogues(std::move(catalogues), std::move(progress));
    }
    std::vector<ResourceLocator> ResourceLocators() override { return inner_->ResourceLocators(); }

private:
    // Owned here alone and dereferenced without a check, so the constructor needs a non-null
    // source.
    std::unique_ptr<IAssetSource> inner_;
    engine::TaskCompletionSource<> gate_;
};

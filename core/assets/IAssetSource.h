#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetLocation.h"
#include "core/assets/AssetType.h"
#include "core/assets/CatalogueUpdateCheck.h"
#include "core/assets/ResourceLocator.h"
#include "engine/tasks/Task.h"

// The asset store behind ResourceStation: resolves addresses, finds assets by label and loads them as
// a type. A missing asset (unknown address, absent file, undecodable content) loads as an empty
// handle; only Initialize and the catalogue maintenance may fail (by throwing inside their tasks).
class IAssetSource {
public:
    virtual ~IAssetSource() = default;

    virtual engine::Task<void> Initialize() = 0;

    // Every asset labelled `label`, of any type, in catalogue order.
    virtual std::vector<AssetLocation> LocationsWithLabel(std::string_view label) = 0;

    virtual std::shared_ptr<const TextAsset> LoadText(const std::string& address) = 0;
    virtual std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) = 0;
    virtual std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) = 0;
    virtual std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) = 0;
    virtual std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) = 0;
    virtual std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) = 0;
    virtual std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) = 0;

    // Catalogue maintenance.
    virtual engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() = 0;
    // Updates the named catalogues, reporting the completed fraction (0..1) as it advances.
    virtual engine::Task<void> UpdateCatalogues(std::vector<std::string> catalogues,
                                                std::function<void(float)> progress) = 0;
    virtual std::vector<ResourceLocator> ResourceLocators() = 0;
};

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/assets/IAssetSource.h"
#include "engine/storage/AssetCatalogue.h"

namespace engine {
class NullRenderDevice;
class RenderDevice;
}  // namespace engine

// The desktop asset store: the local content folder described by engine::AssetCatalogue.
//
// Kinds of catalogue entries and how they load:
//   text/texture/audio  the entry's file, decoded as asked (PNG or JPEG for pictures);
//   atlas     the entry's file is the sprite list JSON of engine::SpriteAtlas, with the picture in
//             the member "texture" (a file name beside the list; default: the list's name + ".png");
//   material  as text, when the file holds a JSON object (anything else loads as nothing, logged);
//   template  no file: the address names a builder of engine::Templates (group = the asset group's
//             member name, name = the file name), which is what loads.
// Pictures become textures of the installed scene renderer's device (a null device when none is
// installed). A picture loaded once stays resident, so asking for the same file as a sprite later does
// not decode it again. The content is local, so there is never a catalogue update.
class CatalogueAssetSource final : public IAssetSource {
public:
    // Reads engine::AssetCatalogue::Main() at each call.
    CatalogueAssetSource();
    // Owns the given catalogue.
    explicit CatalogueAssetSource(engine::AssetCatalogue catalogue);
    ~CatalogueAssetSource() override;

    static constexpr const char* LocatorId = "LocalContent";

    engine::Task<void> Initialize() override;
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override;

    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override;
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override;
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override;
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override;
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override;
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override;
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override;

    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override;
    engine::Task<void> UpdateCatalogues(std::vector<std::string> catalogues,
                                        std::function<void(float)> progress) override;
    std::vector<ResourceLocator> ResourceLocators() override;

private:
    struct ResidentTexture {
        std::shared_ptr<engine::Texture> texture;
        const engine::RenderDevice* device = nullptr;
    };

    const engine::AssetCatalogue& Catalogue() const;
    engine::RenderDevice& Device();
    std::shared_ptr<engine::Texture> DecodeTexture(const std::filesystem::path& file);

    std::optional<engine::AssetCatalogue> ownCatalogue_;
    std::unique_ptr<engine::NullRenderDevice> fallbackDevice_;
    std::unordered_map<std::string, ResidentTexture> resident_;
};

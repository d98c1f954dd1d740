#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
// not decode it again. The asynchronous loads read the file on the main thread, decode it on a worker
// thread (engine::WorkerPool) and make the texture back on the main thread; a picture already being
// decoded is waited for, not decoded again. The content is local, so there is never a catalogue
// update.
class CatalogueAssetSource final : public IAssetSource {
public:
    // Reads engine::AssetCatalogue::Main() at each call.
    CatalogueAssetSource();
    // Owns the given catalogue.
    explicit CatalogueAssetSource(engine::AssetCatalogue catalogue);
    ~CatalogueAssetSource() override;

    static constexpr const char* LocatorId = "LocalContent";
    // The decoded pixels the asynchronous loads keep at once, at most (a larger picture alone).
    static constexpr size_t DecodingBudget = size_t{16} << 20;

    engine::Task<void> Initialize() override;
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override;

    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override;
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override;
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override;
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override;
    // The same two loads for a preload that runs several at once.
    engine::Task<std::shared_ptr<engine::Texture>> LoadTextureAsync(std::string address);
    engine::Task<std::shared_ptr<const engine::SpriteAtlas>> LoadSpriteAtlasAsync(std::string address);
    // Decodes the pictures of these locations, loaded as that type, ahead of their loads: a few at a
    // time, in order; each becomes resident. Loads that come meanwhile find their picture resident or
    // wait for its decoding.
    engine::Task<void> DecodeAhead(std::vector<std::pair<AssetType, AssetLocation>> pictures);
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override;
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override;
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override;

    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override;
    engine::Task<void> UpdateCatalogues(std::vector<std::string> catalogues,
                                        std::function<void(float)> progress) override;
    std::vector<ResourceLocator> ResourceLocators() override;

private:
    // What the asynchronous loads still reach after the source itself is gone.
    struct Pictures;
    struct AtlasList {
        std::string text;
        std::optional<std::filesystem::path> picture;
        std::string pictureName;
    };

    const engine::AssetCatalogue& Catalogue() const;
    std::shared_ptr<engine::Texture> DecodeTexture(const std::filesystem::path& file);
    static engine::Task<std::shared_ptr<engine::Texture>> DecodeTextureAsync(
        std::shared_ptr<Pictures> pictures, std::filesystem::path file);
    // The picture resident under `key`, decoded once however many ask; `failure` is logged (when
    // not empty) if it does not decode.
    static engine::Task<std::shared_ptr<engine::Texture>> LoadResidentAsync(
        std::shared_ptr<Pictures> pictures, std::string key, std::filesystem::path file, std::string failure);
    std::optional<AtlasList> ReadAtlasList(const std::string& address);
    static std::shared_ptr<const engine::SpriteAtlas> MakeAtlas(const std::string& address,
                                                                const AtlasList& list,
                                                                std::shared_ptr<engine::Texture> texture);

    std::optional<engine::AssetCatalogue> ownCatalogue_;
    std::shared_ptr<Pictures> pictures_;
};

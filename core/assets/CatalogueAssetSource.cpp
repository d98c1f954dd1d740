#include "core/assets/CatalogueAssetSource.h"

#include <unordered_set>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/AssetEntry.h"
#include "engine/storage/SafePath.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

namespace {

std::string NameOfAddress(const std::string& address) {
    engine::AssetEntry entry;
    entry.address = address;
    return entry.Name();
}

}  // namespace

CatalogueAssetSource::CatalogueAssetSource() = default;

CatalogueAssetSource::CatalogueAssetSource(engine::AssetCatalogue catalogue)
    : ownCatalogue_(std::move(catalogue)) {}

CatalogueAssetSource::~CatalogueAssetSource() = default;

const engine::AssetCatalogue& CatalogueAssetSource::Catalogue() const {
    return ownCatalogue_ ? *ownCatalogue_ : engine::AssetCatalogue::Main();
}

engine::RenderDevice& CatalogueAssetSource::Device() {
    if (engine::RenderDevice* installed = engine::SceneRenderer::Device())
        return *installed;
    if (!fallbackDevice_)
        fallbackDevice_ = std::make_unique<engine::NullRenderDevice>();
    return *fallbackDevice_;
}

engine::Task<void> CatalogueAssetSource::Initialize() {
    // Reading the manifest is all there is to start.
    Catalogue();
    co_return;
}

std::vector<AssetLocation> CatalogueAssetSource::LocationsWithLabel(std::string_view label) {
    std::vector<AssetLocation> locations;
    for (const engine::AssetEntry* entry : Catalogue().EntriesWithLabel(label))
        locations.push_back({entry->address, entry->Name(), entry->kind});
    return locations;
}

std::shared_ptr<const TextAsset> CatalogueAssetSource::LoadText(const std::string& address) {
    auto text = Catalogue().LoadText(address);
    if (!text)
        return nullptr;
    return std::make_shared<const TextAsset>(TextAsset{NameOfAddress(address), std::move(*text)});
}

std::shared_ptr<engine::Texture> CatalogueAssetSource::DecodeTexture(const std::filesystem::path& file) {
    auto bytes = engine::TextFile::ReadBytes(file);
    if (!bytes)
        return nullptr;
    return Device().LoadTexture(*bytes);
}

std::shared_ptr<engine::Texture> CatalogueAssetSource::LoadTexture(const std::string& address) {
    engine::RenderDevice& device = Device();
    if (auto found = resident_.find(address); found != resident_.end() && found->second.device == &device)
        return found->second.texture;
    auto path = Catalogue().ResolvePath(address);
    if (!path)
        return nullptr;
    auto texture = DecodeTexture(*path);
    if (!texture) {
        engine::Log::Warning("Asset " + address + " is not a picture; loaded as nothing");
        return nullptr;
    }
    resident_[address] = {texture, &device};
    return texture;
}

std::shared_ptr<const engine::Sprite> CatalogueAssetSource::LoadSprite(const std::string& address) {
    auto texture = LoadTexture(address);
    if (!texture)
        return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), 100.0f, NameOfAddress(address));
}

std::shared_ptr<const engine::SpriteAtlas> CatalogueAssetSource::LoadSpriteAtlas(const std::string& address) {
    auto listPath = Catalogue().ResolvePath(address);
    if (!listPath)
        return nullptr;
    auto listText = engine::TextFile::ReadText(*listPath);
    if (!listText) {
        engine::Log::Warning("Sprite atlas " + address + " cannot be read; loaded as nothing");
        return nullptr;
    }
    std::string pictureName = listPath->stem().string() + ".png";
    if (auto list = engine::JsonText::Parse(*listText); list && list->is_object()) {
        auto member = list->find("texture");
        if (member != list->end() && member->is_string())
            pictureName = member->get<std::string>();
    }
    auto picturePath = engine::SafePath::Join(listPath->parent_path(), pictureName);
    std::shared_ptr<engine::Texture> texture;
    if (picturePath && engine::TextFile::Exists(*picturePath))
        texture = DecodeTexture(*picturePath);
    if (!texture) {
        engine::Log::Warning("Sprite atlas " + address + " has no picture " + pictureName +
                             "; loaded as nothing");
        return nullptr;
    }
    auto atlas = engine::SpriteAtlas::FromJson(std::move(texture), *listText, NameOfAddress(address));
    return std::shared_ptr<const engine::SpriteAtlas>(std::move(atlas));
}

std::shared_ptr<const engine::AudioClip> CatalogueAssetSource::LoadAudioClip(const std::string& address) {
    auto path = Catalogue().ResolvePath(address);
    if (!path)
        return nullptr;
    return engine::AudioClip::LoadFile(path->string());
}

std::shared_ptr<const MaterialAsset> CatalogueAssetSource::LoadMaterial(const std::string& address) {
    auto text = Catalogue().LoadText(address);
    if (!text)
        return nullptr;
    std::string error;
    const auto document = engine::JsonText::Parse(*text, &error);
    if (!document || !document->is_object()) {
        engine::Log::Warning("Material " + address + " is not a material document (" +
                             (document ? std::string("found ") + document->type_name() : error) +
                             "); loaded as nothing");
        return nullptr;
    }
    return std::make_shared<const MaterialAsset>(MaterialAsset{NameOfAddress(address), std::move(*text)});
}

std::shared_ptr<const TemplateAsset> CatalogueAssetSource::LoadTemplate(const std::string& address) {
    auto parsed = ResourceStation::TemplateAtAddress(address);
    if (!parsed || !engine::Templates::Has(parsed->group, parsed->name))
        return nullptr;
    return std::make_shared<const TemplateAsset>(std::move(*parsed));
}

engine::Task<CatalogueUpdateCheck> CatalogueAssetSource::CheckForCatalogueUpdates() {
    co_return CatalogueUpdateCheck{};
}

engine::Task<void> CatalogueAssetSource::UpdateCatalogues(std::vector<std::string> /*catalogues*/,
                                                          std::function<void(float)> progress) {
    // The local content is already the newest; nothing downloaded is ever applied.
    if (progress)
        progress(1.0f);
    co_return;
}

std::vector<ResourceLocator> CatalogueAssetSource::ResourceLocators() {
    ResourceLocator locator{LocatorId, {}};
    std::unordered_set<std::string> seen;
    for (eBundle bundle : AllBundles()) {
        const std::string label(BundleName(bundle));
        const auto addresses = Catalogue().AddressesWithLabel(label);
        if (addresses.empty())
            continue;
        if (seen.insert(label).second)
            locator.keys.push_back(label);
        for (const auto& address : addresses) {
            if (seen.insert(address).second)
                locator.keys.push_back(address);
        }
    }
    return {std::move(locator)};
}

/*
 * Resolves addresses through the catalogue to local files and turns these into textures, sprites,
 * atlases, texts, audio clips and materials; templates are checked against the registered builders
 * instead. Synchronous picture loads decode in place, while asynchronous ones go through
 * LoadResidentAsync, which joins requests for the same picture, and DecodeTextureAsync, which
 * limits the pixels in flight. Both ways share the resident textures in Pictures. That state has
 * no lock: only the decoding itself runs on a worker, with its own bytes. Running loads hold
 * Pictures by shared pointer, so they can finish after the source is destroyed.
 */
#include "core/assets/CatalogueAssetSource.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/AssetEntry.h"
#include "engine/storage/SafePath.h"
#include "engine/storage/TextFile.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/text/JsonText.h"

namespace {

// Atlas pictures are resident under their file's path, apart from the addresses.
std::string AtlasPictureKey(const std::filesystem::path& file) {
    // The prefix keeps a path from matching an address, so a picture asked for both as an atlas
    // picture and as a texture has two entries.
    return "file:" + file.string();
}

// Goes through a temporary entry so that the name follows the same rule as the names in
// LocationsWithLabel.
std::string NameOfAddress(const std::string& address) {
    engine::AssetEntry entry;
    entry.address = address;
    return entry.Name();
}

}  // namespace

// State shared by the source and its running loads; whichever lets go last frees it.
struct CatalogueAssetSource::Pictures {
    struct Resident {
        std::shared_ptr<engine::Texture> texture;
        // The device that made the texture, kept only to be compared in ResidentAt.
        const engine::RenderDevice* device = nullptr;
    };

    // The installed device is asked for at every call because it can change between loads. The
    // fallback is made once and kept, so textures made on it still match later.
    engine::RenderDevice& Device() {
        if (engine::RenderDevice* installed = engine::SceneRenderer::Device())
            return *installed;
        if (!fallbackDevice)
            fallbackDevice = std::make_unique<engine::NullRenderDevice>();
        return *fallbackDevice;
    }

    std::shared_ptr<engine::Texture> ResidentAt(const std::string& address) {
        auto found = resident.find(address);
        // A texture from another device counts as absent. Pictures loaded on the fallback are
        // therefore decoded again once a renderer is installed, and the new entry replaces the old
        // one.
        if (found == resident.end() || found->second.device != &Device())
            return nullptr;
        return found->second.texture;
    }

    // Declared before `resident`, so it is destroyed after the map has released its textures.
    std::unique_ptr<engine::NullRenderDevice> fallbackDevice;
    // Cleared by the destructor; the lanes of DecodeAhead check it before they touch the source
    // again.
    bool sourceAlive = true;
    // By address (atlas pictures by AtlasPictureKey).
    std::unordered_map<std::string, Resident> resident;
    // The pixels being decoded or waiting for their texture, and the decodings waiting for room.
    size_t decodingBytes = 0;
    // Holds copies of completion sources; this relies on a copy sharing its state with the one
    // being awaited.
    std::vector<engine::TaskCompletionSource<>> waitingForRoom;
    // What the asynchronous loads found undecodable (logged once), by the same keys.
    std::unordered_set<std::string> failed;
    // The asynchronous loads under way, by address; each answers every request made meanwhile.
    std::unordered_map<std::string, engine::TaskCompletionSource<std::shared_ptr<engine::Texture>>> decoding;
};

CatalogueAssetSource::CatalogueAssetSource() : pictures_(std::make_shared<Pictures>()) {}

CatalogueAssetSource::CatalogueAssetSource(engine::AssetCatalogue catalogue)
    : ownCatalogue_(std::move(catalogue)), pictures_(std::make_shared<Pictures>()) {}

// Running loads are not cancelled here. They keep their own hold on Pictures, and the flag stops
// DecodeAhead from starting further pictures.
CatalogueAssetSource::~CatalogueAssetSource() {
    pictures_->sourceAlive = false;
}

// Without a catalogue of its own, the source asks for the main one each time and keeps no
// reference to it.
const engine::AssetCatalogue& CatalogueAssetSource::Catalogue() const {
    return ownCatalogue_ ? *ownCatalogue_ : engine::AssetCatalogue::Main();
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
    return pictures_->Device().LoadTexture(*bytes);
}

// Static, with the shared state as a parameter, so that nothing after an await depends on the
// source. An unreadable file and an undecodable one both end as null.
engine::Task<std::shared_ptr<engine::Texture>> CatalogueAssetSource::DecodeTextureAsync(
    std::shared_ptr<Pictures> pictures, std::filesystem::path file) {
    std::optional<std::vector<uint8_t>> bytes = engine::TextFile::ReadBytes(file);
    if (!bytes)
        co_return nullptr;
    // Few decoded pixels wait at once: at most DecodingBudget bytes of them (one picture at least).
    const size_t pixelBytes = engine::PictureDecoder::PixelBytes(*bytes);
    // Compared without a sum, which a header's claim could wrap.
    const auto roomFor = [&pictures, pixelBytes] {
        // With the budget of 16 MiB and 12 MiB in use, a 4 MiB picture may start and a 5 MiB one
        // waits. A 64 MiB picture fails the second test at any level, so it starts only when
        // nothing else is counted.
        return pictures->decodingBytes == 0 || (pictures->decodingBytes <= DecodingBudget &&
                                                pixelBytes <= DecodingBudget - pictures->decodingBytes);
    };
    // A loop, because each release wakes every waiter and the first to resume may take the room;
    // the others check again and queue again.
    while (!roomFor()) {
        // A fresh completion source for each round, since the previous one has already been
        // completed.
        engine::TaskCompletionSource<> room;
        pictures->waitingForRoom.push_back(room);
        co_await room.Task();
    }
    struct Room {
        std::shared_ptr<Pictures> pictures;
        size_t bytes;
        // Runs however the coroutine ends, so an exception cannot leave the bytes counted and the
        // waiters stuck.
        ~Room() {
            // Subtracted before anyone is woken, so that waiters already see the freed room.
            pictures->decodingBytes -= bytes;
            std::vector<engine::TaskCompletionSource<>> waiting;
            // The list is swapped out first because a woken waiter may queue itself again at once,
            // which would change the vector during the loop.
            waiting.swap(pictures->waitingForRoom);
            for (engine::TaskCompletionSource<>& each : waiting)
                each.SetResult();
        }
    };
    // There is no await between the room check and this line, so no other load can claim the same
    // room in between.
    pictures->decodingBytes += pixelBytes;
    const Room room{pictures, pixelBytes};
    // The worker gets the bytes and gives back the pixels, both by value; the texture is made here.
    engine::PictureDecoder::Result decoded = co_await engine::WorkerPool::Run(
        [bytes = std::move(*bytes)] { return engine::PictureDecoder::Decode(bytes); });
    if (!decoded.image) {
        engine::Log::Error("Image decode failed: " + decoded.error);
        co_return nullptr;
    }
    // `room` is still alive here, so the pixels stay counted until the texture exists. The device
    // is asked for only now, as it may have changed during the decoding.
    co_return pictures->Device().CreateTexture(*decoded.image);
}

std::shared_ptr<engine::Texture> CatalogueAssetSource::LoadTexture(const std::string& address) {
    // Only resident textures are consulted. An asynchronous decoding of the same address is not
    // waited for, and a failure is not remembered, so the next call reads the file and logs again.
    if (auto texture = pictures_->ResidentAt(address))
        return texture;
    auto path = Catalogue().ResolvePath(address);
    if (!path)
        return nullptr;
    auto texture = DecodeTexture(*path);
    if (!texture) {
        engine::Log::Warning("Asset " + address + " is not a picture; loaded as nothing");
        return nullptr;
    }
    pictures_->resident[address] = {texture, &pictures_->Device()};
    return texture;
}

// Tries the cheap answers in order: resident, known to fail, already running. Only then does it
// start a decoding.
engine::Task<std::shared_ptr<engine::Texture>> CatalogueAssetSource::LoadResidentAsync(
    std::shared_ptr<Pictures> pictures, std::string key, std::filesystem::path file, std::string failure) {
    if (auto texture = pictures->ResidentAt(key))
        co_return texture;
    // Nothing here removes a key from `failed`, so a picture that failed once is neither read nor
    // logged again by the asynchronous loads.
    if (pictures->failed.contains(key))
        co_return nullptr;
    if (auto running = pictures->decoding.find(key); running != pictures->decoding.end()) {
        // The task is taken out before the await, because the map entry is erased when the running
        // load ends and the iterator would then dangle.
        engine::Task<std::shared_ptr<engine::Texture>> same = running->second.Task();
        co_return co_await std::move(same);
    }
    // However this load ends (with a texture, with nothing, cancelled), it answers those waiting for it.
    struct Answer {
        std::shared_ptr<Pictures> pictures;
        std::string key;
        engine::TaskCompletionSource<std::shared_ptr<engine::Texture>> done;
        std::shared_ptr<engine::Texture> texture;
        // The entry is erased before the waiters are answered, so one that resumes at once and
        // asks again cannot join a finished load.
        ~Answer() {
            pictures->decoding.erase(key);
            done.SetResult(texture);
        }
    };
    Answer answer{pictures, key, {}, nullptr};
    // Registered before the first await; a request arriving during the decoding then finds it
    // instead of starting a second one.
    pictures->decoding.emplace(key, answer.done);
    // Stored in `answer` so that its destructor can deliver it. If the await throws, the texture
    // stays null: the waiters get nothing, but the key is not marked as failed and can be tried
    // again.
    answer.texture = co_await DecodeTextureAsync(pictures, std::move(file));
    if (!answer.texture) {
        pictures->failed.insert(key);
        // Atlas loads pass an empty text, since MakeAtlas reports the missing picture itself.
        if (!failure.empty())
            engine::Log::Warning(failure);
        co_return nullptr;
    }
    pictures->resident[key] = {answer.texture, &pictures->Device()};
    co_return answer.texture;
}

engine::Task<std::shared_ptr<engine::Texture>> CatalogueAssetSource::LoadTextureAsync(std::string address) {
    if (auto texture = pictures_->ResidentAt(address))
        co_return texture;
    std::optional<std::filesystem::path> path;
    // While a decoding runs, the path lookup is skipped. The empty path passed on is then never
    // read, because LoadResidentAsync joins the running load.
    if (!pictures_->decoding.contains(address)) {
        path = Catalogue().ResolvePath(address);
        if (!path)
            co_return nullptr;
    }
    // Built before `address` is moved into the call.
    std::string failure = "Asset " + address + " is not a picture; loaded as nothing";
    co_return co_await LoadResidentAsync(pictures_, std::move(address),
                                         path.value_or(std::filesystem::path()), std::move(failure));
}

engine::Task<void> CatalogueAssetSource::DecodeAhead(
    std::vector<std::pair<AssetType, AssetLocation>> pictures) {
    struct Shared {
        std::vector<std::pair<AssetType, AssetLocation>> pictures;
        // Index of the first picture no lane has taken. A lane checks and advances it without an
        // await in between, so no picture is taken twice.
        size_t next = 0;
    };
    auto shared = std::make_shared<Shared>(Shared{std::move(pictures), 0});
    // One lane per worker at most: 10 pictures and 4 workers give 4 lanes, 2 pictures give 2, and
    // an empty list gives none.
    const size_t lanes =
        std::min(shared->pictures.size(), static_cast<size_t>(engine::WorkerPool::WorkerCount()));
    std::vector<engine::Task<void>> running;
    for (size_t lane = 0; lane < lanes; ++lane) {
        // The lambda captures nothing, because captures would die with this temporary while the
        // coroutine runs on; parameters are kept in the coroutine itself. `source` is a plain
        // reference, usable only while `sourceAlive` holds.
        running.push_back([](CatalogueAssetSource& source, std::shared_ptr<Pictures> alive,
                             std::shared_ptr<Shared> shared) -> engine::Task<void> {
            // Stops when the source is gone.
            while (shared->next < shared->pictures.size() && alive->sourceAlive) {
                // The reference stays valid across the awaits, as the vector is not changed after
                // setup and `shared` keeps it alive. Types other than the two below are passed
                // over.
                const auto& [type, location] = shared->pictures[shared->next++];
                if (type == AssetType::SpriteAtlas) {
                    // The list is read here only to find its picture; the later atlas load reads
                    // it again and then finds the texture resident.
                    std::optional<AtlasList> list = source.ReadAtlasList(location.address);
                    if (list && list->picture)
                        co_await LoadResidentAsync(alive, AtlasPictureKey(*list->picture), *list->picture,
                                                   {});
                } else if (type == AssetType::Texture) {
                    co_await source.LoadTextureAsync(location.address);
                }
            }
        }(*this, pictures_, shared));
    }
    co_await engine::WhenAll(std::move(running));
}

// The decoded texture is shared through LoadTexture, while the sprite around it is requested anew
// at each call.
std::shared_ptr<const engine::Sprite> CatalogueAssetSource::LoadSprite(const std::string& address) {
    auto texture = LoadTexture(address);
    if (!texture)
        return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), 100.0f, NameOfAddress(address));
}

// Empty only when the address does not resolve or the list cannot be read. A list without a usable
// picture is still returned, so that MakeAtlas can name the missing picture.
std::optional<CatalogueAssetSource::AtlasList> CatalogueAssetSource::ReadAtlasList(
    const std::string& address) {
    auto listPath = Catalogue().ResolvePath(address);
    if (!listPath)
        return std::nullopt;
    auto listText = engine::TextFile::ReadText(*listPath);
    if (!listText) {
        engine::Log::Warning("Sprite atlas " + address + " cannot be read; loaded as nothing");
        return std::nullopt;
    }
    AtlasList list;
    list.text = std::move(*listText);
    // The default name: a list file "Icons.json" gives "Icons.png". It stands when the text does
    // not parse, is not an object, or has no string member "texture".
    list.pictureName = listPath->stem().string() + ".png";
    if (auto parsed = engine::JsonText::Parse(list.text); parsed && parsed->is_object()) {
        auto member = parsed->find("texture");
        if (member != parsed->end() && member->is_string())
            list.pictureName = member->get<std::string>();
    }
    // The name is resolved against the folder of the list file, not against the address.
    auto picturePath = engine::SafePath::Join(listPath->parent_path(), list.pictureName);
    if (picturePath && engine::TextFile::Exists(*picturePath))
        list.picture = std::move(*picturePath);
    return list;
}

// Static, so the asynchronous load can call it after its await without needing the source.
std::shared_ptr<const engine::SpriteAtlas> CatalogueAssetSource::MakeAtlas(
    const std::string& address, const AtlasList& list, std::shared_ptr<engine::Texture> texture) {
    if (!texture) {
        engine::Log::Warning("Sprite atlas " + address + " has no picture " + list.pictureName +
                             "; loaded as nothing");
        return nullptr;
    }
    auto atlas = engine::SpriteAtlas::FromJson(std::move(texture), list.text, NameOfAddress(address));
    return std::shared_ptr<const engine::SpriteAtlas>(std::move(atlas));
}

std::shared_ptr<const engine::SpriteAtlas> CatalogueAssetSource::LoadSpriteAtlas(const std::string& address) {
    std::optional<AtlasList> list = ReadAtlasList(address);
    if (!list)
        return nullptr;
    std::shared_ptr<engine::Texture> texture;
    if (list->picture) {
        const std::string key = AtlasPictureKey(*list->picture);
        texture = pictures_->ResidentAt(key);
        // A failed decoding is not logged here; the null texture leads to the warning in
        // MakeAtlas.
        if (!texture && (texture = DecodeTexture(*list->picture)))
            pictures_->resident[key] = {texture, &pictures_->Device()};
    }
    return MakeAtlas(address, *list, std::move(texture));
}

// The address is taken by value because it is needed after the await. Members are used only before
// it, so the source may be gone when this resumes.
engine::Task<std::shared_ptr<const engine::SpriteAtlas>> CatalogueAssetSource::LoadSpriteAtlasAsync(
    std::string address) {
    std::optional<AtlasList> list = ReadAtlasList(address);
    if (!list)
        co_return nullptr;
    std::shared_ptr<engine::Texture> texture;
    if (list->picture)
        texture = co_await LoadResidentAsync(pictures_, AtlasPictureKey(*list->picture), *list->picture, {});
    co_return MakeAtlas(address, *list, std::move(texture));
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
    // The parse is only a check, and the asset keeps the raw text. A file holding [1, 2] parses
    // but is refused with "found array", while broken JSON is refused with the parser's error.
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
    // Only looks for a registered builder and does not run it. An address that names no template
    // and a name without a builder both give null, with no log line.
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

// Lists each group's label followed by its addresses, in the order of AllBundles.
std::vector<ResourceLocator> CatalogueAssetSource::ResourceLocators() {
    ResourceLocator locator{LocatorId, {}};
    // Shared by labels and addresses, so an address that belongs to two groups is listed once,
    // under the first.
    std::unordered_set<std::string> seen;
    for (eBundle bundle : AllBundles()) {
        const std::string label(BundleName(bundle));
        const auto addresses = Catalogue().AddressesWithLabel(label);
        // A group without content contributes no label either, so a listed label has at least one
        // address.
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

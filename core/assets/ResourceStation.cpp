/*
 * Loads assets through a replaceable store and keeps the results in one map per asset type. A
 * request has its name checked, waits for the store's single initialisation, then looks in the
 * pool under a key of group and file name, and goes to the store by full path if nothing is there.
 * Preloading fills the same pool from a list of locations, in parallel lanes for pictures of the
 * catalogue store and one by one otherwise. Template cloning and sprite lookup build on these
 * steps.
 */
#include "core/assets/ResourceStation.h"

#include <algorithm>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/PlaceholderArt.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/tasks/WorkerPool.h"

// State of one store's initialisation, shared so that a run and its waiters keep it when SetSource
// installs a fresh one. After a failure `started` stays true and `done` false, so later Init calls
// await the same failed completion instead of trying again.
struct ResourceStation::InitState {
    bool started = false;
    bool done = false;
    engine::TaskCompletionSource<void> completion;
};

ResourceStation::ResourceStation()
    : source_(std::make_unique<CatalogueAssetSource>()), init_(std::make_shared<InitState>()) {}

ResourceStation::~ResourceStation() = default;

void ResourceStation::SetSource(std::unique_ptr<IAssetSource> source) {
    ResourceStation& self = Instance();
    // The run goes before the store, because RunInit holds a plain reference to the store. The new
    // InitState below makes the next request initialise the new store.
    self.initRun_ = {};
    self.source_ = std::move(source);
    self.init_ = std::make_shared<InitState>();
}

IAssetSource& ResourceStation::Source() {
    return *Instance().source_;
}

// Passes the store's outcome to every waiter through the completion; an exception is stored there
// rather than leaving this task, which nobody awaits.
engine::Task<void> ResourceStation::RunInit(std::shared_ptr<InitState> state, IAssetSource& source) {
    try {
        co_await source.Initialize();
    } catch (...) {
        state->completion.SetException(std::current_exception());
        co_return;
    }
    // Set before SetResult, so that a waiter resumed by it already finds IsInitialized() true.
    state->done = true;
    state->completion.SetResult();
}

engine::Task<void> ResourceStation::Init() {
    ResourceStation& self = Instance();
    // A copy, since SetSource may swap init_ while this call is waiting.
    std::shared_ptr<InitState> state = self.init_;
    if (state->done)
        co_return;
    if (!state->started) {
        // Marked before RunInit is called, so a request arriving while the store initialises waits
        // for that run instead of starting a second one.
        state->started = true;
        self.initRun_ = RunInit(state, *self.source_);
    }
    co_await state->completion.Task();
}

bool ResourceStation::IsInitialized() {
    return Instance().init_->done;
}

// The paths are built once, at the first call, so the returned reference stays valid. A value
// outside the enumeration, such as -1 or eBundleCount, gives the empty string.
const std::string& ResourceStation::BundlePath(eBundle bundle) {
    static const std::array<std::string, eBundleCount> paths = [] {
        std::array<std::string, eBundleCount> built;
        for (eBundle each : AllBundles())
            built[static_cast<size_t>(each)] = std::string(AssetPathRoot) + std::string(BundleFolder(each));
        return built;
    }();
    static const std::string none;
    const int index = static_cast<int>(bundle);
    return index >= 0 && index < eBundleCount ? paths[static_cast<size_t>(index)] : none;
}

// For a group named "Table" and the file "Items" the key is "Table_Items". The extension is not
// part of it, so two files of a group that differ only in extension share one entry per asset
// type.
std::string ResourceStation::Key(eBundle bundle, std::string_view fileName) {
    const std::string_view group = BundleName(bundle);
    std::string key;
    key.reserve(group.size() + 1 + fileName.size());
    key.append(group).push_back('_');
    key.append(fileName);
    return key;
}

std::string ResourceStation::FileFullPath(eBundle bundle, std::string_view fileName,
                                          std::string_view extension) {
    const std::string& folder = BundlePath(bundle);
    std::string path;
    path.reserve(folder.size() + fileName.size() + extension.size());
    path.append(folder).append(fileName).append(extension);
    return path;
}

// Reverses FileFullPath for template groups. With a folder of 10 characters and an extension of 7,
// an address of 21 gives the 4 characters from offset 10 as the name.
std::optional<TemplateAsset> ResourceStation::TemplateAtAddress(std::string_view address) {
    const std::string_view extension = sFileExtension::Template;
    if (!address.ends_with(extension))
        return std::nullopt;
    for (eBundle bundle : AllBundles()) {
        if (!IsTemplateBundle(bundle))
            continue;
        const std::string& folder = BundlePath(bundle);
        // The length test refuses an empty name and also keeps the subtraction below from wrapping
        // when the address is shorter than folder and extension together.
        if (!address.starts_with(folder) || address.size() <= folder.size() + extension.size())
            continue;
        std::string_view name =
            address.substr(folder.size(), address.size() - folder.size() - extension.size());
        // A further slash means a subfolder, which is not a direct member of this group.
        if (name.find('/') != std::string_view::npos)
            continue;
        return TemplateAsset{std::string(BundleName(bundle)), std::string(name)};
    }
    return std::nullopt;
}

// Null means the key has no entry; a pointer to an empty handle means the asset is known to be
// missing. Callers must keep the two apart. The pointer survives later insertions, as an
// unordered_map does not move its elements.
const ErasedAsset* ResourceStation::FindCached(AssetType type, const std::string& key) {
    const KeyMap& map = Instance().pool_[static_cast<size_t>(type)];
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// try_emplace leaves an existing entry alone, even an empty one, so the first result stored for a
// key stays.
void ResourceStation::AddToPool(AssetType type, const std::string& key, ErasedAsset asset) {
    Instance().pool_[static_cast<size_t>(type)].try_emplace(key, std::move(asset));
}

bool ResourceStation::PoolHasObject(AssetType type, const std::string& key) {
    return FindCached(type, key) != nullptr;
}

size_t ResourceStation::PoolCount(AssetType type) {
    return Instance().pool_[static_cast<size_t>(type)].size();
}

ErasedAsset ResourceStation::LoadFromSource(AssetType type, const std::string& address) {
    IAssetSource& source = Source();
    switch (type) {
        case AssetType::Template:
            return source.LoadTemplate(address);
        case AssetType::Sprite:
            return source.LoadSprite(address);
        case AssetType::SpriteAtlas:
            return source.LoadSpriteAtlas(address);
        case AssetType::Texture:
            return source.LoadTexture(address);
        case AssetType::Text:
            return source.LoadText(address);
        case AssetType::AudioClip:
            return source.LoadAudioClip(address);
        case AssetType::Material:
            return source.LoadMaterial(address);
    }
    // Reached only by a value that matches no case; it then counts as a missing asset.
    return nullptr;
}

// The explicit length 3 brings the NUL into the searched set, where a plain literal would end
// before it. Two dots are refused anywhere: "a.b" passes, "a..b" does not.
bool ResourceStation::IsPlainName(std::string_view fileName) {
    return !fileName.empty() &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos;
}

namespace {

// Any type but SpriteAtlas is loaded as a texture, so callers may pass only these two.
engine::Task<ErasedAsset> LoadPicture(CatalogueAssetSource& source, AssetType type, std::string address) {
    if (type == AssetType::SpriteAtlas)
        co_return co_await source.LoadSpriteAtlasAsync(std::move(address));
    co_return co_await source.LoadTextureAsync(std::move(address));
}

// The desktop store's pictures of a group, decoded on the worker threads: one load per worker at a
// time, so that few decoded pictures wait for their textures at once. The results in the locations'
// order.
engine::Task<std::vector<ErasedAsset>> PreloadPictures(CatalogueAssetSource& source, AssetType type,
                                                       const std::vector<AssetLocation>& locations) {
    // Work list common to all lanes. No lock guards `next`, so the lanes must not be resumed on
    // different threads at the same time.
    struct Shared {
        std::vector<std::string> addresses;
        std::vector<ErasedAsset> loaded;
        size_t next = 0;
    };
    auto shared = std::make_shared<Shared>();
    for (const AssetLocation& location : locations)
        shared->addresses.push_back(location.address);
    shared->loaded.resize(locations.size());
    // With 3 locations and 8 workers there are 3 lanes; with 20 locations, 8 lanes that each take
    // another picture when one is done.
    const size_t lanes = std::min(locations.size(), static_cast<size_t>(engine::WorkerPool::WorkerCount()));
    std::vector<engine::Task<void>> running;
    for (size_t lane = 0; lane < lanes; ++lane) {
        // The lambda captures nothing on purpose: the closure dies at the end of this statement,
        // while parameters are kept in the coroutine's frame across its awaits.
        running.push_back([](CatalogueAssetSource& source, AssetType type,
                             std::shared_ptr<Shared> shared) -> engine::Task<void> {
            // A store replaced meanwhile is gone: what it had not loaded yet loads as nothing.
            while (shared->next < shared->addresses.size() && &ResourceStation::Source() == &source) {
                // The index is claimed before the await, so another lane running meanwhile takes
                // the next one.
                const size_t index = shared->next++;
                shared->loaded[index] = co_await LoadPicture(source, type, shared->addresses[index]);
            }
        }(source, type, shared));
    }
    // The results may be moved out only after this, when no lane writes to them any more.
    co_await engine::WhenAll(std::move(running));
    co_return std::move(shared->loaded);
}

void WarnRefusedName(std::string_view fileName) {
    engine::Log::Warning("ResourceStation: the asset name \"" + std::string(fileName) +
                         "\" is refused (path separators and \"..\" are not allowed)");
}

}  // namespace

engine::Task<ErasedAsset> ResourceStation::LoadErased(AssetType type, eBundle bundle, std::string fileName,
                                                      std::string extension) {
    if (!IsPlainName(fileName)) {
        WarnRefusedName(fileName);
        co_return ErasedAsset{};
    }
    if (!IsInitialized())
        co_await Init();
    std::string key = Key(bundle, fileName);
    const std::string address = FileFullPath(bundle, fileName, extension);
    // Reported ahead of the pool lookup, so a picture that a preload has already cached is still
    // noted when it is asked for.
    if (type == AssetType::Sprite || type == AssetType::Texture)
        PlaceholderArt::Requested(address);
    // An entry with an empty handle is a hit too, which keeps a missing asset from being asked for
    // again.
    if (const ErasedAsset* cached = FindCached(type, key))
        co_return *cached;
    ErasedAsset asset = LoadFromSource(type, address);
    // Another load of the key may have finished first; its entry stays, this caller gets its own.
    AddToPool(type, key, asset);
    co_return asset;
}

// Unlike LoadErased, this does not cache empty results, so a location that failed here is tried
// again at its first ordinary request. Placeholder pictures are not reported either, since nothing
// has asked for them yet.
engine::Task<void> ResourceStation::PreloadErased(AssetType type, eBundle bundle,
                                                  std::vector<AssetLocation> locations) {
    if (!IsInitialized())
        co_await Init();
    // The asynchronous picture loads are called on the concrete catalogue store, not through
    // IAssetSource; other stores and types take the sequential loop below.
    if (auto* catalogue = dynamic_cast<CatalogueAssetSource*>(&Source());
        catalogue != nullptr && (type == AssetType::Texture || type == AssetType::SpriteAtlas)) {
        std::vector<ErasedAsset> loaded = co_await PreloadPictures(*catalogue, type, locations);
        // Cached in the group's order, whichever finished first: the first of a name wins, as in order.
        for (size_t index = 0; index < locations.size(); ++index) {
            if (loaded[index])
                AddToPool(type, Key(bundle, locations[index].name), std::move(loaded[index]));
        }
        co_return;
    }
    for (const AssetLocation& location : locations) {
        ErasedAsset asset = LoadFromSource(type, location.address);
        if (asset)
            AddToPool(type, Key(bundle, location.name), std::move(asset));
    }
}

engine::Task<std::vector<AssetLocation>> ResourceStation::GetResourceLocations(eBundle bundle) {
    if (!IsInitialized())
        co_await Init();
    co_return Source().LocationsWithLabel(BundleName(bundle));
}

engine::GameObject* ResourceStation::Clone(const TemplateAsset& asset, const TemplateCloneOption& option) {
    // Looked up only now, after LoadObject's awaits; if it yields null the clone is made without a
    // parent.
    engine::Transform* parent = option.Parent.Get();
    engine::GameObject* clone =
        engine::Templates::Instantiate(asset.group, asset.name, parent ? &parent->GetGameObject() : nullptr);
    if (clone == nullptr)
        throw std::runtime_error("Template " + asset.group + "/" + asset.name + " cannot be cloned");
    engine::Transform& transform = clone->GetTransform();
    transform.SetPosition(option.Position);
    transform.SetRotation(option.EffectiveRotation());
    return clone;
}

engine::Task<engine::GameObject*> ResourceStation::LoadObject(eBundle bundle, std::string fileName,
                                                              TemplateCloneOption option) {
    if (!IsPlainName(fileName)) {
        WarnRefusedName(fileName);
        throw std::runtime_error("Template name " + fileName + " is refused");
    }
    if (!IsInitialized())
        co_await Init();
    const std::string key = Key(bundle, fileName);
    std::shared_ptr<const TemplateAsset> asset;
    // An empty entry is treated like no entry here, so the store is asked again, unlike in
    // LoadErased.
    if (const ErasedAsset* cached = FindCached(AssetType::Template, key); cached && *cached)
        asset = RestoreAsset<TemplateAsset>(*cached);
    else
        asset = Source().LoadTemplate(FileFullPath(bundle, fileName, sFileExtension::Template));
    if (!asset)
        throw std::runtime_error("Template " + FileFullPath(bundle, fileName, sFileExtension::Template) +
                                 " cannot be loaded");
    co_return Clone(*asset, option);
}

engine::Task<std::shared_ptr<const engine::Sprite>> ResourceStation::LoadSprite(std::string atlasName,
                                                                                std::string spriteName) {
    auto atlas =
        co_await LoadAsset<engine::SpriteAtlas>(eBundle::SpriteAtlas, atlasName, sFileExtension::SpriteAtlas);
    // A refused atlas name also ends here, because LoadAsset returns it as an empty handle.
    if (!atlas)
        throw std::runtime_error("Sprite atlas " + atlasName + " is missing");
    // Noted once the atlas is there but before the sprite is looked up, so a listed name is
    // reported even when the atlas lacks it.
    PlaceholderArt::RequestedSprite(atlasName, spriteName);
    co_return atlas->Find(spriteName);
}

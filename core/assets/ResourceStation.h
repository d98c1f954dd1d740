#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assets/AssetLocation.h"
#include "core/assets/AssetType.h"
#include "core/assets/IAssetSource.h"
#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/assets/sFileExtension.h"
#include "core/base/Singleton.h"
#include "core/base/TypeName.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
class GameObject;
}

// The single door to the asset store. Every asset belongs to a group (eBundle) and is addressed by
// the group's folder, its file name and its extension. Whatever loads stays cached for the rest of the
// process under the type it was asked as and the key "<group>_<file name>" — a missing asset too, so
// it is asked for once and stays missing. Also clones object templates, takes sprites out of sprite
// atlases and preloads whole groups by their label.
//
// Every operation is static; requests made before or while Init runs wait for it (the first request
// starts it). Loads complete at once on the desktop store, but callers must await them.
class ResourceStation : public Singleton<ResourceStation> {
public:
    // The folder prefix shared by every group (the content folder itself).
    static constexpr const char* AssetPathRoot = "";
    static constexpr const char* KeyFormat = "{0}_{1}";
    static constexpr const char* FilePathFormat = "{0}{1}{2}";

    ResourceStation();
    ~ResourceStation() override;

    // The asset store (by default the local content catalogue). Replacing it forgets nothing cached.
    static void SetSource(std::unique_ptr<IAssetSource> source);
    static IAssetSource& Source();

    // Awaits the store's initialisation; fails with the store's error when that fails.
    static engine::Task<void> Init();
    static bool IsInitialized();

    // The group's folder with the root in front.
    static const std::string& BundlePath(eBundle bundle);
    static std::string Key(eBundle bundle, std::string_view fileName);
    // A file or atlas name as the groups hold them: not empty, no path separator, no "..", no NUL.
    // Names built from table or configuration text are checked against this before any load; a name
    // that fails loads as nothing (objects: an error), with a warning.
    static bool IsPlainName(std::string_view fileName);
    static std::string FileFullPath(eBundle bundle, std::string_view fileName, std::string_view extension);
    // The template an address of groups MapObject … ElementUI names (group = member name).
    static std::optional<TemplateAsset> TemplateAtAddress(std::string_view address);

    // The cached or loaded asset; empty when missing. T: TextAsset, engine::Texture, engine::Sprite,
    // engine::SpriteAtlas, engine::AudioClip, MaterialAsset, TemplateAsset.
    template <typename T>
    static engine::Task<typename AssetTraits<T>::Pointer> LoadAsset(eBundle bundle, std::string fileName,
                                                                    std::string extension) {
        ErasedAsset asset =
            co_await LoadErased(AssetTraits<T>::Type, bundle, std::move(fileName), std::move(extension));
        co_return RestoreAsset<T>(asset);
    }

    // A fresh clone "<template name>(Clone)" of the group's template, under the option's parent at the
    // option's world position and rotation. The caller owns it. Fails (std::runtime_error) when the
    // template cannot be loaded. A template preloaded with the group is used without asking the store;
    // any other is asked for at every call and never cached.
    static engine::Task<engine::GameObject*> LoadObject(eBundle bundle, std::string fileName,
                                                        TemplateCloneOption option);

    // The named sprite of the sprite atlas `atlasName` of group SpriteAtlas; empty when the atlas has no
    // such sprite. Fails (std::runtime_error) when the atlas itself is missing.
    static engine::Task<std::shared_ptr<const engine::Sprite>> LoadSprite(std::string atlasName,
                                                                          std::string spriteName);

    // The locations of every asset labelled with the group's name, of any type.
    static engine::Task<std::vector<AssetLocation>> GetResourceLocations(eBundle bundle);
    // Loads every location as T and caches each under "<group>_<asset name>" (the first of a name wins).
    // A location that does not load as T is skipped.
    template <typename T>
    static engine::Task<void> Preload(eBundle bundle, std::vector<AssetLocation> locations) {
        co_await PreloadErased(AssetTraits<T>::Type, bundle, std::move(locations));
    }

    // Adds the entry unless the key is already present for that type.
    static void AddToPool(AssetType type, const std::string& key, ErasedAsset asset);
    template <typename T>
    static void AddToPool(const std::string& key, const typename AssetTraits<T>::Pointer& asset) {
        AddToPool(AssetTraits<T>::Type, key, EraseAsset<T>(asset));
    }
    static bool PoolHasObject(AssetType type, const std::string& key);
    // Number of cached entries of a type (missing ones included).
    static size_t PoolCount(AssetType type);

    // A new T built from the JSON text "<full name of T>.json" of group Table (the text alone is
    // cached). T is constructible from a std::string. Fails when the text is missing.
    template <typename T>
    static engine::Task<T> LoadTable() {
        const std::string& name = TypeFullName<T>();
        auto text = co_await LoadAsset<TextAsset>(eBundle::Table, name, sFileExtension::TextAsset_JSON);
        if (!text)
            throw std::runtime_error("Table text " + name + " is missing");
        co_return T(text->text);
    }

private:
    using KeyMap = std::unordered_map<std::string, ErasedAsset>;
    struct InitState;

    static engine::Task<ErasedAsset> LoadErased(AssetType type, eBundle bundle, std::string fileName,
                                                std::string extension);
    static engine::Task<void> PreloadErased(AssetType type, eBundle bundle,
                                            std::vector<AssetLocation> locations);
    static engine::Task<void> RunInit(std::shared_ptr<InitState> state, IAssetSource& source);
    static ErasedAsset LoadFromSource(AssetType type, const std::string& address);
    static const ErasedAsset* FindCached(AssetType type, const std::string& key);
    static engine::GameObject* Clone(const TemplateAsset& asset, const TemplateCloneOption& option);

    std::unique_ptr<IAssetSource> source_;
    std::shared_ptr<InitState> init_;
    engine::Task<void> initRun_;
    std::array<KeyMap, AssetTypeCount> pool_;
};

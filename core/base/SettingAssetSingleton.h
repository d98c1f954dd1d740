#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/base/SettingAssetLoader.h"
#include "core/base/SingletonReset.h"
#include "core/base/TypeName.h"

// A settings asset with one reachable instance, loaded on first use from the built-in resource
// T::AssetFolder + T's type name ("SettingFile/BaseSetting") and cached; DestroyInstance makes the
// next access load it again. T is a JSON record (BRIM_JSON_FIELDS) whose member initialisers are
// the defaults; a subclass may shadow AssetFolder ("UISettingFile/").
// A missing or unreadable asset is logged and answered with a default T, so Instance is never null;
// AssetFound tells the two apart.
// Derive as `class BaseSetting : public SettingAssetSingleton<BaseSetting>`.
template <typename T>
class SettingAssetSingleton {
public:
    static constexpr const char* AssetFolder = "SettingFile/";

    virtual ~SettingAssetSingleton() = default;

    static T& Instance() {
        if (!_instance) {
            RegisterReset();
            _instance = SettingAssetLoader::Load<T>(AssetPath());
            assetFound_ = _instance != nullptr;
            if (!_instance)
                _instance = std::make_unique<T>();
        }
        return *_instance;
    }
    static std::string AssetPath() { return std::string(T::AssetFolder) + TypeShortName<T>(); }
    // Whether the instance came from the asset (false for the default stand-in); loads it first.
    static bool AssetFound() {
        Instance();
        return assetFound_;
    }
    // Stores an instance (tests, tools); null forgets it.
    static void SetInstance(std::unique_ptr<T> instance) {
        RegisterReset();
        _instance = std::move(instance);
        assetFound_ = _instance != nullptr;
    }
    // Drops the cached asset; the next Instance loads it again.
    static void DestroyInstance() { _instance.reset(); }
    static bool IsLoaded() { return _instance != nullptr; }

    // Empty; calling it on Instance() makes sure the asset is loaded.
    virtual void Creation() {}

protected:
    SettingAssetSingleton() = default;
    SettingAssetSingleton(const SettingAssetSingleton&) = default;
    SettingAssetSingleton& operator=(const SettingAssetSingleton&) = default;

private:
    static void RegisterReset() {
        if (resetRegistered_)
            return;
        resetRegistered_ = true;
        SingletonReset::Register([] { _instance.reset(); });
    }

    static inline std::unique_ptr<T> _instance;
    static inline bool assetFound_ = false;
    static inline bool resetRegistered_ = false;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

// The pictures of one content folder ("<folder><name>.png") as textures of the installed render
// device (a null device while none is installed), each made into what its user draws (`make`). Each
// picture is read once per device; a missing one gives nothing and logs "<what> <path> is missing".
template <typename Made>
class DevicePictures {
public:
    using Make = std::function<std::shared_ptr<Made>(std::shared_ptr<engine::Texture>, const std::string&)>;

    DevicePictures(std::string folder, std::string what, Make make)
        : folder_(std::move(folder)), what_(std::move(what)), make_(std::move(make)) {}

    std::shared_ptr<Made> Get(std::string_view name) {
        engine::RenderDevice& device = Device();
        std::string key(name);
        if (auto found = cache_.find(key); found != cache_.end()) {
            if (found->second.device == &device && found->second.deviceLifetime.Alive())
                return found->second.made;
        }
        std::shared_ptr<Made> made;
        const std::string path = folder_ + key + ".png";
        if (auto bytes = engine::Resources::LoadBytes(path)) {
            if (std::shared_ptr<engine::Texture> texture = device.LoadTexture(*bytes))
                made = make_(std::move(texture), key);
        }
        if (!made)
            engine::Log::Warning(what_ + " " + path + " is missing");
        cache_[key] = Entry{made, &device, device.DeviceLifetime()};
        return made;
    }

    void Clear() { cache_.clear(); }

private:
    struct Entry {
        std::shared_ptr<Made> made;
        const engine::RenderDevice* device = nullptr;
        engine::LifetimeRef deviceLifetime;
    };

    static engine::RenderDevice& Device() {
        if (engine::RenderDevice* installed = engine::SceneRenderer::Device())
            return *installed;
        static engine::NullRenderDevice fallback;
        return fallback;
    }

    std::string folder_;
    std::string what_;
    Make make_;
    std::unordered_map<std::string, Entry> cache_;
};

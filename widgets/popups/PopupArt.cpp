#include "widgets/popups/PopupArt.h"

#include <string>
#include <unordered_map>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"

namespace {

struct Loaded {
    std::shared_ptr<const engine::Sprite> sprite;
    const engine::RenderDevice* device = nullptr;
    engine::LifetimeRef deviceLifetime;
};

std::unordered_map<std::string, Loaded>& Cache() {
    static std::unordered_map<std::string, Loaded> cache;
    return cache;
}

engine::RenderDevice& Device() {
    if (engine::RenderDevice* installed = engine::SceneRenderer::Device())
        return *installed;
    static engine::NullRenderDevice fallback;
    return fallback;
}

}  // namespace

std::shared_ptr<const engine::Sprite> PopupArt::Sprite(std::string_view name) {
    engine::RenderDevice& device = Device();
    std::string key(name);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) {
        if (found->second.device == &device && found->second.deviceLifetime.Alive())
            return found->second.sprite;
    }
    std::shared_ptr<const engine::Sprite> sprite;
    const std::string path = std::string(Folder) + key + ".png";
    if (auto bytes = engine::Resources::LoadBytes(path)) {
        if (std::shared_ptr<engine::Texture> texture = device.LoadTexture(*bytes)) {
            const float width = static_cast<float>(texture->Width());
            const float height = static_cast<float>(texture->Height());
            sprite = std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height},
                                                            engine::Vector2{0.5f, 0.5f}, 1.0f,
                                                            engine::SpriteBorder{}, key);
        }
    }
    if (!sprite)
        engine::Log::Warning("Popup picture " + path + " is missing");
    cache[key] = Loaded{sprite, &device, device.DeviceLifetime()};
    return sprite;
}

void PopupArt::Apply(engine::ui::Image& image, std::string_view name) {
    if (std::shared_ptr<const engine::Sprite> sprite = Sprite(name)) {
        image.SetSprite(std::move(sprite));
        image.SetColor(engine::Color::White());
    }
}

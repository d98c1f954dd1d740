#include "rhythm/NoteArt.h"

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
    std::shared_ptr<engine::Texture> texture;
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

std::shared_ptr<engine::Texture> TextureOf(std::string_view name) {
    engine::RenderDevice& device = Device();
    std::string key(name);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) {
        if (found->second.device == &device && found->second.deviceLifetime.Alive())
            return found->second.texture;
    }
    std::shared_ptr<engine::Texture> texture;
    const std::string path = std::string(NoteArt::Folder) + key + ".png";
    if (auto bytes = engine::Resources::LoadBytes(path))
        texture = device.LoadTexture(*bytes);
    if (!texture)
        engine::Log::Warning("Play-field picture " + path + " is missing");
    cache[key] = Loaded{texture, &device, device.DeviceLifetime()};
    return texture;
}

}  // namespace

std::shared_ptr<const engine::Sprite> NoteArt::Sprite(std::string_view name, float worldSize,
                                                      engine::Vector2 pivot) {
    std::shared_ptr<engine::Texture> texture = TextureOf(name);
    if (!texture || !(worldSize > 0.0f))
        return nullptr;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height}, pivot,
                                                  width / worldSize, engine::SpriteBorder{},
                                                  std::string(name));
}

std::shared_ptr<const engine::Sprite> NoteArt::Panel(std::string_view name, engine::SpriteBorder border) {
    std::shared_ptr<engine::Texture> texture = TextureOf(name);
    if (!texture)
        return nullptr;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return std::make_shared<const engine::Sprite>(texture, engine::Rect{0.0f, 0.0f, width, height},
                                                  engine::Vector2{0.5f, 0.5f}, 1.0f, border,
                                                  std::string(name));
}

bool NoteArt::Dress(engine::ui::Image& image, std::string_view name, engine::SpriteBorder border,
                    engine::Color tint) {
    std::shared_ptr<const engine::Sprite> sprite = Panel(name, border);
    if (!sprite)
        return false;
    image.SetSprite(std::move(sprite));
    image.SetType(border.IsZero() ? engine::ui::Image::Type::Simple : engine::ui::Image::Type::Sliced);
    image.SetColor(tint);
    return true;
}

void NoteArt::Clear() {
    Cache().clear();
}

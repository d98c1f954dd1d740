/*
 * Turns a picture name into a cached sprite: the name is parsed, the matching painter draws an
 * image, and the render device makes a texture from it. BackgroundOf and BuildingOf serve both
 * Exists and Sprite, so the two agree on which names are valid. BackgroundName and BuildingName
 * write the same prefixes and underscores that these parsers read, so both sides must change
 * together. The sprites sit in one static cache tied to a single device, which is emptied when the
 * device changes, by a frame reset hook or through Reset.
 */
#include "tools/mapeditor/art/MapEditorArt.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "engine/base/FrameHooks.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "tools/artgen/island/BuildingPainter.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "tools/artgen/island/MarkerPainter.h"

namespace {

struct Cache {
    const engine::RenderDevice* device = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
};

Cache& SpriteCache() {
    static Cache cache;
    // A static initialiser registers the hook, so it is added once, on the first call, however
    // often the cache is fetched.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { cache = {}; });
        return true;
    }();
    (void)resetRegistered;
    return cache;
}

// The whole text must be one number: "12" gives 12, while "12a", "+5", an empty text and a value
// too large for int give nothing. A minus sign is accepted, so the callers still have to check the
// range.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<int> BackgroundOf(const std::string& name) {
    if (!name.starts_with("BG_"))
        return std::nullopt;
    std::optional<int> id = Number(std::string_view(name).substr(3));
    if (!id || *id < 0 || *id >= IslandBackgroundPainter::Count)
        return std::nullopt;
    return id;
}

struct BuildingKey {
    int type;
    int style;
    int level;
};

// For "Building_2_0_3" the rest is "2_0_3", with underscores at 1 and 3, which gives type 2, style
// 0 and level 3. A further underscore would stay in the level part, and Number refuses it there.
std::optional<BuildingKey> BuildingOf(const std::string& name) {
    if (!name.starts_with("Building_"))
        return std::nullopt;
    std::string_view rest = std::string_view(name).substr(9);
    const size_t first = rest.find('_');
    const size_t second = first == std::string_view::npos ? first : rest.find('_', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    std::optional<int> type = Number(rest.substr(0, first));
    std::optional<int> style = Number(rest.substr(first + 1, second - first - 1));
    std::optional<int> level = Number(rest.substr(second + 1));
    if (!type || !style || !level || !BuildingPainter::Exists(*type, *style, *level))
        return std::nullopt;
    return BuildingKey{*type, *style, *level};
}

}  // namespace

std::string MapEditorArt::BackgroundName(int id) {
    return "BG_" + std::to_string(id);
}

std::string MapEditorArt::BuildingName(int type, int style, int level) {
    return "Building_" + std::to_string(type) + "_" + std::to_string(style) + "_" + std::to_string(level);
}

std::string MapEditorArt::HuntIconName(int index) {
    return "HuntIcon_" + std::to_string(index);
}

std::string MapEditorArt::AreaPointName(int type) {
    return "AreaPoint_" + std::to_string(type);
}

bool MapEditorArt::Exists(const std::string& name) {
    return BackgroundOf(name) || BuildingOf(name) || MarkerPainter::Exists(name);
}

std::shared_ptr<const engine::Sprite> MapEditorArt::Sprite(const std::string& name) {
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    if (device == nullptr || !Exists(name))
        return nullptr;
    Cache& cache = SpriteCache();
    // A texture belongs to the device that made it, so sprites of another device must not be
    // handed out.
    if (cache.device != device) {
        cache.sprites.clear();
        cache.device = device;
    }
    if (auto found = cache.sprites.find(name); found != cache.sprites.end())
        return found->second;
    engine::Image image;
    float pixelsPerUnit = 100.0f;
    engine::SpriteBorder border;
    if (std::optional<int> background = BackgroundOf(name)) {
        image = IslandBackgroundPainter::Paint(*background);
        pixelsPerUnit = IslandBackgroundPainter::PixelsPerUnit;
    } else if (std::optional<BuildingKey> building = BuildingOf(name)) {
        image = BuildingPainter::Paint(building->type, building->style, building->level);
    } else {
        // Exists has already accepted the name, so one that is neither a background nor a building
        // must be a marker.
        image = MarkerPainter::Paint(name);
        if (name == "AreaFrame") {
            const float b = MarkerPainter::AreaFrameBorder;
            border = {b, b, b, b};
        }
    }
    std::shared_ptr<engine::Texture> texture = device->CreateTexture(image);
    // A failed texture is not cached, so the next request for this name paints and tries again.
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<const engine::Sprite>(
        texture,
        engine::Rect{0.0f, 0.0f, static_cast<float>(image.Width()), static_cast<float>(image.Height())},
        engine::Vector2{0.5f, 0.5f}, pixelsPerUnit, border, name);
    cache.sprites.emplace(name, sprite);
    return sprite;
}

void MapEditorArt::Reset() {
    SpriteCache() = {};
}

#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::shared_ptr<Texture> texture, std::string_view json,
                                                   std::string name) {
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("sprites") ||
        !document["sprites"].is_array()) {
        Log::Error("Sprite atlas list is not valid: " + name);
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name_ = std::move(name);
    atlas->texture_ = texture;
    for (const auto& entry : document["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            continue;
        std::string spriteName = entry["name"].get<std::string>();
        Rect rect{entry.value("x", 0.0f), entry.value("y", 0.0f), entry.value("w", 0.0f),
                  entry.value("h", 0.0f)};
        Vector2 pivot{entry.value("pivotX", 0.5f), entry.value("pivotY", 0.5f)};
        SpriteBorder border;
        if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4) {
            const auto& b = entry["border"];
            border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        }
        float pixelsPerUnit = entry.value("pixelsPerUnit", 100.0f);
        atlas->sprites_[spriteName] =
            std::make_shared<const Sprite>(texture, rect, pivot, pixelsPerUnit, border, spriteName);
    }
    return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFiles(RenderDevice& device, const std::string& pngPath,
                                                    const std::string& jsonPath) {
    std::ifstream file(jsonPath, std::ios::binary);
    if (!file) {
        Log::Error("Sprite atlas list not found: " + jsonPath);
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto texture = device.LoadTextureFile(pngPath);
    if (!texture)
        return nullptr;
    return FromJson(std::move(texture), text.str(), std::filesystem::path(pngPath).stem().string());
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    auto it = sprites_.find(std::string(spriteName));
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class RenderDevice;

// Named sprites cut from one texture. The list is JSON:
// {"sprites":[{"name":"Item_Def","x":0,"y":0,"w":64,"h":64}]} with x, y from the top-left of the picture;
// optional per sprite: "pivotX", "pivotY" (normalised, default 0.5), "pixelsPerUnit" (default 100),
// "border": [left, bottom, right, top] in pixels.
class SpriteAtlas {
public:
    // Nullptr (with a log line) when the JSON does not parse or lacks the sprite list.
    static std::unique_ptr<SpriteAtlas> FromJson(std::shared_ptr<Texture> texture, std::string_view json,
                                                 std::string name = {});
    // Loads "<base>.png" and "<base>.json"; nullptr (with a log line) when either is missing or bad.
    static std::unique_ptr<SpriteAtlas> LoadFiles(RenderDevice& device, const std::string& pngPath,
                                                  const std::string& jsonPath);

    // Nullptr when the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> Find(std::string_view spriteName) const;
    const std::string& Name() const { return name_; }
    std::vector<std::string> SpriteNames() const;
    size_t Count() const { return sprites_.size(); }
    const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace engine

/*
 * Builds named sprites over one shared texture from a JSON list. LoadFiles reads the list and the
 * picture and passes both to FromJson, which is strict about the document but lenient about its
 * entries: an unusable number falls back to its default and an entry without a name is skipped.
 * Lookups then work on the finished map.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

namespace engine {

namespace {

// A number as a float; nothing for another kind of value or one beyond the float range.
std::optional<float> FloatOf(const OrderedJson& value) {
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    // Converting a double beyond the float range is undefined, so a value such as 1e39 counts as
    // unusable.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

// A number member of a sprite entry; the fallback when it is absent or no usable number.
float NumberOr(const OrderedJson& entry, const char* member, float fallback) {
    const auto found = entry.find(member);
    return found != entry.end() ? FloatOf(*found).value_or(fallback) : fallback;
}

// A border is taken whole or not at all: three numbers, or four with a string among them, give
// none. The order is left, bottom, right, top, as in SpriteBorder.
std::optional<SpriteBorder> BorderOf(const OrderedJson& entry) {
    const auto found = entry.find("border");
    if (found == entry.end() || !found->is_array() || found->size() != 4)
        return std::nullopt;
    float sides[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto side = FloatOf((*found)[i]);
        if (!side)
            return std::nullopt;
        sides[i] = *side;
    }
    return SpriteBorder{sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::shared_ptr<Texture> texture, std::string_view json,
                                                   std::string name) {
    std::string error;
    const auto document = JsonText::Parse(json, &error);
    if (!document || !document->is_object() || !document->contains("sprites") ||
        !(*document)["sprites"].is_array()) {
        Log::Error("Sprite atlas list is not valid: " + name + (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    // The name is moved only now, as the error message above still needs it.
    atlas->name_ = std::move(name);
    atlas->texture_ = texture;
    int skipped = 0;
    for (const auto& entry : (*document)["sprites"]) {
        // An entry that is no object gets the end iterator, so the test below counts it as
        // skipped.
        const auto spriteName = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || spriteName == entry.end() || !spriteName->is_string()) {
            ++skipped;
            continue;
        }
        // A missing width or height gives a sprite of size zero, which is still added. The rect is
        // not compared with the texture's size.
        Rect rect{NumberOr(entry, "x", 0.0f), NumberOr(entry, "y", 0.0f), NumberOr(entry, "w", 0.0f),
                  NumberOr(entry, "h", 0.0f)};
        Vector2 pivot{NumberOr(entry, "pivotX", 0.5f), NumberOr(entry, "pivotY", 0.5f)};
        const SpriteBorder border = BorderOf(entry).value_or(SpriteBorder{});
        const float pixelsPerUnit = NumberOr(entry, "pixelsPerUnit", 100.0f);
        const std::string key = spriteName->get<std::string>();
        // When a name occurs twice, the later entry replaces the earlier one. Each sprite shares
        // ownership of the texture, so it can outlive the atlas.
        atlas->sprites_[key] =
            std::make_shared<const Sprite>(texture, rect, pivot, pixelsPerUnit, border, key);
    }
    if (skipped > 0)
        Log::Warning("Sprite atlas " + atlas->name_ + ": " + std::to_string(skipped) +
                     " entries without a name are skipped");
    return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFiles(RenderDevice& device, const std::string& pngPath,
                                                    const std::string& jsonPath) {
    // The list is read first, so a missing one costs no texture.
    const auto text = TextFile::ReadText(jsonPath);
    if (!text) {
        Log::Error("Sprite atlas list not found: " + jsonPath);
        return nullptr;
    }
    auto texture = device.LoadTextureFile(pngPath);
    if (!texture)
        return nullptr;
    // The atlas is named after the picture without folder and extension: "art/items.png" gives
    // "items".
    return FromJson(std::move(texture), *text, std::filesystem::path(pngPath).stem().string());
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    // The map is keyed by std::string and has no lookup by view, hence the temporary copy.
    auto it = sprites_.find(std::string(spriteName));
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_)
        names.push_back(name);
    // The map has no defined order; sorting gives callers a repeatable one.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine

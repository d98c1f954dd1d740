#pragma once

#include <memory>
#include <string_view>

#include "core/assets/MaterialAsset.h"
#include "core/assets/TemplateAsset.h"
#include "core/assets/TextAsset.h"

namespace engine {
class AudioClip;
class Sprite;
class SpriteAtlas;
class Texture;
}  // namespace engine

// The types an asset can be requested as. The cache keeps one map per type, so one file asked for
// as a texture and as a sprite makes two entries.
enum class AssetType { Template, Sprite, SpriteAtlas, Texture, Text, AudioClip, Material };

inline constexpr int AssetTypeCount = 7;

std::string_view AssetTypeName(AssetType type);

// What a request for T returns: a shared handle (empty when the asset is missing).
template <typename T>
struct AssetTraits;

template <>
struct AssetTraits<TemplateAsset> {
    static constexpr AssetType Type = AssetType::Template;
    using Pointer = std::shared_ptr<const TemplateAsset>;
};
template <>
struct AssetTraits<engine::Sprite> {
    static constexpr AssetType Type = AssetType::Sprite;
    using Pointer = std::shared_ptr<const engine::Sprite>;
};
template <>
struct AssetTraits<engine::SpriteAtlas> {
    static constexpr AssetType Type = AssetType::SpriteAtlas;
    using Pointer = std::shared_ptr<const engine::SpriteAtlas>;
};
template <>
struct AssetTraits<engine::Texture> {
    static constexpr AssetType Type = AssetType::Texture;
    using Pointer = std::shared_ptr<engine::Texture>;
};
template <>
struct AssetTraits<TextAsset> {
    static constexpr AssetType Type = AssetType::Text;
    using Pointer = std::shared_ptr<const TextAsset>;
};
template <>
struct AssetTraits<engine::AudioClip> {
    static constexpr AssetType Type = AssetType::AudioClip;
    using Pointer = std::shared_ptr<const engine::AudioClip>;
};
template <>
struct AssetTraits<MaterialAsset> {
    static constexpr AssetType Type = AssetType::Material;
    using Pointer = std::shared_ptr<const MaterialAsset>;
};

// The cache stores every type as an untyped handle; these convert back and forth.
using ErasedAsset = std::shared_ptr<const void>;

template <typename T>
ErasedAsset EraseAsset(const typename AssetTraits<T>::Pointer& asset) {
    return std::static_pointer_cast<const void>(asset);
}

template <typename T>
typename AssetTraits<T>::Pointer RestoreAsset(const ErasedAsset& asset) {
    using Pointer = typename AssetTraits<T>::Pointer;
    using Element = typename Pointer::element_type;
    return std::static_pointer_cast<Element>(std::const_pointer_cast<void>(asset));
}

/*
 * Maps each asset type to its name as a view of a string literal, so the result stays valid for
 * the whole run.
 */
#include "core/assets/AssetType.h"

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Template:
            return "Template";
        case AssetType::Sprite:
            return "Sprite";
        case AssetType::SpriteAtlas:
            return "SpriteAtlas";
        case AssetType::Texture:
            return "Texture";
        case AssetType::Text:
            return "Text";
        case AssetType::AudioClip:
            return "AudioClip";
        case AssetType::Material:
            return "Material";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "";
}

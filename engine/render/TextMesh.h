#pragma once

#include <span>

#include "engine/base/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/TextLayout.h"

namespace engine {

class DrawList;
class GlyphCache;

// Per-character state for text effects: offset in layout units, Euler rotation in degrees and a
// uniform scale about the character's cell centre, and an opacity multiplied into its colour.
struct CharacterTransform {
    Vector3 offset;
    Vector3 rotation;
    float scale = 1.0f;
    float opacity = 1.0f;
};

// Turns laid-out characters into textured quads.
class TextMesh {
public:
    // `transform` maps layout space (y up) to device pixels. `perCharacter`, when not empty, holds
    // one entry per laid-out character (missing entries count as untouched). `alpha` fades the whole text.
    static void Append(DrawList& list, GlyphCache& glyphs, const TextLayoutResult& layout,
                       const Matrix4x4& transform, float alpha = 1.0f,
                       std::span<const CharacterTransform> perCharacter = {});
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace engine

// Pieces the template builders of the play field share.
struct NoteTemplateParts {
    // Notes are built at ten world units to one local unit, lying in the x-z plane (local +y is
    // world +z, toward the top of the screen).
    static constexpr float NoteScale = 10.0f;
    static constexpr engine::Vector3 FlatRotation{90.0f, 0.0f, 0.0f};

    // A child with a sprite renderer showing `picture` at `size` local units wide.
    static engine::SpriteRenderer& Picture(engine::GameObject& parent, std::string name,
                                           std::string_view picture, float size, int sortingOrder,
                                           engine::Vector2 pivot = {0.5f, 0.5f});
    // A child with a world label, its three word states ("TextDef", "TextHit", "TextOut") or the
    // background word's two ("TextIn", "TextHit").
    static engine::WorldText& Label(engine::GameObject& parent, std::string name, float unitsPerPixel,
                                    int fontSize, engine::Color color, int sortingOrder, bool background);
    // A child with a looping particle emitter for a held note, off until started.
    static engine::ParticleSystem& HoldParticles(engine::GameObject& parent, engine::Color color);
};

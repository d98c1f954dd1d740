/*
 * Creates the child objects that several template builders need: a sprite, a word label with its
 * scale animations, and the particle emitter of a held note. Each call makes a new child under the
 * given parent and returns a reference to its main component, which the builder then adjusts or
 * stores in the note.
 */
#include "rhythm/NoteTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "rhythm/NoteArt.h"

// Position and scale of the child are left alone, so the size is multiplied by the parent's scale:
// 2.4 under a flattened note root covers 24 world units.
engine::SpriteRenderer& NoteTemplateParts::Picture(engine::GameObject& parent, std::string name,
                                                   std::string_view picture, float size, int sortingOrder,
                                                   engine::Vector2 pivot) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(NoteArt::Sprite(picture, size, pivot));
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

namespace {

// Builds a state with one track whose two keys run from the first scale at time 0 to the second at
// the end. The track's function holds a reference to the transform, so the transform must outlive
// the animator; Label puts both on the same object.
engine::AnimationState ScaleState(std::string name, engine::Transform& target, float from, float to,
                                  float length) {
    engine::AnimationState state;
    state.name = std::move(name);
    state.length = length;
    engine::AnimationTrack track;
    track.apply = [&target](float value) { target.SetLocalScale({value, value, value}); };
    track.keys = {{0.0f, from}, {length, to}};
    state.tracks.push_back(std::move(track));
    return state;
}

}  // namespace

engine::WorldText& NoteTemplateParts::Label(engine::GameObject& parent, std::string name, float unitsPerPixel,
                                            int fontSize, engine::Color color, int sortingOrder,
                                            bool background) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    auto& text = object.AddComponent<engine::WorldText>();
    text.SetUnitsPerPixel(unitsPerPixel);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetSortingOrder(sortingOrder);
    auto& animator = object.AddComponent<engine::Animator>();
    engine::Transform& transform = object.GetTransform();
    if (background) {
        // Note code plays these states by name, so a renamed state has to be renamed in its Play
        // calls too.
        animator.AddState(ScaleState("TextIn", transform, 0.6f, 1.0f, 0.25f));
        animator.AddState(ScaleState("TextHit", transform, 1.0f, 1.35f, 0.3f));
    } else {
        // Both keys are 1.0, so this state simply holds normal size and undoes the 1.45 or 0.7 at
        // which the other two end.
        animator.AddState(ScaleState("TextDef", transform, 1.0f, 1.0f, 0.1f));
        animator.AddState(ScaleState("TextHit", transform, 1.0f, 1.45f, 0.2f));
        animator.AddState(ScaleState("TextOut", transform, 1.0f, 0.7f, 0.2f));
    }
    return text;
}

engine::ParticleSystem& NoteTemplateParts::HoldParticles(engine::GameObject& parent, engine::Color color) {
    engine::GameObject& object = engine::GameObject::Create("HoldParticles", &parent);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = particles.Settings();
    settings.loop = true;
    settings.duration = 1.0f;
    settings.playOnAwake = false;
    settings.startLifetime = 0.35f;
    settings.startSpeed = 40.0f;
    settings.startSize = 0.35f;
    settings.startColor = color;
    settings.endSizeMultiplier = 0.2f;
    settings.endColorMultiplier = engine::Color{1, 1, 1, 0};
    settings.simulationSpace = engine::SimulationSpace::World;
    // 40 particles a second living 0.35 seconds make about 14 alive at a time, well under the cap
    // of 32.
    settings.emissionRate = 40.0f;
    settings.coneAngle = 180.0f;
    settings.maxParticles = 32;
    particles.ReserveParticles();
    particles.SetSprite(NoteArt::Sprite("SparkDot", 1.0f));
    particles.SetSortingOrder(30);
    return particles;
}

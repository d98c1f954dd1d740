/*
 * Fills the empty root objects of the play field's templates with sprites, labels, colliders,
 * particle systems and the component that drives them. The note builders lay the root flat, create
 * the shared child parts, then add the component and hand it pointers to those parts before the
 * kind's own extras follow. The effect builders pass a Burst of numbers to SparkBurst, which
 * writes the common particle settings, and then change what differs, so such changes must come
 * after that call.
 */
#include "rhythm/NoteTemplateBuilders.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/storage/Resources.h"
#include "rhythm/CheckArea_Drag.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/FallNote.h"
#include "rhythm/FilledSpriteRenderer.h"
#include "rhythm/FullComboObj_Brim.h"
#include "rhythm/MainTipPiontObj.h"
#include "rhythm/NoteArt.h"
#include "rhythm/NoteTemplateParts.h"
#include "rhythm/Note_Word2.h"
#include "rhythm/Note_WordBg.h"
#include "rhythm/TipPiontObj.h"
#include "rhythm/TweenAnimation.h"

namespace {

using Parts = NoteTemplateParts;

// WordNote also appends "Linked" to this name for the second picture, so a new name here needs a
// linked counterpart in NoteArt. Normal and any kind without a case share the plain picture.
const char* WordPicture(NoteType kind) {
    switch (kind) {
        case NoteType::Double:
            return "WordEXNote";
        case NoteType::BigNote:
            return "WordBigNote";
        case NoteType::DragNote:
            return "WordDragNote";
        case NoteType::ArrowNote:
            return "WordArrowNote";
        case NoteType::HoldNote:
            return "WordHoldNote";
        default:
            return "WordNote";
    }
}

const char* FallPicture(NoteType kind) {
    switch (kind) {
        case NoteType::Double:
            return "FallEXNote";
        case NoteType::BigNote:
            return "FallBigNote";
        case NoteType::DragNote:
            return "FallDragNote";
        case NoteType::ArrowNote:
            return "FallArrowNote";
        case NoteType::HoldNote:
            return "FallHoldNote";
        default:
            return "FallNote";
    }
}

// Width in the note's local units. Flat scales the root by 10, so a big note's 3.2 comes to 32
// world units and a drag note's 1.4 to 14. The tip circle's width and the word's offset are
// derived from it too.
float WordSize(NoteType kind) {
    switch (kind) {
        case NoteType::BigNote:
            return 3.2f;
        case NoteType::DragNote:
            return 1.4f;
        default:
            return 2.4f;
    }
}

// Overwrites the root's rotation and scale, so that the children can be placed in plain x-y units.
// A builder that sets its own root rotation has to do so after this call.
void Flat(engine::GameObject& root) {
    engine::Transform& transform = root.GetTransform();
    transform.SetLocalEulerAngles(Parts::FlatRotation);
    transform.SetLocalScale(engine::Vector3::One() * Parts::NoteScale);
}

// The arrow of an arrow note: a turn holder and the arrow picture above the note.
void AddArrow(engine::GameObject& root, NoteComponent& note, float height, float size) {
    // The holder stays at the note's centre while the picture is offset from it, so turning the
    // holder swings the arrow around the note. With height 1.9 the arrow circles at 1.9 local
    // units; with 0 it turns on the spot. The note receives the picture's object, not the holder.
    engine::GameObject& turn = engine::GameObject::Create("ArrowTurn", &root);
    engine::SpriteRenderer& arrow = Parts::Picture(turn, "Arrow", "Arrow", size, 14);
    arrow.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    note.Arrow = &arrow.GetGameObject();
    note.ArrowSprite = &arrow;
}

// The sphere sits on a child of its own, so the "Note" tag marks that child and leaves the root's
// tag as it was.
void AddDragCollider(engine::GameObject& root, float radius) {
    engine::GameObject& hit = engine::GameObject::Create("Hit", &root);
    hit.SetTag("Note");
    auto& collider = hit.AddComponent<engine::SphereCollider>();
    collider.SetRadius(radius);
    collider.SetIsTrigger(true);
}

}  // namespace

// Sorting orders stack the parts: hold halo 9, picture 10, hold ring 11, tip circle 12, needle 13,
// arrow 14, dot 15, word 20. A new part needs a number that fits into this ladder.
void NoteTemplateBuilders::WordNote(engine::GameObject& root, NoteType kind) {
    Flat(root);
    const float size = WordSize(kind);
    const std::string picture = WordPicture(kind);
    engine::SpriteRenderer& sprite = Parts::Picture(root, "Picture", picture, size, 10);
    // Slightly wider than the picture: a 2.4 note gets a 2.76 circle. This is the closed size;
    // Note_Word2 enlarges it up to five times while the note approaches.
    engine::SpriteRenderer& circle = Parts::Picture(root, "TipCircle", "TipCircle", size * 1.15f, 12);
    // 85 is also what Note_Word2::FontSizeOf gives for the shortest words; RestNote sets the size
    // anew for each word it shows.
    engine::WorldText& word = Parts::Label(root, "Word", 0.014f, 85, engine::Color::White(), 20, false);
    word.SetBoxSize({8.0f, 2.0f});
    // A word on a falling field would read upside down; words stay on the note, a little below.
    word.GetTransform().SetLocalPosition({0.0f, -0.05f * size, 0.0f});

    // Note_Word2::Awake reads TipCircle, WordText and NotePoint to record their original look, so
    // these pointers have to be set before it runs.
    auto& note = root.AddComponent<Note_Word2>();
    note.MyMoveType = NoteMoveType::WordNote;
    note.MyNoteType = kind;
    note.ID = static_cast<int>(kind);
    note.NoteSprite = &sprite;
    // Plain picture first, linked one second, both made at the same width so that a swap keeps the
    // note's size.
    note.NoteImages = {sprite.GetSprite(), NoteArt::Sprite(picture + "Linked", size)};
    note.TipCircle = &circle.GetTransform();
    note.TipCircleSpriteRenderer = &circle;
    note.WordText = &word;
    note.WordAnimator = word.GetGameObject().GetComponent<engine::Animator>();
    switch (kind) {
        case NoteType::BigNote: {
            // Stands in for the word: RestNote hides the dot when the row brings a word and shows
            // it when it does not.
            engine::SpriteRenderer& dot = Parts::Picture(root, "NotePoint", "NoteDot", 0.9f, 15);
            note.NotePoint = &dot;
            break;
        }
        case NoteType::DragNote:
            note.LookNextNote = true;
            AddDragCollider(root, 1.2f);
            break;
        case NoteType::ArrowNote:
            AddArrow(root, note, 1.9f, 1.3f);
            break;
        case NoteType::HoldNote: {
            engine::GameObject& ring = engine::GameObject::Create("HoldTip", &root);
            auto& fill = ring.AddComponent<FilledSpriteRenderer>();
            fill.SetSprite(NoteArt::Sprite("HoldRing", 3.4f));
            fill.SetSortingOrder(11);
            note.HoldTip = &fill;
            // RestNoteSet picks index 1 for a linked note and 0 otherwise, so the order of the two
            // entries matters.
            note.HoldTipSprite = {fill.GetSprite(), NoteArt::Sprite("HoldRingLinked", 3.4f)};
            engine::GameObject& bar = engine::GameObject::Create("HoldBar", &root);
            // The pivot at the bottom centre puts the needle's foot on the holder's origin.
            // HoldLineUpdate turns the holder, HoldBar, and the needle sweeps around the ring like
            // a clock hand.
            Parts::Picture(bar, "Needle", "HoldNeedle", 1.7f, 13, {0.5f, 0.0f});
            note.HoldBar = &bar.GetTransform();
            engine::SpriteRenderer& halo = Parts::Picture(root, "HoldBar2", "HoldHalo", 4.2f, 9);
            note.HoldBar2 = &halo.GetGameObject();
            engine::GameObject& fx = engine::GameObject::Create("HoldFX", &root);
            Parts::HoldParticles(fx, {0.85f, 0.7f, 1.0f, 1.0f});
            note.HoldFX = &fx;
            break;
        }
        default:
            break;
    }
}

void NoteTemplateBuilders::FallNote(engine::GameObject& root, NoteType kind) {
    Flat(root);
    const std::string picture = FallPicture(kind);
    constexpr float width = 2.2f;
    engine::SpriteRenderer& sprite = Parts::Picture(root, "Picture", picture, width, 10);
    // The leading :: is needed: inside this member function, plain FallNote names the function
    // itself and not the component type.
    auto& note = root.AddComponent<::FallNote>();
    note.MyMoveType = NoteMoveType::FallNote;
    note.MyNoteType = kind;
    // Word notes use the bare kind value as their ID. The offset of 100 keeps falling notes apart
    // from them as long as the kind values stay between 0 and 99.
    note.ID = 100 + static_cast<int>(kind);
    note.NoteSprite = &sprite;
    note.NoteImages = {sprite.GetSprite(), NoteArt::Sprite(picture + "Linked", width)};
    if (kind == NoteType::ArrowNote)
        AddArrow(root, note, 0.0f, 1.0f);
    if (kind == NoteType::DragNote)
        AddDragCollider(root, 1.0f);
    if (kind == NoteType::HoldNote) {
        // With the pivot at the bottom centre, a longer strip grows only upward from the note
        // along local +y. Orders 6 and 7 keep both strips beneath the note picture at 10, the
        // narrow one over the wide one.
        engine::SpriteRenderer& strip = Parts::Picture(root, "Strip", "HoldStrip", 1.7f, 6, {0.5f, 0.0f});
        // Sliced drawing stretches the middle and keeps the ends in shape, so the length can
        // change through SetSize alone. Both strips start at their cap length.
        strip.SetDrawMode(engine::SpriteDrawMode::Sliced);
        strip.SetSize({1.7f, ::FallNote::StripCap});
        engine::SpriteRenderer& sub = Parts::Picture(root, "StripSub", "HoldStripSub", 0.7f, 7, {0.5f, 0.0f});
        sub.SetDrawMode(engine::SpriteDrawMode::Sliced);
        sub.SetSize({0.7f, ::FallNote::StripSubCap});
        note.StripSprite = &strip;
        note.StripSubSprite = &sub;
        // The linked pictures repeat the width and pivot of the plain ones; a different pivot
        // would make the strip jump when they are swapped.
        note.StripImages = {strip.GetSprite(), NoteArt::Sprite("HoldStripLinked", 1.7f, {0.5f, 0.0f})};
        note.StripSubImages = {sub.GetSprite(), NoteArt::Sprite("HoldStripSubLinked", 0.7f, {0.5f, 0.0f})};
        engine::GameObject& fx = engine::GameObject::Create("HoldFX", &root);
        Parts::HoldParticles(fx, {0.85f, 0.7f, 1.0f, 1.0f});
        note.HoldFX = &fx;
    }
}

void NoteTemplateBuilders::BackgroundWord(engine::GameObject& root) {
    Flat(root);
    // Passing true gives the label the states "TextIn" and "TextHit" in place of the three of a
    // word note. Order 2 puts it below the strips and pictures of the notes.
    engine::WorldText& word =
        Parts::Label(root, "Word", 0.02f, 100, engine::Color{0.85f, 0.8f, 1.0f, 0.75f}, 2, true);
    word.SetBoxSize({12.0f, 3.0f});
    auto& component = root.AddComponent<Note_WordBg>();
    component.WordText = &word;
    component.NoteAnimator = word.GetGameObject().GetComponent<engine::Animator>();
}

namespace {

// Shared body of both guide markers. The root is not flattened or scaled here, just the orb is
// turned, so 12 is the orb's width in root units without the notes' factor of 10.
void Guide(engine::GameObject& root, const char* picture, engine::Color trail) {
    engine::SpriteRenderer& orb = Parts::Picture(root, "Orb", picture, 12.0f, 25);
    orb.GetTransform().SetLocalEulerAngles(Parts::FlatRotation);
    auto& trailRenderer = root.AddComponent<engine::TrailRenderer>();
    trailRenderer.SetTime(0.5f);
    // The trail narrows from 5 to nothing while its colour fades to clear, and order 24 keeps it
    // just under the orb at 25.
    trailRenderer.SetWidth(5.0f, 0.0f);
    trailRenderer.SetColors(trail, trail.WithAlpha(0.0f));
    trailRenderer.SetMinVertexDistance(1.0f);
    trailRenderer.SetSortingOrder(24);
}

}  // namespace

void NoteTemplateBuilders::MainGuide(engine::GameObject& root) {
    Guide(root, "TipPointMain", {0.5f, 0.85f, 1.0f, 0.8f});
    auto& guide = root.AddComponent<MainTipPiontObj>();
    // Guide has just added this renderer to the same root, so the lookup must stay after that
    // call; FreeGuide relies on the same order.
    guide.MyTrailRenderer = root.GetComponent<engine::TrailRenderer>();
}

void NoteTemplateBuilders::FreeGuide(engine::GameObject& root) {
    Guide(root, "TipPointFree", {1.0f, 0.75f, 0.4f, 0.8f});
    auto& guide = root.AddComponent<TipPiontObj>();
    guide.MyTrailRenderer = root.GetComponent<engine::TrailRenderer>();
}

void NoteTemplateBuilders::CheckArea(engine::GameObject& root) {
    CheckArea_Word::BuildPlayField(root);
    engine::GameObject& drag = engine::GameObject::Create("DragArea", &root);
    auto& collider = drag.AddComponent<engine::SphereCollider>();
    // The drag sphere is a trigger on a child, separate from what BuildPlayField sets up on the
    // root. The area component keeps a pointer to it in DragCheckArea, so the child has to live as
    // long as that list is used.
    collider.SetRadius(15.0f);
    collider.SetIsTrigger(true);
    drag.AddComponent<CheckArea_Word_Drag>();
    auto& area = root.AddComponent<CheckArea_Word>();
    area.DragCheckArea.push_back(&collider);
}

void NoteTemplateBuilders::FullCombo(engine::GameObject& root) {
    auto& fullCombo = root.AddComponent<FullComboObj_Brim>();
    engine::GameObject& effect = engine::GameObject::Create("MainFX", &root);
    effect.GetTransform().SetLocalEulerAngles(Parts::FlatRotation);
    engine::SpriteRenderer& burst = Parts::Picture(effect, "Burst", "FullComboBurst", 160.0f, 40);
    auto& grow = burst.GetGameObject().AddComponent<TweenAnimation>();
    // The burst picture grows from zero to full size and fades in over the same half second. The
    // component gets the tween through Obj, so its start lies with whoever walks that list.
    grow.FromScale = engine::Vector3::Zero();
    grow.ToScale = engine::Vector3::One();
    grow.FromAlpha = 0.0f;
    grow.ToAlpha = 1.0f;
    grow.Duration = 0.5f;
    fullCombo.Obj.push_back(&grow);
    auto& sparks = effect.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = sparks.Settings();
    settings.loop = false;
    settings.duration = 1.0f;
    settings.startLifetime = 1.2f;
    settings.startSpeed = 120.0f;
    settings.startSize = 8.0f;
    settings.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
    settings.endColorMultiplier = {1, 1, 1, 0};
    settings.simulationSpace = engine::SimulationSpace::World;
    settings.emissionRate = 0.0f;
    // With an emission rate of 0, the particles come solely from this burst of 60 at time 0, which
    // fits under the cap of 80.
    settings.bursts = {engine::ParticleBurst{0.0f, 60}};
    settings.coneAngle = 180.0f;
    settings.maxParticles = 80;
    sparks.ReserveParticles();
    sparks.SetSprite(NoteArt::Sprite("Spark", 1.0f));
    sparks.SetSortingOrder(41);
    fullCombo.MainFXObj = &effect;
    // Switched off as the last step on the effect, when picture, tween and sparks are complete; it
    // stays hidden until something activates MainFXObj.
    effect.SetActive(false);
    // A sound that is not found leaves its clip field as the component set it up; the template is
    // built all the same.
    if (auto file = engine::Resources::Find("Music/Sound/Finish"))
        fullCombo.FullComboSE1 = engine::AudioClip::LoadFile(file->string());
    if (auto file = engine::Resources::Find("Music/Sound/SE_Get1"))
        fullCombo.FullComboSE2 = engine::AudioClip::LoadFile(file->string());
}

namespace {

// The numbers in which hit effects differ: sparks is how many particles one burst emits, speed and
// size are their start values, and ring is the start size of the single ring particle made by
// RingChild.
struct Burst {
    engine::Color color;
    int sparks;
    float speed;
    float size;
    float ring;
};

// Indexed by grade, so the order of the rows is fixed. Spark count, speed, size and ring all rise
// with the grade.
constexpr Burst Grades[4] = {
    {{0.45f, 0.75f, 1.0f, 1.0f}, 8, 50.0f, 4.0f, 26.0f},   // Good
    {{0.45f, 1.0f, 0.55f, 1.0f}, 10, 60.0f, 4.5f, 30.0f},  // Great
    {{1.0f, 0.85f, 0.3f, 1.0f}, 12, 70.0f, 5.0f, 34.0f},   // Perfect
    {{1.0f, 1.0f, 0.85f, 1.0f}, 16, 85.0f, 5.5f, 40.0f},   // Perfect+
};

// Writes the settings shared by the hit effects and returns a reference to the system's own
// settings, so a caller's later assignments act on the system itself.
engine::ParticleSettings& SparkBurst(engine::ParticleSystem& particles, const Burst& burst,
                                     const char* sprite) {
    engine::ParticleSettings& settings = particles.Settings();
    settings.loop = false;
    settings.playOnAwake = false;
    settings.duration = 0.5f;
    settings.startLifetime = 0.4f;
    settings.startSpeed = burst.speed;
    settings.startSize = burst.size;
    settings.startColor = burst.color;
    settings.endSizeMultiplier = 0.3f;
    settings.endColorMultiplier = {1, 1, 1, 0};
    settings.simulationSpace = engine::SimulationSpace::World;
    settings.emissionRate = 0.0f;
    settings.bursts = {engine::ParticleBurst{0.0f, burst.sparks}};
    settings.coneAngle = 180.0f;
    // Room for two bursts at once: 8 sparks give a cap of 16.
    settings.maxParticles = burst.sparks * 2;
    // Hit effects play while the play runs: their particles' room is made with them.
    particles.ReserveParticles();
    particles.SetSprite(NoteArt::Sprite(sprite, 1.0f));
    particles.SetSortingOrder(35);
    return settings;
}

// A ring that grows and fades where the note was.
void RingChild(engine::GameObject& root, const Burst& burst) {
    // The ring needs another particle system than the sparks, hence the child object.
    engine::GameObject& child = engine::GameObject::Create("Ring", &root);
    auto& ring = child.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = SparkBurst(ring, burst, "SparkRing");
    // Turns the spark settings into one particle that stands still: a single emission, no speed,
    // and a start size taken from ring. It swells by 1.8 in 0.3 seconds, so a ring of 30 ends at
    // 54.
    settings.bursts = {engine::ParticleBurst{0.0f, 1}};
    settings.maxParticles = 2;
    settings.startSpeed = 0.0f;
    settings.startSize = burst.ring;
    settings.startLifetime = 0.3f;
    settings.endSizeMultiplier = 1.8f;
}

}  // namespace

void NoteTemplateBuilders::GradeEffect(engine::GameObject& root, int grade, bool falling) {
    // A grade outside 0 to 3 is clamped: -1 uses the Good row and 7 the Perfect+ row. The row is
    // copied, as the falling variant changes it.
    Burst burst = Grades[grade < 0 ? 0 : (grade > 3 ? 3 : grade)];
    if (falling) {
        // Falling notes get a smaller, slower effect: Perfect+ goes from ring 40 and speed 85 to
        // 32 and 68. Spark count and size stay.
        burst.ring *= 0.8f;
        burst.speed *= 0.8f;
    }
    SparkBurst(root.AddComponent<engine::ParticleSystem>(), burst, "Spark");
    RingChild(root, burst);
}

void NoteTemplateBuilders::ArrowEffect(engine::GameObject& root, bool falling) {
    // The full 14 sparks at speed 140 are meant for the stream below; the root's own system is cut
    // down to 4 slow dots. falling changes nothing but the ring, 30 against 36.
    const Burst burst{{1.0f, 0.75f, 0.35f, 1.0f}, 14, 140.0f, 5.0f, falling ? 30.0f : 36.0f};
    engine::ParticleSettings& settings =
        SparkBurst(root.AddComponent<engine::ParticleSystem>(), burst, "SparkDot");
    settings.bursts = {engine::ParticleBurst{0.0f, 4}};
    settings.startSpeed = 20.0f;
    RingChild(root, burst);
    // A stream along the arrow: the child's +y lies along the root's +z, which the arrow's turn
    // about y points the arrow's way.
    engine::GameObject& stream = engine::GameObject::Create("Stream", &root);
    stream.GetTransform().SetLocalEulerAngles(Parts::FlatRotation);
    engine::ParticleSettings& streamSettings =
        SparkBurst(stream.AddComponent<engine::ParticleSystem>(), burst, "Spark");
    // Narrows the spread from the 180 that SparkBurst sets, so the sparks leave as a jet along the
    // child's axis.
    streamSettings.coneAngle = 12.0f;
}

void NoteTemplateBuilders::SingleEffect(engine::GameObject& root, bool large, bool falling) {
    Burst burst = large ? Burst{{1.0f, 0.95f, 0.6f, 1.0f}, 24, 110.0f, 7.0f, 60.0f}
                        : Burst{{0.6f, 1.0f, 0.7f, 1.0f}, 6, 40.0f, 3.0f, 18.0f};
    // Unlike GradeEffect, this shrinks the ring alone: 60 becomes 48 for the large effect and 18
    // becomes 14.4 for the small one, with the speed unchanged.
    if (falling)
        burst.ring *= 0.8f;
    SparkBurst(root.AddComponent<engine::ParticleSystem>(), burst, "Spark");
    RingChild(root, burst);
}

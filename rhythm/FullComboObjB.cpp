/*
 * Plays the entry and the departure of a four-word banner: a coroutine sets the timing while the
 * per-frame update moves the highlight. An entry picks its path partly at random, starts the
 * travel by setting pathTime_ to zero, and uncovers each word about when the highlight reaches
 * that word's point. Words and backings stay on show after an entry until OutFX fades them or
 * another entry starts. Both directions first stop the routines of this object, so entry and
 * departure do not run against each other.
 */
#include "rhythm/FullComboObjB.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/tween/Tool_Tween.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/ScriptEase.h"
#include "rhythm/NoteArt.h"

namespace {

const engine::Color ClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

// The upper bound of Range is left out of the draw, hence the added one: Rand(10, 14) gives 10,
// 11, 12, 13 or 14.
float Rand(int from, int toInclusive) {
    return static_cast<float>(engine::Random::Range(from, toInclusive + 1));
}

// Undoes the clear colour and the larger scale that OutRoutine leaves on a piece. The Original
// values are used only once the tween has started; before that the piece keeps the look it was
// built with.
void RestoreLook(const engine::ObjRef<Tool_Tween>& tween) {
    if (tween && tween->Started()) {
        tween->ColorValueSet(tween->OriginalColor);
        tween->GetTransform().SetLocalScale(tween->OriginalScale);
    }
}

}  // namespace

bool FullComboObjB::Running() const {
    // Counts the routines started with this object as owner. The travel in Update is not counted,
    // but an entry that plays through takes 1280 ms or more against 720 ms of travel, so it covers
    // both.
    return engine::Routines::RunningCount(this) > 0;
}

void FullComboObjB::HideWords() {
    for (size_t i = 0; i < WordObj.size(); ++i) {
        if (WordObj[i])
            WordObj[i]->GetGameObject().SetActive(false);
        if (WordObjBg[i])
            WordObjBg[i]->GetGameObject().SetActive(false);
    }
}

void FullComboObjB::ShowFX() {
    StartEntry(Entry::FX);
}

void FullComboObjB::ShowR() {
    StartEntry(Entry::R);
}

void FullComboObjB::Show2() {
    StartEntry(Entry::Two);
}

// Common start of the three entries. The words are hidden before their look is restored, so a
// piece faded by OutFX does not flash up at full colour, and they stay hidden until the new
// routine places them.
void FullComboObjB::StartEntry(Entry entry) {
    HideWords();
    for (size_t i = 0; i < WordObj.size(); ++i) {
        RestoreLook(WordObj[i]);
        RestoreLook(WordObjBg[i]);
    }
    engine::Routines::StopAll(this);
    engine::Routines::Start({Lifetime(), this}, [this, entry] { return EntryRoutine(entry); });
}

engine::Task<> FullComboObjB::EntryRoutine(Entry entry) {
    // Without a highlight the whole entry is skipped: no sound is played and no word appears.
    if (!MovePoint)
        co_return;
    // This random start is read back as path_[0] after the switch, so it has to be set before the
    // insert.
    MovePoint->GetTransform().SetLocalPosition({-150.0f, 0.0f, Rand(-35, 34)});
    MovePoint->SetActive(true);
    switch (entry) {
        // In each entry the first four points also receive the words; the last two only carry the
        // highlight on to the right, past all of them.
        case Entry::FX:
            path_ = {{-70.0f, 0.0f, Rand(10, 14)},  {-22.5f, 0.0f, Rand(-5, -1)},
                     {25.0f, 0.0f, Rand(0, 9)},     {70.0f, 0.0f, Rand(-15, 14)},
                     {150.0f, 0.0f, Rand(-50, 49)}, {250.0f, 0.0f, Rand(-35, 34)}};
            break;
        case Entry::R:
            path_ = {{-70.0f, 0.0f, Rand(-35, 34)}, {-22.5f, 0.0f, Rand(-25, 24)},
                     {25.0f, 0.0f, Rand(-30, 29)},  {70.0f, 0.0f, Rand(-50, 49)},
                     {150.0f, 0.0f, Rand(-50, 49)}, {250.0f, 0.0f, Rand(-35, 34)}};
            break;
        case Entry::Two:
            // The words form a diamond here: left, far side (z 40), right and near side (z -40),
            // with only the left and right ones varied.
            path_ = {{-50.0f, 0.0f, Rand(-5, 4)},   {0.0f, 0.0f, 40.0f},
                     {50.0f, 0.0f, Rand(-5, 4)},    {0.0f, 0.0f, -40.0f},
                     {150.0f, 0.0f, Rand(-35, 34)}, {250.0f, 0.0f, Rand(-35, 34)}};
            break;
    }
    // The highlight runs from where it stands through the six points.
    path_.insert(path_.begin(), MovePoint->GetTransform().LocalPosition());
    // Zero sets Update moving. PathTime over six segments is 0.72 / 6 = 0.12 s each, which is the
    // 120 ms waited before each word, so the highlight arrives at path_[1] as the first word
    // appears, at path_[2] with the second, and so on. PathTime, the number of points and these
    // delays have to change together.
    pathTime_ = 0.0f;
    SoundManager::Instance().PlaySound(FullComboSE1);
    co_await engine::Delay(120);
    for (size_t i = 0; i < WordObj.size(); ++i) {
        const engine::Vector3 at = path_[i + 1];
        if (WordObjBg[i]) {
            // One unit under the word, so that the word lies over its plate when seen from above.
            WordObjBg[i]->GetTransform().SetLocalPosition({at.x, -1.0f, at.z});
            WordObjBg[i]->GetGameObject().SetActive(true);
        }
        if (WordObj[i]) {
            WordObj[i]->GetTransform().SetLocalPosition(at);
            WordObj[i]->GetGameObject().SetActive(true);
        }
        const bool last = i + 1 == WordObj.size();
        // The fourth word comes at 480 ms. The longer wait after it outlasts the remaining 240 ms
        // of travel, and with the closing 500 ms FX ends at 1280 ms, the other two at 1480 ms.
        co_await engine::Delay(!last ? 120 : (entry == Entry::FX ? 300 : 500));
    }
    if (entry == Entry::FX) {
        co_await engine::Delay(500);
    } else {
        SoundManager::Instance().PlaySound(FullComboSE2);
        co_await engine::Delay(500);
    }
    MovePoint->SetActive(false);
}

// Maps t from 0 to 1 onto the path, giving each segment the same time whatever its length. With
// seven points, t = 0.25 gives along = 1.5, so index 1 and local 0.5: halfway from path_[1] to
// path_[2].
void FullComboObjB::PlaceOnPath(float t) {
    if (path_.size() < 2 || !MovePoint)
        return;
    const float segments = static_cast<float>(path_.size() - 1);
    const float along = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1 along equals the number of segments; the cap keeps index + 1 inside the path and
    // ends the travel exactly on the last point.
    const size_t index = std::min(static_cast<size_t>(along), path_.size() - 2);
    const float local = along - static_cast<float>(index);
    const engine::Vector3 from = path_[index];
    const engine::Vector3 to = path_[index + 1];
    engine::Transform& transform = MovePoint->GetTransform();
    transform.SetLocalPosition(from + (to - from) * local);
    const engine::Vector3 heading = to - from;
    // Turns the highlight about y to face along the segment, 0 degrees for +z and 90 for +x. Two
    // equal points give no direction, so the angle then stays as it was.
    if (heading.x != 0.0f || heading.z != 0.0f)
        transform.SetLocalEulerAngles({0.0f, std::atan2(heading.x, heading.z) * 57.29578f, 0.0f});
}

void FullComboObjB::Update() {
    // A negative time means that no travel is under way.
    if (pathTime_ < 0.0f)
        return;
    pathTime_ += engine::Time::DeltaTime();
    PlaceOnPath(pathTime_ / PathTime);
    // The position has already been clamped to the last point in this frame, so the travel ends
    // there even when a long frame overshoots PathTime.
    if (pathTime_ >= PathTime)
        pathTime_ = -1.0f;
}

void FullComboObjB::OutFX() {
    engine::Routines::StopAll(this);
    engine::Routines::Start({Lifetime(), this}, [this] { return OutRoutine(); });
}

// Each word takes 100 ms before the next begins, with its backing 30 ms ahead of it. The last wait
// of 570 ms is longer than the 0.5 s tweens, so HideWords, at about 1100 ms, cuts none of them
// off.
engine::Task<> FullComboObjB::OutRoutine() {
    SoundManager::Instance().PlaySound(FullComboSE2);
    co_await engine::Delay(200);
    for (size_t i = 0; i < WordObj.size(); ++i) {
        if (Tool_Tween* backing = WordObjBg[i].Get()) {
            backing->ColorTo(ClearBlack, 0.35f);
            backing->ScaleTo(3.0f, 0.5f, engine::ScriptEase::OutQuad);
        }
        co_await engine::Delay(30);
        if (Tool_Tween* word = WordObj[i].Get()) {
            word->ColorTo(ClearBlack, 0.5f);
            word->ScaleTo(2.0f, 0.5f, engine::ScriptEase::InQuad);
        }
        co_await engine::Delay(i + 1 < WordObj.size() ? 70 : 570);
    }
    HideWords();
}

FullComboObjB& FullComboObjB::Build(engine::GameObject& parent, const char* name,
                                    const std::array<const char*, 4>& words, engine::Color color) {
    engine::GameObject& root = engine::GameObject::Create(name, &parent);
    root.GetTransform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    // Each look lies flat on the field (its own x-y plane turned onto the field's x-z plane).
    auto flat = [](engine::GameObject& object) {
        object.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    };
    engine::GameObject& point = engine::GameObject::Create("MovePoint", &root);
    engine::GameObject& pointLook = engine::GameObject::Create("Look", &point);
    flat(pointLook);
    auto& spark = pointLook.AddComponent<engine::QuadRenderer>();
    // Size and tint for a plain quad, kept when no picture is found; with a picture the tint turns
    // white so that its own colours show.
    spark.SetSize({14.0f, 14.0f});
    spark.SetTintColor(engine::Color{1.0f, 1.0f, 0.8f, 1.0f});
    if (auto picture = NoteArt::Sprite("StageAllPerfectSpark", 24.0f)) {
        spark.SetSprite(std::move(picture));
        spark.SetSize({24.0f, 24.0f});
        spark.SetTintColor(engine::Color::White());
        spark.SetSubdivisions(1);  // small enough not to warp; a grid would show seams in the picture
    }
    point.SetActive(false);

    std::array<engine::ObjRef<Tool_Tween>, 4> pieces;
    std::array<engine::ObjRef<Tool_Tween>, 4> backings;
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject& backing = engine::GameObject::Create("WordBg" + std::to_string(i), &root);
        flat(backing);
        auto& quad = backing.AddComponent<engine::QuadRenderer>();
        quad.SetSize({44.0f, 36.0f});
        quad.SetTintColor(engine::Color{0.05f, 0.05f, 0.12f, 0.85f});
        if (auto plate = NoteArt::Sprite("StageAllPerfectPlate", 48.0f)) {
            quad.SetSprite(std::move(plate));
            quad.SetSize({48.0f, 40.0f});
            quad.SetTintColor(engine::Color::White());
            quad.SetSubdivisions(1);
        }
        // Both kinds of piece are tweened in Mesh mode but through different colour properties:
        // _TintColor for this quad, _Color for the text below.
        Tool_Tween& backingTween = backing.AddComponent<Tool_Tween>();
        backingTween.MyRendererMode = Tool_Tween::RendererMode::Mesh;
        backingTween.ColorSetMode.MaterialType = "_TintColor";
        backingTween.ResetForAuthoring();
        backing.SetActive(false);
        backings[i] = backingTween;

        engine::GameObject& word = engine::GameObject::Create("Word" + std::to_string(i), &root);
        flat(word);
        auto& text = word.AddComponent<engine::WorldText>();
        text.SetText(words[i]);
        text.SetFontSize(56);
        text.SetUnitsPerPixel(0.5f);
        text.SetColor(color);
        Tool_Tween& wordTween = word.AddComponent<Tool_Tween>();
        wordTween.MyRendererMode = Tool_Tween::RendererMode::Mesh;
        wordTween.ColorSetMode.MaterialType = "_Color";
        wordTween.ResetForAuthoring();
        word.SetActive(false);
        pieces[i] = wordTween;
    }
    // The references are filled in after the component is added; Update does nothing in the
    // meantime because pathTime_ starts negative.
    FullComboObjB& banner = root.AddComponent<FullComboObjB>();
    banner.WordObj = pieces;
    banner.WordObjBg = backings;
    banner.MovePoint = point;
    return banner;
}

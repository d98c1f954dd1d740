/*
 * Keeps pools of particle emitters and plays them in rotation where notes are hit. BuildPools
 * fills the pools; the public hit methods map a grade to a pool, take an instance through Next and
 * pass it to PlayOneFrame or PlayArrow. Those two place and start the emitter and list it in
 * startedThisFrame_, which LateUpdate walks to bring emitters home. Update drives the warm-up,
 * which starts instances on its own schedule without that list. Until the pools are built, hit
 * requests play nothing.
 */
#include "rhythm/NoteFXSystem.h"

#include <algorithm>

#include "core/settings/MGSetting.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "rhythm/BasisNote.h"
#include "rhythm/NoteTemplates.h"

namespace {

// World z forced on the bursts of falling notes, whatever depth the note itself has; PlayOneFrame
// applies it.
constexpr float FallLineZ = -50.0f;
constexpr float WarmUpStep = 0.05f;
constexpr float WarmUpPoolStep = 0.1f;
constexpr float WarmUpEnd = 0.5f;

// Restarts an effect: its own emitter and those of its direct children.
void Restart(engine::ParticleSystem& effect) {
    effect.Play();
    engine::GameObject& object = effect.GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.GetChild(i)->GetComponent<engine::ParticleSystem>())
            child->Play();
    }
}

}  // namespace

const std::array<const char*, 4> NoteFXSystem::NoteFXPaths{"prefab/NoteFX/FX_Good", "prefab/NoteFX/FX_Great",
                                                           "prefab/NoteFX/FX_Perfect",
                                                           "prefab/NoteFX/FX_PerfectP"};
// With a single entry, every grade that reaches the arrow pools is clamped to index 0.
const std::array<const char*, 1> NoteFXSystem::NoteFXArrowPaths{"prefab/NoteFX/FX_ArrowPerfect"};
const std::array<const char*, 4> NoteFXSystem::FallNoteFXPaths{
    "prefab/NoteFX/FX_FallGood", "prefab/NoteFX/FX_FallGreat", "prefab/NoteFX/FX_FallPerfect",
    "prefab/NoteFX/FX_FallPerfectP"};
const std::array<const char*, 1> NoteFXSystem::FallNoteFXArrowPaths{"prefab/NoteFX/FX_FallArrowPerfect"};

void NoteFXSystem::Initialize() {
    // The reserved capacity is also the limit: the play methods compare size with capacity and
    // never push past it, so a hit never makes this list allocate.
    startedThisFrame_.reserve(64);
    BuildPools();
}

namespace {

// One instance of a template under `parent`; null (with a warning) when the template is missing.
engine::ParticleSystem* MakeInstance(const char* path, engine::GameObject& parent) {
    if (!engine::Templates::Has(NoteTemplates::Group, path))
        return nullptr;
    engine::GameObject* clone = engine::Templates::Instantiate(NoteTemplates::Group, path, &parent);
    if (clone == nullptr)
        return nullptr;
    auto* effect = clone->GetComponent<engine::ParticleSystem>();
    // Pools hold the emitter on the clone's root, so a clone without one is destroyed rather than
    // left as a stray child of the parent.
    if (effect == nullptr) {
        engine::ObjectDestroyer::Destroy(*clone);
        return nullptr;
    }
    return effect;
}

template <size_t N>
void BuildList(const std::array<const char*, N>& paths, std::vector<NoteFXSystem::Pool>& pools,
               std::vector<int>& cursors, engine::GameObject& parent) {
    for (size_t i = 0; i < paths.size(); ++i) {
        pools.emplace_back();
        // DestroyPools leaves the cursor lists alone, so a rebuild finds them long enough and only
        // sets them back to 0. Cursor i must exist for each pool i, because the hit methods index
        // both lists with the same number.
        if (cursors.size() <= i)
            cursors.push_back(0);
        cursors[i] = 0;
        if (!engine::Templates::Has(NoteTemplates::Group, paths[i])) {
            // A missing effect keeps its place with an empty pool; requests for it play nothing.
            engine::Log::Warning(std::string("Hit effect template missing: ") + paths[i]);
            continue;
        }
        for (int k = 0; k < NoteFXSystem::MaxFXCount; ++k) {
            if (engine::ParticleSystem* effect = MakeInstance(paths[i], parent))
                pools.back().push_back(effect);
        }
    }
}

}  // namespace

void NoteFXSystem::BuildPools() {
    // Remembered so that FXReload can tell whether the pools still match the setting.
    NowFXStyle = MGSetting::FXStyle;
    engine::Log::Message("FXPoolInitial");
    FXPool = &GetTransform();
    engine::GameObject& parent = GetGameObject();
    BuildList(NoteFXPaths, NoteFXPools, NoteFXID, parent);
    BuildList(NoteFXArrowPaths, ArrowNoteFXPools, ArrowNoteFXID, parent);
    BuildList(FallNoteFXPaths, FallNoteFXPools, FallNoteFXID, parent);
    BuildList(FallNoteFXArrowPaths, FallArrowNoteFXPools, FallArrowNoteFXID, parent);
    // Missing templates are reported here, once per path; MakeInstance returns null silently, and
    // the loop below calls it six times for each path.
    for (const char* path : {FallPerfectPMaxPath, FallPerfectPMinPath, PerfectPMaxPath, PerfectPMinPath}) {
        if (!engine::Templates::Has(NoteTemplates::Group, path))
            engine::Log::Warning(std::string("Hit effect template missing: ") + path);
    }
    for (int k = 0; k < MaxFXCount; ++k) {
        if (auto* effect = MakeInstance(FallPerfectPMaxPath, parent))
            FallPerfectP_MaxFXPools.push_back(effect);
        if (auto* effect = MakeInstance(FallPerfectPMinPath, parent))
            FallPerfectP_MinFXPools.push_back(effect);
        if (auto* effect = MakeInstance(PerfectPMaxPath, parent))
            PerfectP_MaxFXPools.push_back(effect);
        if (auto* effect = MakeInstance(PerfectPMinPath, parent))
            PerfectP_MinFXPools.push_back(effect);
    }
    ResetPos();
}

// Destroys the instances and drops every pointer to them. The per-frame list is cleared too, since
// LateUpdate would otherwise move emitters that are already destroyed.
void NoteFXSystem::DestroyPools() {
    auto destroy = [](Pool& pool) {
        for (engine::ParticleSystem* effect : pool)
            engine::ObjectDestroyer::Destroy(effect->GetGameObject());
        pool.clear();
    };
    for (auto* list : {&NoteFXPools, &ArrowNoteFXPools, &FallNoteFXPools, &FallArrowNoteFXPools}) {
        for (Pool& pool : *list)
            destroy(pool);
        list->clear();
    }
    for (Pool* pool :
         {&FallPerfectP_MaxFXPools, &FallPerfectP_MinFXPools, &PerfectP_MaxFXPools, &PerfectP_MinFXPools})
        destroy(*pool);
    startedThisFrame_.clear();
}

void NoteFXSystem::FXReload() {
    if (NowFXStyle == MGSetting::FXStyle)
        return;
    DestroyPools();
    BuildPools();
}

int NoteFXSystem::InstanceCount() const {
    size_t count = FallPerfectP_MaxFXPools.size() + FallPerfectP_MinFXPools.size() +
                   PerfectP_MaxFXPools.size() + PerfectP_MinFXPools.size();
    for (const auto* list : {&NoteFXPools, &ArrowNoteFXPools, &FallNoteFXPools, &FallArrowNoteFXPools}) {
        for (const Pool& pool : *list)
            count += pool.size();
    }
    return static_cast<int>(count);
}

void NoteFXSystem::ResetPos() {
    auto reset = [](Pool& pool) {
        for (engine::ParticleSystem* effect : pool)
            effect->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    };
    for (auto* list : {&NoteFXPools, &ArrowNoteFXPools, &FallNoteFXPools, &FallArrowNoteFXPools}) {
        for (Pool& pool : *list)
            reset(pool);
    }
    for (Pool* pool :
         {&FallPerfectP_MaxFXPools, &FallPerfectP_MinFXPools, &PerfectP_MaxFXPools, &PerfectP_MinFXPools})
        reset(*pool);
}

// Hands out instances in turn without asking whether one is still playing: with six in a pool, the
// seventh request restarts the first.
engine::ParticleSystem* NoteFXSystem::Next(Pool& pool, int& cursor) {
    if (pool.empty())
        return nullptr;
    // Brings a cursor left over from an earlier, larger pool back into range; the cursors of the
    // four single pools are not reset by a rebuild.
    if (cursor < 0 || cursor >= static_cast<int>(pool.size()))
        cursor = 0;
    engine::ParticleSystem* effect = pool[static_cast<size_t>(cursor)];
    ++cursor;
    if (cursor >= static_cast<int>(pool.size()))
        cursor = 0;
    return effect;
}

// Takes a world position, while the way home in LateUpdate is local zero under the pool's object.
// For a falling note only z changes: a hit at (3, 0, -42) plays at (3, 0, -50).
void NoteFXSystem::PlayOneFrame(engine::ParticleSystem& effect, engine::Vector3 position, bool isFall) {
    if (isFall)
        position.z = FallLineZ;
    effect.GetTransform().SetPosition(position);
    Restart(effect);
    // With the list full, the emitter goes home at once instead of at the end of the frame, so
    // none is left standing at a note.
    if (startedThisFrame_.size() < startedThisFrame_.capacity())
        startedThisFrame_.push_back(&effect);
    else
        effect.GetTransform().SetLocalPosition(engine::Vector3::Zero());
}

void NoteFXSystem::PlayArrow(engine::ParticleSystem& effect, engine::Vector3 position, int angle) {
    effect.GetTransform().SetPosition(position);
    // The turn is about the local y axis. LateUpdate resets only the position, so the angle stays
    // on the instance until its next use overwrites it.
    effect.GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(angle), 0.0f});
    Restart(effect);
    if (startedThisFrame_.size() < startedThisFrame_.capacity())
        startedThisFrame_.push_back(&effect);
    else
        effect.GetTransform().SetLocalPosition(engine::Vector3::Zero());
}

void NoteFXSystem::PlayHitFX(int FXID, BasisNote& HitObj, bool isFall) {
    if (FXID < 0)
        return;
    std::vector<Pool>& pools = isFall ? FallNoteFXPools : NoteFXPools;
    std::vector<int>& cursors = isFall ? FallNoteFXID : NoteFXID;
    if (pools.empty())
        return;
    // Grades beyond the last pool use the last one: with four pools, FXID 7 plays pool 3. Negative
    // grades have already returned above.
    const auto i = static_cast<size_t>(std::min(FXID, static_cast<int>(pools.size()) - 1));
    if (engine::ParticleSystem* effect = Next(pools[i], cursors[i]))
        PlayOneFrame(*effect, HitObj.WorldPosition(), isFall);
}

void NoteFXSystem::PlayHitBigFX(int FXID, BasisNote& HitObj, bool isFall) {
    if (FXID < 0)
        return;
    // FXID only decides whether anything plays; every grade from 0 up uses the same pool, chosen
    // by isFall.
    engine::ParticleSystem* effect = isFall ? Next(FallPerfectP_MaxFXPools, FallPerfectP_MaxFXID)
                                            : Next(PerfectP_MaxFXPools, PerfectP_MaxFXID);
    if (effect != nullptr)
        PlayOneFrame(*effect, HitObj.WorldPosition(), isFall);
}

void NoteFXSystem::PlayHitMinFX(int FXID, BasisNote& HitObj, bool isFall) {
    if (FXID < 0)
        return;
    engine::ParticleSystem* effect = isFall ? Next(FallPerfectP_MinFXPools, FallPerfectP_MinFXID)
                                            : Next(PerfectP_MinFXPools, PerfectP_MinFXID);
    if (effect != nullptr)
        PlayOneFrame(*effect, HitObj.WorldPosition(), isFall);
}

void NoteFXSystem::PlayArrowFX(int FXID, BasisNote& HitObj) {
    if (FXID < 0 || FXID >= 4)
        return;
    // Grades 0 and 1 have no arrow burst and play the plain one, unturned. Grades 2 and 3 go on to
    // the arrow pools, where the clamp below turns both into index 0.
    if (FXID <= 1) {
        PlayHitFX(FXID, HitObj, false);
        return;
    }
    if (ArrowNoteFXPools.empty())
        return;
    const auto i = static_cast<size_t>(std::min(FXID, static_cast<int>(ArrowNoteFXPools.size()) - 1));
    if (engine::ParticleSystem* effect = Next(ArrowNoteFXPools[i], ArrowNoteFXID[i]))
        PlayArrow(*effect, HitObj.WorldPosition(), HitObj.ArrowNoteAngle);
}

// Unlike PlayArrowFX, low grades do not fall back to the plain bursts and there is no upper limit:
// any FXID from 0 up is clamped into the arrow pools.
void NoteFXSystem::PlayFallArrowFX(int FXID, BasisNote& HitObj) {
    if (FXID < 0 || FallArrowNoteFXPools.empty())
        return;
    const auto i = static_cast<size_t>(std::min(FXID, static_cast<int>(FallArrowNoteFXPools.size()) - 1));
    if (engine::ParticleSystem* effect = Next(FallArrowNoteFXPools[i], FallArrowNoteFXID[i]))
        PlayArrow(*effect, HitObj.WorldPosition(), HitObj.ArrowNoteAngle);
}

// Pos is used as a local position under the pool's object, unlike the world positions of hits.
// Calling this during a warm-up starts it over and replaces the waiting callback, which then does
// not run.
void NoteFXSystem::Optimization(engine::Vector3 Pos, std::function<void()> CallBack) {
    warmUpPosition_ = Pos;
    warmUpCallBack_ = std::move(CallBack);
    warmUpTime_ = 0.0f;
    warmUpRunning_ = true;
}

void NoteFXSystem::StepWarmUp(float seconds) {
    if (!warmUpRunning_)
        return;
    const float before = warmUpTime_;
    warmUpTime_ += seconds;
    // Pool j starts at 0.1 s × j; its instance k plays 0.05 s × k later.
    int poolIndex = 0;
    for (auto* list : {&NoteFXPools, &ArrowNoteFXPools, &FallNoteFXPools, &FallArrowNoteFXPools}) {
        for (Pool& pool : *list) {
            for (size_t k = 0; k < pool.size(); ++k) {
                const float at =
                    WarmUpPoolStep * static_cast<float>(poolIndex) + WarmUpStep * static_cast<float>(k);
                // The window includes its start and excludes its end, so consecutive frames start
                // each instance exactly once, however long a frame is. Instance 3 of pool 2 is due
                // at 0.2 + 0.15 = 0.35 s and starts in the frame that runs from 0.34 to 0.36.
                if (at >= before && at < warmUpTime_) {
                    pool[k]->GetTransform().SetLocalPosition(warmUpPosition_);
                    Restart(*pool[k]);
                }
            }
            // Empty pools count too, so a missing template leaves a gap in the schedule but does
            // not shift the pools after it.
            ++poolIndex;
        }
    }
    // With the ten listed pools this is 1.0 + 0.5 = 1.5 s; a sixth instance in the last pool
    // starts at 0.9 + 0.25 = 1.15 s, so it is under way before the end.
    const float end = WarmUpPoolStep * static_cast<float>(poolIndex) + WarmUpEnd;
    if (warmUpTime_ >= end) {
        warmUpRunning_ = false;
        ResetPos();
        if (warmUpCallBack_) {
            // The callback is moved out and the running flag is already down before the call, so
            // the callback may itself start another warm-up without its new state being
            // overwritten here.
            auto callBack = std::move(warmUpCallBack_);
            warmUpCallBack_ = nullptr;
            callBack();
        }
    }
}

void NoteFXSystem::Update() {
    StepWarmUp(engine::Time::DeltaTime());
}

void NoteFXSystem::LateUpdate() {
    // Runs after the frame's Update calls, so an emitter keeps the note's position through the
    // rest of the frame in which it was started there.
    for (engine::ParticleSystem* effect : startedThisFrame_)
        effect->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    startedThisFrame_.clear();
}

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/base/PersistentSingleton.h"
#include "engine/base/Vector3.h"
#include "rhythm/HitEffectPlayer.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// The particle bursts of judged hits: pools of ready-made effect instances (six of each of the 14
// effect templates, "prefab/NoteFX/..."), made once when the component is created; a hit only moves
// the next instance of its pool to the note and starts it, and the emitter goes back to the pool's
// origin at the end of the frame while its particles stay where they were emitted. A persistent
// singleton (Instance() creates it).
class NoteFXSystem : public PersistentSingleton<NoteFXSystem>, public HitEffectPlayer {
public:
    static constexpr int MaxFXCount = 6;
    // Template paths, in index order.
    static const std::array<const char*, 4> NoteFXPaths;
    static const std::array<const char*, 1> NoteFXArrowPaths;
    static const std::array<const char*, 4> FallNoteFXPaths;
    static const std::array<const char*, 1> FallNoteFXArrowPaths;
    static constexpr const char* PerfectPMaxPath = "prefab/NoteFX/FX_PerfectP_Max";
    static constexpr const char* PerfectPMinPath = "prefab/NoteFX/FX_PerfectP_Min";
    static constexpr const char* FallPerfectPMaxPath = "prefab/NoteFX/FX_FallPerfectP_Max";
    static constexpr const char* FallPerfectPMinPath = "prefab/NoteFX/FX_FallPerfectP_Min";

    using Pool = std::vector<engine::ParticleSystem*>;

    int NowFXStyle = 0;
    engine::Transform* FXPool = nullptr;
    std::vector<Pool> NoteFXPools;
    std::vector<int> NoteFXID;
    std::vector<Pool> ArrowNoteFXPools;
    std::vector<int> ArrowNoteFXID;
    std::vector<Pool> FallNoteFXPools;
    std::vector<int> FallNoteFXID;
    std::vector<Pool> FallArrowNoteFXPools;
    std::vector<int> FallArrowNoteFXID;
    Pool FallPerfectP_MaxFXPools;
    int FallPerfectP_MaxFXID = 0;
    Pool FallPerfectP_MinFXPools;
    int FallPerfectP_MinFXID = 0;
    Pool PerfectP_MaxFXPools;
    int PerfectP_MaxFXID = 0;
    Pool PerfectP_MinFXPools;
    int PerfectP_MinFXID = 0;

    void Initialize() override;
    // Rebuilds the pools when the effect style changed since they were built.
    void FXReload();
    // Every emitter back at the pool's origin; running particles stay.
    void ResetPos();

    void PlayHitFX(int FXID, BasisNote& HitObj, bool isFall) override;
    void PlayHitBigFX(int FXID, BasisNote& HitObj, bool isFall) override;
    void PlayHitMinFX(int FXID, BasisNote& HitObj, bool isFall) override;
    void PlayArrowFX(int FXID, BasisNote& HitObj) override;
    void PlayFallArrowFX(int FXID, BasisNote& HitObj);
    // Plays every grade and arrow instance once at Pos (a warm-up over frames), then CallBack.
    void Optimization(engine::Vector3 Pos, std::function<void()> CallBack);

    // Instances made in all (84 with every template present).
    int InstanceCount() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void BuildPools();
    void DestroyPools();
    void PlayOneFrame(engine::ParticleSystem& effect, engine::Vector3 position, bool isFall);
    void PlayArrow(engine::ParticleSystem& effect, engine::Vector3 position, int angle);
    // The next instance of a pool, advancing its cursor; null for an empty pool.
    static engine::ParticleSystem* Next(Pool& pool, int& cursor);

    void StepWarmUp(float seconds);

    // Emitters started this frame, returned to the origin at its end.
    std::vector<engine::ParticleSystem*> startedThisFrame_;
    engine::Vector3 warmUpPosition_;
    std::function<void()> warmUpCallBack_;
    float warmUpTime_ = 0.0f;
    bool warmUpRunning_ = false;
};

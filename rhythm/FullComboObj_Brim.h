#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjRef.h"
#include "rhythm/FullComboObj.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class TweenAnimation;

// Restarts its celebration effect with a sound; at the end plays its animations backwards with a
// second sound.
class FullComboObj_Brim : public FullComboObj {
public:
    engine::GameObject* MainFXObj = nullptr;
    // Animations played backwards by OutFX.
    std::vector<TweenAnimation*> Obj;
    std::shared_ptr<const engine::AudioClip> FullComboSE1;
    std::shared_ptr<const engine::AudioClip> FullComboSE2;

    void ShowFX() override;
    void OutFX() override;
};

#include "rhythm/FullComboObj_Brim.h"

#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "rhythm/TweenAnimation.h"

void FullComboObj_Brim::ShowFX() {
    if (MainFXObj != nullptr) {
        MainFXObj->SetActive(false);
        MainFXObj->SetActive(true);
        // Its bursts start again too (a particle system plays by itself only on its first start).
        for (engine::ParticleSystem* particles : MainFXObj->GetComponentsInChildren<engine::ParticleSystem>())
            particles->Play();
    }
    if (FullComboSE1)
        SoundManager::Instance().PlayOneShot(FullComboSE1);
}

void FullComboObj_Brim::OutFX() {
    if (FullComboSE2)
        SoundManager::Instance().PlayOneShot(FullComboSE2);
    for (TweenAnimation* animation : Obj) {
        if (animation != nullptr)
            animation->PlayBackwards();
    }
}

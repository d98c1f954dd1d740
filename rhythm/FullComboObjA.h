#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "rhythm/FullComboObj.h"

class Tool_Tween;

// The banner that announces a full combo with a main effect and four word pieces that come in one
// after another, and leave fading and growing.
class FullComboObjA : public FullComboObj {
public:
    std::array<engine::ObjRef<Tool_Tween>, 4> WordObj;
    engine::ObjRef<Tool_Tween> MainFXObj;
    // Sound effect names (SoundManager) of the arrival and the departure.
    std::string FullComboSE1 = "Finish";
    std::string FullComboSE2 = "SE1";

    void ShowFX() override;
    void OutFX() override;
    // ShowFX or OutFX is still running.
    bool Running() const;

    // Builds the banner (1920 x 1080 layout) under `parent` with the four words of `words`.
    static FullComboObjA& Build(engine::GameObject& parent, const char* name,
                                const std::array<const char*, 4>& words, engine::Color color);

private:
    engine::Task<> ShowRoutine();
    engine::Task<> OutRoutine();
    void HideAll();
};

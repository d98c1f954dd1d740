#pragma once

#include <optional>
#include <string>

#include "core/scenes/BRIMSceneManager.h"
#include "engine/core/Behaviour.h"

// The song scenes' start: opens the full screen of the logical scene being entered.
class Main_Com : public engine::Behaviour {
public:
    // The screen of a logical scene: the song selection, the song card or the result summary.
    static std::optional<std::string> ScreenFor(BRIMSceneManager::Scene scene);

protected:
    void Start() override;
};

#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}
class SongData;

// The difficulty badge of the song intro card and the result screen: the tab of the difficulty played
// with its name, the chart's level and the plus of a plus chart.
class SongDifficultyBadge {
public:
    struct Parts {
        engine::ui::Image* badge = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* plus = nullptr;
    };

    // A 230 x 116 badge ("ImageDifficulty") under the parent.
    static Parts Build(engine::GameObject& parent, engine::Vector2 position);
    // Shows the song's chart of the difficulty played (MGSysteam::Difficulty) on the parts there are.
    static void Show(const SongData& song, const engine::ObjRef<engine::ui::Image>& badge,
                     const engine::ObjRef<engine::ui::Text>& name,
                     const engine::ObjRef<engine::ui::Text>& level,
                     const engine::ObjRef<engine::ui::Text>& plus);
};

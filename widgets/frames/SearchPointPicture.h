#pragma once

#include "core/assets/AtlasStation.h"
#include "engine/tasks/Task.h"

// A search point's picture: its own, else the picture of its kind (none when neither exists).
class SearchPointPicture {
public:
    SearchPointPicture() = delete;
    static engine::Task<SpritePtr> Load(int searchPointID);
};

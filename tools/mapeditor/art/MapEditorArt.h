#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// The editor's pictures by name, painted the first time they are asked for and kept for the run:
// the backgrounds "BG_0" to "BG_4" (IslandBackgroundPainter), the buildings "Building_<type>_<style>_
// <level>" (BuildingPainter) and the markers (MarkerPainter). Sprites need a render device: without one
// (headless runs) every sprite is null, while Exists still tells which pictures there are.
class MapEditorArt {
public:
    static bool Exists(const std::string& name);
    // The picture as a sprite of the current render device, or null (no such picture, no device).
    static std::shared_ptr<const engine::Sprite> Sprite(const std::string& name);

    static std::string BackgroundName(int id);
    static std::string BuildingName(int type, int style, int level);
    static std::string HuntIconName(int index);
    static std::string AreaPointName(int type);

    // Forgets every sprite made so far (their device may be gone).
    static void Reset();
};

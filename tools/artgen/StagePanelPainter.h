#pragma once

#include <vector>

#include "tools/artgen/GamePainter.h"

namespace artgen {

// The pictures of the rhythm stage's panels and banners, written beside the play field's
// (GamePainter::Folder), drawn as what they are: the ready count's glowing band, its gold bars and
// the plate behind its word; the pause panel's rounded frame, its title trim, the button plates and
// their icons (a play triangle, a circular arrow, a door with an arrow out), the picture frame and the
// stand-in cover (a vinyl disc on a gradient sleeve); the combo counter's plate, its label strip and
// break ring; the full-combo ribbon on a star burst, the all-perfect banner's golden plates and its
// spark; the challenge panel's frame, gauge track and fill, and its clear and fail badges.
// Frames meant to be 9-sliced keep their corners within a fixed border (see each picture).
class StagePanelPainter {
public:
    static std::vector<GamePicture> Paint();
};

}  // namespace artgen

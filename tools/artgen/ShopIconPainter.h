#pragma once

#include "tools/artgen/ArtWriter.h"

namespace artgen {

// The shop's sprite atlases, drawn as what they sell. "IAPAtlas": a small heap of blue gems, a
// leather pouch spilling gems, an open chest full of star gems, a stack of gold coins, a cluster of
// moonstones, two wrapped gift boxes with ribbons and bows, a banded treasure chest with its lid up
// and a tied cloth pouch. "ShopAtlas": the preview's play and pause symbols and the badges of the
// Expert and Master charts.
class ShopIconPainter {
public:
    static constexpr int ProductCell = 192;
    static constexpr int SymbolCell = 128;

    static bool Write(ArtWriter& writer);
};

}  // namespace artgen

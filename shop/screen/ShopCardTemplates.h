#pragma once

#include "engine/base/Vector2.h"

// The card templates of the shop pages and the song cards' preview row (group ElementUI), and the
// shop's own sprites ("ShopAtlas": the preview's play and pause symbols, the badges of difficulties 4
// and 5).
class ShopCardTemplates {
public:
    static constexpr const char* Atlas = "ShopAtlas";
    static constexpr engine::Vector2 SongCardSize{740.0f, 360.0f};
    static constexpr engine::Vector2 GemCardSize{290.0f, 420.0f};
    static constexpr engine::Vector2 GiftCardSize{460.0f, 520.0f};
    static constexpr engine::Vector2 TreasureCardSize{460.0f, 520.0f};
    static constexpr engine::Vector2 HeadCardSize{280.0f, 380.0f};
    static constexpr engine::Vector2 CharacterCardSize{470.0f, 700.0f};
    static constexpr engine::Vector2 ChartCardSize{740.0f, 300.0f};
    static constexpr engine::Vector2 PreviewSize{76.0f, 76.0f};

    static void Register();
};

#pragma once

#include "engine/base/Color.h"

// The shop's colours: each card kind has its own, so the pages read apart at a glance.
struct ShopLook {
    static constexpr engine::Color Backing{0.05f, 0.05f, 0.10f, 0.96f};
    static constexpr engine::Color Band{0.20f, 0.10f, 0.28f, 0.90f};
    static constexpr engine::Color Pill{0.03f, 0.04f, 0.08f, 0.85f};
    static constexpr engine::Color SongCard{0.24f, 0.14f, 0.40f, 0.97f};
    static constexpr engine::Color GemCard{0.10f, 0.20f, 0.42f, 0.97f};
    static constexpr engine::Color GiftCard{0.42f, 0.12f, 0.20f, 0.97f};
    static constexpr engine::Color TreasureCard{0.30f, 0.20f, 0.10f, 0.97f};
    static constexpr engine::Color CharacterCard{0.16f, 0.26f, 0.34f, 0.97f};
    static constexpr engine::Color HeadCard{0.14f, 0.16f, 0.24f, 0.97f};
    static constexpr engine::Color ChartCard{0.12f, 0.16f, 0.36f, 0.97f};
    static constexpr engine::Color Slot{0.04f, 0.05f, 0.09f, 0.75f};
    static constexpr engine::Color Ribbon{0.95f, 0.36f, 0.42f, 1.0f};
    static constexpr engine::Color Gold{1.0f, 0.80f, 0.28f, 1.0f};
    static constexpr engine::Color RealMoney{0.20f, 0.52f, 0.30f, 1.0f};
    // The line that tells why a card cannot be bought yet.
    static constexpr engine::Color Locked{1.0f, 0.66f, 0.50f, 1.0f};
};

#pragma once

#include <array>

// The six element kinds of a layout document in their fixed order: the editor's edit modes, the map
// view's layers and the order of whole-document rebuilds.
enum class eMapEditKind : int {
    Area = 0,
    Building = 1,
    HuntArea = 2,
    DramaPoint = 3,
    AreaPoint = 4,
    GameTaskPoint = 5,
};

inline constexpr int MapEditKindCount = 6;

inline constexpr std::array<eMapEditKind, MapEditKindCount> AllMapEditKinds{
    eMapEditKind::Area,       eMapEditKind::Building,  eMapEditKind::HuntArea,
    eMapEditKind::DramaPoint, eMapEditKind::AreaPoint, eMapEditKind::GameTaskPoint,
};

constexpr int KindIndex(eMapEditKind kind) {
    return static_cast<int>(kind);
}

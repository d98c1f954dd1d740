#pragma once

// Rank of an island area: Start areas are open in a new save; the rank picks the marker colour.
enum class eAreaRank : int { Start = 0, R1 = 1, R2 = 2, R3 = 3, R4 = 4 };

#pragma once

// The island a character or avatar product belongs to must be owned before it is sold: island 0
// always is, any other once its product "map_<id>" was bought.
class IslandProductCheck {
public:
    static bool IslandOwned(int mapID);
    // The error sound and "Error_IslandNotUnlock" naming the island (id + 1).
    static void Refuse(int mapID);
};

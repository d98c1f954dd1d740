#pragma once

#include <cstddef>
#include <vector>

// Which characters the screens list on an island: the owned ones in the save's order, without those
// bound to another island (a character of island -1 works everywhere); the free ones are those whose
// work record names no work.
class CharacterRoster {
public:
    CharacterRoster() = delete;

    static std::vector<int> Usable(int mapID);
    static std::vector<int> Free(int mapID);
    // The number of listed characters without work.
    static int FreeCount(const std::vector<int>& listed);
    // Whether index is a position of a list of that size.
    static bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }
};

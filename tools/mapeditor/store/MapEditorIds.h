#pragma once

#include <vector>

// The ids the editor gives new elements.
class MapEditorIds {
public:
    // Areas, buildings, hunting areas and area points: walking the ids in the table's order, the
    // successor of the first id whose successor is free (5, 1, 2 give 6; 1, 3 give 2); 0 for none.
    static int FirstGap(const std::vector<int>& ids);
    // Story points and game-task points: the largest id plus one; 0 for none.
    static int MaxPlusOne(const std::vector<int>& ids);
};

#include "songs/screens/DifficultyLook.h"

engine::Color DifficultyLook::Color(int difficulty) {
    switch (difficulty) {
        case 1:
            return {0.25f, 0.75f, 0.42f, 1.0f};
        case 2:
            return {0.23f, 0.56f, 0.91f, 1.0f};
        case 3:
            return {0.94f, 0.63f, 0.19f, 1.0f};
        case 4:
            return {0.88f, 0.25f, 0.31f, 1.0f};
        case 5:
            return {0.60f, 0.31f, 0.88f, 1.0f};
        default:
            return {0.5f, 0.5f, 0.55f, 1.0f};
    }
}

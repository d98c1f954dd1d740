#include "songs/screens/DifficultyLook.h"

engine::Color DifficultyLook::Color(int difficulty) {
    switch (difficulty) {
        case 1:
            return {0.17f, 0.55f, 0.30f, 1.0f};
        case 2:
            return {0.20f, 0.48f, 0.82f, 1.0f};
        case 3:
            return {0.74f, 0.42f, 0.08f, 1.0f};
        case 4:
            return {0.88f, 0.25f, 0.31f, 1.0f};
        case 5:
            return {0.60f, 0.31f, 0.88f, 1.0f};
        default:
            return {0.5f, 0.5f, 0.55f, 1.0f};
    }
}

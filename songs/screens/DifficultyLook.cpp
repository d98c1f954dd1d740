/*
 * Maps a difficulty number to a fixed, opaque colour.
 */
#include "songs/screens/DifficultyLook.h"

engine::Color DifficultyLook::Color(int difficulty) {
    switch (difficulty) {
        case 1:
            return {0.13f, 0.44f, 0.24f, 1.0f};
        case 2:
            return {0.15f, 0.37f, 0.66f, 1.0f};
        case 3:
            return {0.60f, 0.33f, 0.05f, 1.0f};
        case 4:
            return {0.72f, 0.18f, 0.24f, 1.0f};
        case 5:
            return {0.48f, 0.24f, 0.72f, 1.0f};
        // Numbers outside 1 to 5 get a neutral grey, so callers need no range check.
        default:
            return {0.5f, 0.5f, 0.55f, 1.0f};
    }
}

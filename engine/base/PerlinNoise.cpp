/*
 * Computes repeatable 2D gradient noise. PerlinNoise finds the grid cell holding the point, and
 * Hash picks a gradient for each of its four corners. Gradient turns each corner's offset into a
 * contribution, and Fade supplies the weights that blend them. The blend is then moved from [-1,
 * 1] to [0, 1].
 */
#include "engine/base/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::Mathf {
namespace {

// Ken Perlin's permutation, repeated once so that lookups never wrap.
constexpr std::array<unsigned char, 256> Permutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Hash(int x, int y) {
    // Masking with 255 keeps both lookups inside the 256 entries, for negative cells too. It also
    // makes the pattern repeat every 256 cells along each axis.
    return Permutation[static_cast<size_t>((Permutation[static_cast<size_t>(x & 255)] + y) & 255)];
}

float Fade(float t) {
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so
    // neighbouring cells join without a visible crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The dot product of the corner's gradient (one of eight directions) with the offset from the corner.
float Gradient(int hash, float x, float y) {
    // The low three bits select the direction: four diagonals, then the four axis directions.
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Floor, not a plain cast, keeps the fraction in range below zero: -0.25 gives cell -1 and
    // fraction 0.75, where a cast would give cell 0 and -0.25.
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const int cellX = static_cast<int>(floorX);
    const int cellY = static_cast<int>(floorY);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);
    // Offsets are measured from each corner, hence the minus 1 for the right-hand ones. At a
    // whole-number point the weights and the nearest corner's offset are 0, so the raw value is 0
    // and the result 0.5.
    const float bottom =
        std::lerp(Gradient(Hash(cellX, cellY), fx, fy), Gradient(Hash(cellX + 1, cellY), fx - 1.0f, fy), u);
    const float top = std::lerp(Gradient(Hash(cellX, cellY + 1), fx, fy - 1.0f),
                                Gradient(Hash(cellX + 1, cellY + 1), fx - 1.0f, fy - 1.0f), u);
    // The raw value lies within [-1, 1] for these gradients.
    return std::clamp((std::lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine::Mathf

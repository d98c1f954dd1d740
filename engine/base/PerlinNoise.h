#pragma once

namespace engine::Mathf {

// Two-dimensional gradient noise: smooth, the same for the same point, 0.5 at whole-number points, and
// within [0, 1]. Neighbouring inputs give neighbouring values, so a slowly moving point drifts smoothly.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf

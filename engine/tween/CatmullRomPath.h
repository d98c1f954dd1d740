#pragma once

#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

// A smooth curve through its points; each span between two points takes an equal share of 0..1.
class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<Vector3> points);
    // Clamped to the ends outside 0..1.
    Vector3 Evaluate(float progress) const;
    const std::vector<Vector3>& Points() const { return points_; }

private:
    std::vector<Vector3> points_;
};

}  // namespace engine

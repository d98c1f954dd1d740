#pragma once

#include <optional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "ui/dpi/eDPI.h"

// Scales and shifts one UI element by screen-aspect bucket, once, when it starts: the exact entry of
// the bucket on natural screens, otherwise interpolated between the lowest and highest listed buckets.
class DPILayout : public engine::Behaviour {
public:
    struct DPIFloatSet {
        eDPI dPI = eDPI::DPI_16_9;
        float value = 1.0f;
    };
    struct DPIVector3Set {
        eDPI dPI = eDPI::DPI_16_9;
        engine::Vector3 value;
    };

    std::vector<DPIFloatSet> dPIScale;
    std::vector<DPIVector3Set> dPIPosOffset;

    // What the lists give for a screen (p = proportion); nullopt: no change. Used by Start.
    static std::optional<float> ScaleFor(const std::vector<DPIFloatSet>& sets, eDPI nowDPI, float p,
                                         bool natural);
    static std::optional<engine::Vector3> OffsetFor(const std::vector<DPIVector3Set>& sets, eDPI nowDPI,
                                                    float p, bool natural);
    // The first entry of the bucket, or nullopt.
    static std::optional<float> ExactScale(const std::vector<DPIFloatSet>& sets, eDPI nowDPI);

protected:
    void Start() override;
};

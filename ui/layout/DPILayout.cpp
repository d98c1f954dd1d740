/*
 * Turns the per-bucket lists into one scale and one position shift, applied at Start. Natural
 * screens and lists with fewer than two entries use the exact bucket; the others interpolate over
 * the screen proportion between the lowest and highest entries, ignoring those in between. Scale
 * and offset differ outside the listed range: the scale holds its end value, while the offset
 * mostly gives no change.
 */
#include "ui/layout/DPILayout.h"

#include "engine/core/GameObject.h"
#include "ui/dpi/DpiSystem.h"

namespace {

constexpr float kLowest = 133.0f;
constexpr float kHighest = 233.0f;

// The entries with the lowest and highest bucket (ties go to the later entry).
template <typename Set>
struct Range {
    const Set* low = nullptr;
    const Set* high = nullptr;
    float min = kHighest;
    float max = kLowest;
};

// The search starts with min at 233 and max at 133, so the first entry within those bounds sets
// both ends. If all entries lie above 233, low stays null; if all lie below 133, high does. The
// pointers refer into sets, which must outlive the result.
template <typename Set>
Range<Set> FindRange(const std::vector<Set>& sets) {
    Range<Set> range;
    for (const Set& set : sets) {
        const float dpi = static_cast<float>(set.dPI);
        if (dpi <= range.min) {
            range.low = &set;
            range.min = dpi;
        }
        if (dpi >= range.max) {
            range.high = &set;
            range.max = dpi;
        }
    }
    return range;
}

template <typename Set>
const Set* ExactEntry(const std::vector<Set>& sets, eDPI nowDPI) {
    for (const Set& set : sets) {
        if (set.dPI == nowDPI)
            return &set;
    }
    return nullptr;
}

std::optional<engine::Vector3> ExactOffset(const std::vector<DPILayout::DPIVector3Set>& sets, eDPI nowDPI) {
    if (const auto* set = ExactEntry(sets, nowDPI))
        return set->value;
    return std::nullopt;
}

}  // namespace

std::optional<float> DPILayout::ExactScale(const std::vector<DPIFloatSet>& sets, eDPI nowDPI) {
    if (const auto* set = ExactEntry(sets, nowDPI))
        return set->value;
    return std::nullopt;
}

std::optional<float> DPILayout::ScaleFor(const std::vector<DPIFloatSet>& sets, eDPI nowDPI, float p,
                                         bool natural) {
    if (natural || sets.size() < 2)
        return ExactScale(sets, nowDPI);
    const auto range = FindRange(sets);
    if (range.low == nullptr || range.high == nullptr)
        return ExactScale(sets, nowDPI);
    // Proportions within 2 of an end, or beyond it, take that end's value. These two tests also
    // cover equal ends, so the division below cannot be by zero.
    if (p >= range.max - 2.0f)
        return range.high->value;
    if (p <= range.min + 2.0f)
        return range.low->value;
    // With 1.0 at 140 and 1.3 at 200, a proportion of 170 gives 1.0 + 0.3 * 30 / 60 = 1.15.
    return range.low->value +
           (range.high->value - range.low->value) * (p - range.min) / (range.max - range.min);
}

std::optional<engine::Vector3> DPILayout::OffsetFor(const std::vector<DPIVector3Set>& sets, eDPI nowDPI,
                                                    float p, bool natural) {
    if (natural || sets.size() <= 1)
        return ExactOffset(sets, nowDPI);
    const auto range = FindRange(sets);
    // Entries that all name one bucket leave nothing to interpolate between.
    if (range.low == nullptr || range.high == nullptr || range.max <= range.min)
        return ExactOffset(sets, nowDPI);
    // The margin of 2 on both sides extrapolates slightly: with ends 140 and 200, a proportion of
    // 201 gives t = 61 / 60, just over 1.
    if (range.min - 2.0f < p && p < range.max + 2.0f) {
        const float t = (p - range.min) / (range.max - range.min);
        return range.low->value + (range.high->value - range.low->value) * t;
    }
    // Farther out, an end value holds only if that end is the outermost bucket. A proportion of
    // 240 takes the entry at 233, but with a highest entry of 200 the result is no shift.
    if (range.max == kHighest && p >= range.max - 2.0f)
        return range.high->value;
    if (range.min == kLowest && p <= range.min + 2.0f)
        return range.low->value;
    return std::nullopt;
}

void DPILayout::Start() {
    const eDPI now = DpiSystem::NowDPI();
    const float p = DpiSystem::Proportion();
    const bool natural = DpiSystem::IsNaturalDpi();
    engine::Transform& transform = GetTransform();
    if (auto scale = ScaleFor(dPIScale, now, p, natural))
        transform.SetLocalScale({*scale, *scale, *scale});
    // The scale replaces the old one, but the offset is added to the current position, so applying
    // it twice would shift twice.
    if (auto offset = OffsetFor(dPIPosOffset, now, p, natural))
        transform.SetLocalPosition(transform.LocalPosition() + *offset);
}

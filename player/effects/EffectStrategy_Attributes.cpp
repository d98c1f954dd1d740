/*
 * Changes the working attributes in place at the start of a work, by a flat amount or by a
 * percentage. Both strategies hand a small change to ForAttributes, which applies it to the
 * attribute or attributes selected by value2. The work code is ignored.
 */
#include <cmath>

#include "player/effects/EffectStrategy_AttributePercentAdd.h"
#include "player/effects/EffectStrategy_AttributeValueAdd.h"

namespace {

constexpr int All = 5;

// The attribute of code 1 Strength, 2 Agile, 3 Collect, 4 Spirituality; null for any other.
int* Attribute(EffectMathData& data, int code) {
    return data.Attribute(static_cast<eCharacterAttributeType>(code));
}

template <typename Change>
void ForAttributes(EffectMathData& data, int code, Change change) {
    if (code == All) {
        // The result is dereferenced unchecked, so codes 1 to 4 must stay the enum values of the
        // working attributes.
        for (int each = 1; each <= 4; ++each)
            change(*Attribute(data, each));
    } else if (int* attribute = Attribute(data, code)) {
        change(*attribute);
    }
}

}  // namespace

void EffectStrategy_AttributeValueAdd::OnMissionStart(int /*work*/, int value1, int value2,
                                                      EffectMathData& data) {
    ForAttributes(data, value2, [value1](int& attribute) { attribute += value1; });
}

void EffectStrategy_AttributePercentAdd::OnMissionStart(int /*work*/, int value1, int value2,
                                                        EffectMathData& data) {
    const float factor = 1.0f + static_cast<float>(value1) / 100.0f;
    ForAttributes(data, value2, [factor](int& attribute) {
        // The fraction is dropped: 15 with value1 10 gives 16.5, stored as 16.
        attribute = static_cast<int>(std::floor(static_cast<float>(attribute) * factor));
    });
}

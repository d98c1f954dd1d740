#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"

// Gives every sprite renderer under an object one common alpha. The sprites are the ones on the
// object and its active descendants when the component wakes; sprites added later are not in it.
class SpriteGroup : public engine::Behaviour {
public:
    float alpha() const { return _Alpha; }
    // Clamped to 0..1. The same value as now writes nothing; another value writes each sprite's
    // colour with its own red, green and blue and the new alpha.
    void alpha(float value);

    float _Alpha = 1.0f;
    engine::Color TempColor{0, 0, 0, 0};  // the last colour written to a sprite
    std::vector<engine::ObjRef<engine::SpriteRenderer>> SpriteRenderers;

protected:
    void Awake() override;

private:
    void WriteAlpha();
};

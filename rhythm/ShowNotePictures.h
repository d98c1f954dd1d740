#pragma once

#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/render/Sprite.h"

// The pictures a chart's show notes use, looked up when the chart is prepared and kept for its play,
// so that a show note shows its picture without a lookup (no work and no allocation in a play frame).
class ShowNotePictures {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Starts the lookup of a character picture (`role`) or a story picture, once per id.
    void Preload(bool role, int id);
    // The picture once it arrived; null before, or for an id not preloaded.
    SpritePtr Find(bool role, int id) const;
    void Clear();

private:
    struct Entry {
        bool role = false;
        int id = 0;
        SpritePtr sprite;
    };
    std::vector<Entry> entries_;
    // Ends with the cache (and at Clear), so a picture that arrives later finds nothing to fill.
    engine::Lifetime lifetime_;
};

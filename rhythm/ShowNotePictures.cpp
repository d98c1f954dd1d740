/*
 * Keeps one entry per kind and id, added with a null sprite that a callback fills when the picture
 * arrives. Find reads the same list and starts no lookup.
 */
#include "rhythm/ShowNotePictures.h"

#include "core/assets/AtlasStation.h"

void ShowNotePictures::Preload(bool role, int id) {
    for (const Entry& entry : entries_) {
        if (entry.role == role && entry.id == id)
            return;
    }
    entries_.push_back({role, id, nullptr});
    const size_t index = entries_.size() - 1;
    // The callback holds an index because growth of the vector can move the entries. The lifetime
    // is tested first, before any member is touched.
    auto arrived = [this, alive = lifetime_.Ref(), index, role, id](const SpritePtr& sprite) {
        if (!alive.Alive() || index >= entries_.size() || entries_[index].role != role ||
            entries_[index].id != id)
            return;
        entries_[index].sprite = sprite;
    };
    if (role)
        AtlasStation::GetCharacterAtlas(id, arrived).Forget();
    else
        AtlasStation::GetGameShowAtlas(id, arrived);
}

ShowNotePictures::SpritePtr ShowNotePictures::Find(bool role, int id) const {
    for (const Entry& entry : entries_) {
        if (entry.role == role && entry.id == id)
            return entry.sprite;
    }
    return nullptr;
}

void ShowNotePictures::Clear() {
    entries_.clear();
    lifetime_.End();
    // A fresh lifetime lets lookups started after the clear fill their entries.
    lifetime_ = engine::Lifetime();
}

#pragma once

#include <memory>

#include "data/save/model/PlayerInfoData.h"
#include "data/save/model/SaveData.h"

// Holds the live save as it was when made; unless Keep is called, its end puts the save back as it was
// (the profile record stays the same object, with its values as they were). A reply's merge runs under
// one, so a reply that lacks a record its call needs, found after other records were merged, leaves
// nothing merged. Main thread.
class MergeOrNothing {
public:
    MergeOrNothing();
    ~MergeOrNothing();
    MergeOrNothing(const MergeOrNothing&) = delete;
    MergeOrNothing& operator=(const MergeOrNothing&) = delete;

    // The merge went through: the live save stays as it now is.
    void Keep() { kept_ = true; }

private:
    SaveData before_;
    std::shared_ptr<PlayerInfoData> profile_;
    PlayerInfoData profileBefore_;
    bool kept_ = false;
};

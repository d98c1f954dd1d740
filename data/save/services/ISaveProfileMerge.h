#pragma once

// The merge of the device-local profile into the live save after each load or replacement (the
// device-local profile implements it).
class ISaveProfileMerge {
public:
    virtual ~ISaveProfileMerge() = default;
    virtual void MergeLocalData() = 0;
};

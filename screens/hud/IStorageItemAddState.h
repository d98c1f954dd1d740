#pragma once

#include "core/base/IState.h"
#include "screens/hud/eStorageItemAddState.h"

class MainUI_StorageItemAdd;

// A phase of the storage arrival panel, owned by the panel. No phase acts yet.
class IStorageItemAddState : public IState {
public:
    explicit IStorageItemAddState(::MainUI_StorageItemAdd& owner);

    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eStorageItemAddState State() const { return eStorageItemAddState::None; }

    ::MainUI_StorageItemAdd& MainUI_StorageItemAdd() const { return *owner_; }

private:
    ::MainUI_StorageItemAdd* owner_;
};

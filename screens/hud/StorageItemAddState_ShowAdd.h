/*
 * Reports ShowAdd as its state and takes its constructors and all else from IStorageItemAddState.
 */
#pragma once

#include "screens/hud/IStorageItemAddState.h"

// The panel sliding in.
class StorageItemAddState_ShowAdd : public IStorageItemAddState {
public:
    using IStorageItemAddState::IStorageItemAddState;
    eStorageItemAddState State() const override { return eStorageItemAddState::ShowAdd; }
};

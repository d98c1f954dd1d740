/*
 * Reports ShowOver as its state and takes its constructors and all else from IStorageItemAddState.
 */
#pragma once

#include "screens/hud/IStorageItemAddState.h"

// The panel sliding out.
class StorageItemAddState_ShowOver : public IStorageItemAddState {
public:
    using IStorageItemAddState::IStorageItemAddState;
    eStorageItemAddState State() const override { return eStorageItemAddState::ShowOver; }
};

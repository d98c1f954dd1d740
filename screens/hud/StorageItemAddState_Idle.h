/*
 * Reports Idle as its state and takes its constructors and all else from IStorageItemAddState.
 */
#pragma once

#include "screens/hud/IStorageItemAddState.h"

// Waiting for items to arrive.
class StorageItemAddState_Idle : public IStorageItemAddState {
public:
    using IStorageItemAddState::IStorageItemAddState;
    eStorageItemAddState State() const override { return eStorageItemAddState::Idle; }
};

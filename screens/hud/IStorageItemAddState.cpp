/*
 * Gives the panel to the base state and keeps a typed pointer.
 */
#include "screens/hud/IStorageItemAddState.h"

#include "screens/hud/MainUI_StorageItemAdd.h"

IStorageItemAddState::IStorageItemAddState(::MainUI_StorageItemAdd& owner) : IState(owner), owner_(&owner) {}

/*
 * Hands the owner to the IState base and keeps a typed pointer to it.
 */
#include "ui/flow/ITitleState.h"

#include "ui/flow/GameTitle.h"

ITitleState::ITitleState(::GameTitle& owner) : IState(owner), owner_(&owner) {}

#pragma once

#include "core/base/IStateContext.h"

// The storage arrival panel's state machine.
class StorageItemAddStateContext : public IStateContext {};

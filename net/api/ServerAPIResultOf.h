#pragma once

// The record lives with ServerAPIResult, where the game-API interfaces below the API layer reach it.
#include "core/services/ServerAPIResultOf.h"

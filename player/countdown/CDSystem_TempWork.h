#pragma once

#include "player/countdown/CDSystem.h"

// The time of a character list row; its owner sets the end itself.
class CDSystem_TempWork : public CDSystem {};

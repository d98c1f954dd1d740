#pragma once

// The gem-price label lives with the options window that shows it; the common widgets use the same one.
#include "ui/popups/ElementGem.h"

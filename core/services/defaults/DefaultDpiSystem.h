#pragma once

#include "core/services/IDpiSystem.h"

// Until the screen-aspect adaptation exists: nothing to classify.
class DefaultDpiSystem : public IDpiSystem {
public:
    void SetDPI() override;
};

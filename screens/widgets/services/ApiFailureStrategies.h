#pragma once

#include <string>

#include "widgets/screen/services/IApiFailures.h"

// The screens' failure handling through the server layer's failure strategies: IAPIErrorStrategy for
// game operations and IAPIErrorStrategy_IAP for purchases, each chosen by the failure code.
class ApiFailureStrategies final : public IApiFailures {
public:
    void DoError(int code, const std::string& message, Action repeat, Action continuation) override;
    void DoError_IAP(int code, const std::string& message, Action repeat, Action continuation) override;
};

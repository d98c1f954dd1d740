#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// One parameter value of a custom event: an int, a float or a string.
using AnalyticsValue = std::variant<int, float, std::string>;
// The parameters of one event, in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

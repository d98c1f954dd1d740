#pragma once

#include <string>

#include "data/map/HuntAreaSetting.h"

// The search-point pool of a hunting area as its popup shows it.
class PoolShare {
public:
    // The sum of the pool's counts.
    static long long Total(const HuntAreaSetting& hunt);
    // A count's share of the total in per cent with two decimals ("33.33"), and "0" when the total
    // is 0 (or no share can be given).
    static std::string Percent(int count, long long total);
};

/*
 * Sums a hunting area's pool and formats one count's share of it.
 */
#include "tools/mapeditor/store/PoolShare.h"

#include <cmath>
#include <cstdio>

long long PoolShare::Total(const HuntAreaSetting& hunt) {
    long long total = 0;
    for (const auto& [id, entry] : hunt.AreaSearchPointDatas)
        total += entry.InPoolCount1;
    return total;
}

std::string PoolShare::Percent(int count, long long total) {
    if (total == 0)
        return "0";
    // Division comes before scaling: 1 of 3 gives 0.3333, times 100 prints as "33.33". A zero
    // total has already returned.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    if (!std::isfinite(share))
        return "0";
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(share) * 100.0);
    return text;
}

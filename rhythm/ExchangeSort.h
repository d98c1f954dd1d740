#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The order of chart rows by time, then by lane coordinate, exactly as the exchange procedure gives
// it: for each position i, for each later position j, the rows at i and j change places when the row
// at i is later, or as late and on a larger coordinate. The procedure is not stable: rows equal in
// both keys can change their order, and the result keeps the order it gives them.
class ExchangeSort {
public:
    struct Key {
        float time = 0.0f;
        int trackPos = 0;
    };

    // Positions of the input rows in sorted order: result[i] is the row that ends at position i.
    // Charts without two rows equal in both keys sort in n log n; with such rows the procedure runs
    // as written (quadratic), since only it tells where each of them ends.
    static std::vector<size_t> Order(std::span<const Key> keys);
    // The procedure as written, for any input.
    static std::vector<size_t> OrderByExchange(std::span<const Key> keys);

    static bool Later(const Key& a, const Key& b) {
        return a.time > b.time || (a.time == b.time && a.trackPos > b.trackPos);
    }
};

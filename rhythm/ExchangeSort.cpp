/*
 * Sorts positions with std::sort where the keys allow only one order, and falls back to the
 * quadratic exchange where they do not.
 */
#include "rhythm/ExchangeSort.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<size_t> ExchangeSort::Order(std::span<const Key> keys) {
    // A time that is not a number orders nothing; only the procedure itself copes with it.
    if (std::any_of(keys.begin(), keys.end(), [](const Key& key) { return std::isnan(key.time); }))
        return OrderByExchange(keys);
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Later(keys[b], keys[a]); });
    // Equal keys end up side by side after sorting, so comparing neighbours finds them; a
    // neighbour that is not strictly later means a tie.
    for (size_t i = 1; i < order.size(); ++i) {
        const Key& a = keys[order[i - 1]];
        const Key& b = keys[order[i]];
        if (!Later(b, a))
            return OrderByExchange(keys);
    }
    return order;
}

std::vector<size_t> ExchangeSort::OrderByExchange(std::span<const Key> keys) {
    struct Entry {
        Key key;
        size_t index;
    };
    std::vector<Entry> rows(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        rows[i] = Entry{keys[i], i};
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i; j < rows.size(); ++j) {
            // Ties can turn round: times 2 (A), 2 (B), 1 (C) become C, B, A, since C's swap with A
            // carries A behind B.
            if (Later(rows[i].key, rows[j].key))
                std::swap(rows[i], rows[j]);
        }
    }
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order[i] = rows[i].index;
    return order;
}

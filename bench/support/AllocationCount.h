#pragma once

// Counts every heap allocation of the executable that links bench_allocation_count (it replaces the
// global operator new and delete with counting forms over malloc and free).
namespace brim::bench {

// Allocations made since the start of the process.
long long Allocations();

}  // namespace brim::bench

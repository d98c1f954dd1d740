/*
 * Recycles memory blocks through one free list per size: Take pops a block or asks the heap, Give
 * pushes it back, and Reserve fills the lists ahead of time. The list is worked out from the byte
 * count alone, so Give must get the same count that Take got.
 */
#include "engine/tween/TweenBlocks.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t Smallest = 64;
constexpr int Sizes = 5;  // 64, 128, 256, 512, 1024

struct FreeBlock {
    FreeBlock* next;
};

// Nothing gives the free blocks back to the heap: tween cores held by statics may be freed after
// this table at exit.
struct BlockLists {
    std::array<FreeBlock*, Sizes> heads{};
    std::array<int, Sizes> counts{};
};

BlockLists& Lists() {
    static BlockLists lists;
    return lists;
}

int SizeIndex(std::size_t bytes) {
    std::size_t size = Smallest;
    // The first size that fits wins: 100 bytes skip 64 and get index 1, the 128-byte list.
    for (int index = 0; index < Sizes; ++index, size *= 2) {
        if (bytes <= size)
            return index;
    }
    return -1;
}

std::size_t BlockSize(int index) {
    return Smallest << index;
}

}  // namespace

void* TweenBlocks::Take(std::size_t bytes) {
    const int index = SizeIndex(bytes);
    if (index < 0)
        return ::operator new(bytes);
    BlockLists& lists = Lists();
    if (FreeBlock* block = lists.heads[index]) {
        lists.heads[index] = block->next;
        --lists.counts[index];
        return block;
    }
    // The full list size is allocated, not just bytes, because a later request of up to that size
    // may get this block.
    return ::operator new(BlockSize(index));
}

void TweenBlocks::Give(void* block, std::size_t bytes) noexcept {
    const int index = SizeIndex(bytes);
    if (index < 0) {
        ::operator delete(block);
        return;
    }
    BlockLists& lists = Lists();
    auto* free = ::new (block) FreeBlock{lists.heads[index]};
    lists.heads[index] = free;
    ++lists.counts[index];
}

// Tops up the lists rather than adding to them, as Give raises the count the loop tests. From
// empty lists, a count of 10 allocates 10 * 1984 = 19840 bytes.
void TweenBlocks::Reserve(int count) {
    BlockLists& lists = Lists();
    for (int index = 0; index < Sizes; ++index) {
        while (lists.counts[index] < count)
            Give(::operator new(BlockSize(index)), BlockSize(index));
    }
}

int TweenBlocks::Free(std::size_t bytes) {
    const int index = SizeIndex(bytes);
    return index < 0 ? 0 : Lists().counts[index];
}

}  // namespace engine

/*
 * Starts and retires the blocks that NodePool::Allocate hands out room from. While a block is
 * being filled its count carries FillBias, so nodes may go at any time without freeing it; Retire
 * takes the bias off again.
 */
#include "kit/NodePool.h"

#include <new>

namespace Xli::Detail
{
    namespace
    {
        constexpr int64_t FillBias = int64_t(1) << 40;
        constexpr size_t HeaderSize = (sizeof(NodeBlock) + 15) & ~size_t(15);
    }

    void NodeBlock::Release(NodeBlock* block, int64_t count) noexcept
    {
        // fetch_sub returns the count before the subtraction, so equality means this call brought
        // it to zero and must free the block.
        if (block->live.fetch_sub(count, std::memory_order_acq_rel) == count)
        {
            block->~NodeBlock();
            ::operator delete(block);
        }
    }

    NodePool::~NodePool()
    {
        for (Fill& fill : fills_)
            Retire(fill);
    }

    void NodePool::StartBlock(Fill& fill, size_t bytes)
    {
        while (fill.nextSize < NodePool::MaxBlockSize && fill.nextSize - HeaderSize < bytes * 4)
            fill.nextSize *= 2;
        const size_t size = fill.nextSize;
        // Allocated before the old block is retired: if new throws, the fill still holds its
        // block.
        char* memory = static_cast<char*>(::operator new(size));
        Retire(fill);
        fill.block = new (memory) NodeBlock{FillBias};
        fill.next = memory + HeaderSize;
        fill.end = memory + size;
        fill.made = 0;
        if (fill.nextSize < NodePool::MaxBlockSize)
            fill.nextSize *= 2;
    }

    void NodePool::Retire(Fill& fill) noexcept
    {
        if (!fill.block)
            return;
        // live was FillBias minus the nodes already gone; it becomes the
        // nodes made minus those gone.
        NodeBlock::Release(fill.block, FillBias - fill.made);
        fill.block = nullptr;
        fill.next = fill.end = nullptr;
    }
}

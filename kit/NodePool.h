#pragma once
// Memory for the nodes of one parsed document. Private to the kit.
//
// The reader takes its nodes from blocks instead of one heap allocation each.
// A block counts the nodes made in it and is freed when the last of them goes,
// so any node may outlive the document and keeps only its own block alive.
// Strings, arrays and objects fill separate blocks: the values a caller keeps
// from a document (mostly strings) do not keep the document's objects' memory.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Xli::Detail
{
    struct NodeBlock
    {
        // Nodes in the block not yet gone; raised by a bias while the pool
        // still fills it, so that it cannot reach zero before all are made.
        std::atomic<int64_t> live;

        // Nodes made in the block are gone; frees the block with the last.
        static void Release(NodeBlock* block, int64_t count = 1) noexcept;
    };

    // The blocks of the nodes that one release destroys, counted up and
    // given back together when it ends: one atomic step per block instead of
    // one per node, which a tree of nodes from a few blocks saves most of.
    // A block is freed only once its count is given back, so the delay is safe.
    class BlockReleases
    {
    public:
        BlockReleases() = default;
        BlockReleases(const BlockReleases&) = delete;
        BlockReleases& operator=(const BlockReleases&) = delete;
        ~BlockReleases()
        {
            for (Pending& pending : pending_)
                GiveBack(pending);
        }

        void Add(NodeBlock* block) noexcept
        {
            for (Pending& pending : pending_)
                if (pending.block == block)
                {
                    pending.count++;
                    return;
                }
            Pending& oldest = pending_[next_++ % std::size(pending_)];
            GiveBack(oldest);
            oldest = {block, 1};
        }

    private:
        struct Pending
        {
            NodeBlock* block = nullptr;
            int64_t count = 0;
        };

        Pending pending_[4];
        unsigned next_ = 0;

        static void GiveBack(const Pending& pending) noexcept
        {
            if (pending.block)
                NodeBlock::Release(pending.block, pending.count);
        }
    };

    class NodePool
    {
    public:
        enum class Chain
        {
            Strings,
            Arrays,
            Objects,
        };

        NodePool() = default;
        NodePool(const NodePool&) = delete;
        NodePool& operator=(const NodePool&) = delete;
        ~NodePool();

        // Room for a node of the given size (8-byte aligned) in the chain's
        // current block, which is returned in `block`; nullptr when the node
        // is too large for a block and belongs on the heap.
        void* Allocate(Chain chain, size_t bytes, NodeBlock*& block)
        {
            bytes = (bytes + 7) & ~size_t(7);
            Fill& fill = fills_[size_t(chain)];
            if (size_t(fill.end - fill.next) < bytes)
            {
                if (bytes > MaxPooledNode)
                    return nullptr;
                StartBlock(fill, bytes);
            }
            void* room = fill.next;
            fill.next += bytes;
            fill.made++;
            block = fill.block;
            return room;
        }

        // Blocks double from 1 KiB (small documents stay small) to 64 KiB; a
        // node over a quarter of the largest block is made on the heap.
        static constexpr size_t MaxBlockSize = 64 * 1024;
        static constexpr size_t MaxPooledNode = MaxBlockSize / 4;

    private:
        struct Fill
        {
            NodeBlock* block = nullptr;
            char* next = nullptr;
            char* end = nullptr;
            int64_t made = 0;
            size_t nextSize = 1024;
        };

        Fill fills_[3];

        void StartBlock(Fill& fill, size_t bytes);
        // Gives up the pool's hold on the block: from now on it lives as long
        // as the nodes made in it.
        static void Retire(Fill& fill) noexcept;
    };
}

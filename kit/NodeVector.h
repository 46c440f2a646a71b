#pragma once
// The growable item buffer of an array or object node. Private to the kit.
//
// A node the reader makes holds its items in the node's own allocation
// (UseStorage: room it does not own); a buffer it grows into later is its own,
// on the heap. Only what the nodes need of std::vector.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Xli::Detail
{
    template <class T>
    class NodeVector
    {
    public:
        NodeVector() noexcept = default;
        NodeVector(const NodeVector&) = delete;
        NodeVector& operator=(const NodeVector&) = delete;
        ~NodeVector()
        {
            clear();
            FreeBuffer();
        }

        // Room for the given number of items that stays the caller's; only
        // while the vector has no buffer yet.
        void UseStorage(T* storage, size_t capacity) noexcept
        {
            data_ = storage;
            capacity_ = uint32_t(capacity);
            owned_ = false;
        }

        T* data() noexcept { return data_; }
        const T* data() const noexcept { return data_; }
        size_t size() const noexcept { return size_; }
        bool empty() const noexcept { return size_ == 0; }
        T* begin() noexcept { return data_; }
        T* end() noexcept { return data_ + size_; }
        const T* begin() const noexcept { return data_; }
        const T* end() const noexcept { return data_ + size_; }
        T& operator[](size_t i) noexcept { return data_[i]; }
        const T& operator[](size_t i) const noexcept { return data_[i]; }
        T& back() noexcept { return data_[size_ - 1]; }
        std::span<T> span() noexcept { return {data_, size_}; }
        std::span<const T> span() const noexcept { return {data_, size_}; }

        void reserve(size_t capacity)
        {
            if (capacity > capacity_)
                MoveTo(capacity);
        }

        template <class... Args>
        T& emplace_back(Args&&... args)
        {
            if (size_ == capacity_)
                return GrowAndEmplace(std::forward<Args>(args)...);
            T* item = new (data_ + size_) T(std::forward<Args>(args)...);
            size_++;
            return *item;
        }

        void push_back(T&& item) { emplace_back(std::move(item)); }

        void insert(size_t index, T&& item)
        {
            emplace_back(std::move(item));
            std::rotate(begin() + index, end() - 1, end());
        }

        void erase(size_t index) noexcept
        {
            std::move(begin() + index + 1, end(), begin() + index);
            std::destroy_at(data_ + --size_);
        }

        void clear() noexcept
        {
            std::destroy(begin(), end());
            size_ = 0;
        }

        // clear() that hands each item to `dispose` just before destroying it.
        template <class Dispose>
        void clear(Dispose dispose) noexcept
        {
            for (T* item = begin(); item != end(); ++item)
            {
                dispose(*item);
                std::destroy_at(item);
            }
            size_ = 0;
        }

    private:
        // Sizes in 32 bits keep the node small (Value::Count is an int).
        static constexpr size_t MaxCapacity = 0x7fffffff;

        T* data_ = nullptr;
        uint32_t size_ = 0;
        uint32_t capacity_ : 31 = 0;
        uint32_t owned_ : 1 = 0;

        // The new item is made first, so an argument that refers to an item
        // of this vector is read before the items move.
        template <class... Args>
        T& GrowAndEmplace(Args&&... args)
        {
            const size_t capacity = std::min(MaxCapacity, std::max<size_t>(4, size_t(capacity_) * 2));
            if (capacity == size_)
                throw std::length_error("too many items");
            T* fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
            T* item = new (fresh + size_) T(std::forward<Args>(args)...);
            Adopt(fresh, capacity);
            size_++;
            return *item;
        }

        void MoveTo(size_t capacity) { Adopt(static_cast<T*>(::operator new(capacity * sizeof(T))), capacity); }

        // Moves the items into the fresh buffer and frees the old one.
        void Adopt(T* fresh, size_t capacity) noexcept
        {
            static_assert(std::is_nothrow_move_constructible_v<T>);
            std::uninitialized_move(begin(), end(), fresh);
            std::destroy(begin(), end());
            FreeBuffer();
            data_ = fresh;
            capacity_ = uint32_t(capacity);
            owned_ = true;
        }

        void FreeBuffer() noexcept
        {
            if (owned_)
                ::operator delete(data_);
        }
    };
}

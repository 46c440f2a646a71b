#pragma once

// Root of the reference-counted object model and the intrusive pointer that
// holds such objects.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Vantel
{
    // An object whose lifetime is governed by an intrusive reference count.
    // The creator owns the first reference; the release that brings the count
    // to zero destroys the object inside that call.
    class Object
    {
    public:
        Object() noexcept : refCount_(1) {}
        Object(const Object&) = delete;
        Object& operator=(const Object&) = delete;
        virtual ~Object() = default;

        void Retain() const noexcept { refCount_.fetch_add(1, std::memory_order_relaxed); }

        void Release() const noexcept
        {
            if (refCount_.fetch_sub(1, std::memory_order_acq_rel) == 1)
                const_cast<Object*>(this)->Delete();
        }

        int32_t GetRefCount() const noexcept { return refCount_.load(std::memory_order_acquire); }

        // Destroys the whole chain and frees the memory. Called by Release when
        // the last reference goes; nothing else should call it.
        virtual void Delete() noexcept { delete this; }

    private:
        mutable std::atomic<int32_t> refCount_;
    };

    // Tag used to hand a creator's first reference to a Shared<T> without a retain.
    struct AdoptTag
    {};
    inline constexpr AdoptTag Adopt{};

    // Intrusive shared pointer to an Object-derived T. Null means "none".
    // The count is always reached through Object, so a class with its own
    // Release or Retain (a button's release of a press) still counts right.
    template <typename T>
    class Shared
    {
    public:
        Shared() noexcept = default;
        Shared(std::nullptr_t) noexcept {}

        // Takes a new reference on p.
        Shared(T* p) noexcept : ptr_(p)
        {
            if (ptr_)
                static_cast<const Object*>(ptr_)->Retain();
        }

        // Takes over the reference the caller already owns (no retain).
        Shared(T* p, AdoptTag) noexcept : ptr_(p) {}

        Shared(const Shared& o) noexcept : Shared(o.ptr_) {}
        Shared(Shared&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}

        template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
        Shared(const Shared<U>& o) noexcept : Shared(static_cast<T*>(o.Get()))
        {}

        template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
        Shared(Shared<U>&& o) noexcept : ptr_(o.Detach())
        {}

        ~Shared() { Reset(); }

        Shared& operator=(const Shared& o) noexcept { return Assign(o.ptr_); }
        Shared& operator=(T* p) noexcept { return Assign(p); }
        Shared& operator=(std::nullptr_t) noexcept
        {
            Reset();
            return *this;
        }
        Shared& operator=(Shared&& o) noexcept
        {
            if (this != &o)
            {
                T* old = std::exchange(ptr_, std::exchange(o.ptr_, nullptr));
                if (old)
                    static_cast<const Object*>(old)->Release();
            }
            return *this;
        }
        template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
        Shared& operator=(const Shared<U>& o) noexcept
        {
            return Assign(static_cast<T*>(o.Get()));
        }

        // Releases the held object (if any) and becomes null.
        void Reset() noexcept
        {
            if (T* old = std::exchange(ptr_, nullptr))
                static_cast<const Object*>(old)->Release();
        }

        // Gives up ownership of the held reference without releasing it.
        [[nodiscard]] T* Detach() noexcept { return std::exchange(ptr_, nullptr); }

        T* Get() const noexcept { return ptr_; }
        T* operator->() const noexcept { return ptr_; }
        T& operator*() const noexcept { return *ptr_; }
        explicit operator bool() const noexcept { return ptr_ != nullptr; }
        bool IsNull() const noexcept { return ptr_ == nullptr; }

        friend bool operator==(const Shared& a, const Shared& b) noexcept { return a.ptr_ == b.ptr_; }
        friend bool operator==(const Shared& a, const T* b) noexcept { return a.ptr_ == b; }
        friend bool operator==(const Shared& a, std::nullptr_t) noexcept { return a.ptr_ == nullptr; }

    private:
        // Retains the new object first, then releases the old one.
        Shared& Assign(T* p) noexcept
        {
            if (p == ptr_)
                return *this;
            if (p)
                static_cast<const Object*>(p)->Retain();
            T* old = std::exchange(ptr_, p);
            if (old)
                static_cast<const Object*>(old)->Release();
            return *this;
        }

        T* ptr_ = nullptr;
    };

    // Creates a T and adopts its first reference: the result holds count 1.
    template <typename T, typename... Args>
    Shared<T> New(Args&&... args)
    {
        return Shared<T>(new T(std::forward<Args>(args)...), Adopt);
    }

    // Downcast keeping a reference; null when the object is not a T.
    template <typename T, typename U>
    Shared<T> SharedCast(const Shared<U>& p) noexcept
    {
        return Shared<T>(dynamic_cast<T*>(p.Get()));
    }
}

template <typename T>
struct std::hash<Vantel::Shared<T>>
{
    size_t operator()(const Vantel::Shared<T>& p) const noexcept { return std::hash<T*>()(p.Get()); }
};

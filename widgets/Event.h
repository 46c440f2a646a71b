#pragma once

// Observer lists of the widget tree and the editor. A listener is a delegate:
// a member function of some object (FuncT) or a callable with an owner and a
// tag that identify it (FuncL). Subscribing appends a copy; a removal asked
// for while the Event is being invoked is carried out when the next
// invocation begins, and the removed listener is not called in between.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantel
{
    // The pointer-sized value an Event passes as the first argument to its
    // listeners: by default the Event's own address.
    using EventSender = intptr_t;

    template <typename Arg>
    class EventListener
    {
    public:
        virtual ~EventListener() = default;
        virtual void Invoke(EventSender sender, Arg arg) const = 0;
        virtual bool Equals(const EventListener& other) const = 0;
        virtual std::unique_ptr<EventListener> Clone() const = 0;
    };

    // A member function of T called on one object.
    template <typename T, typename Arg>
    class FuncT final : public EventListener<Arg>
    {
    public:
        using Method = void (T::*)(EventSender, Arg);

        FuncT(T* object, Method method) : object_(object), method_(method) {}

        void Invoke(EventSender sender, Arg arg) const override
        {
            if (object_ && method_)
                (object_->*method_)(sender, std::forward<Arg>(arg));
        }

        // Equal when both name the same object and member function; two null
        // member functions are always equal.
        bool Equals(const EventListener<Arg>& other) const override
        {
            auto* o = dynamic_cast<const FuncT*>(&other);
            if (!o)
                return false;
            if (!method_ && !o->method_)
                return true;
            return object_ == o->object_ && method_ == o->method_;
        }

        std::unique_ptr<EventListener<Arg>> Clone() const override { return std::make_unique<FuncT>(*this); }

    private:
        T* object_;
        Method method_;
    };

    template <typename T, typename Arg>
    FuncT<T, Arg> MakeFunc(T* object, void (T::*method)(EventSender, Arg))
    {
        return FuncT<T, Arg>(object, method);
    }

    // A callable identified by an owner pointer and a tag: equal delegates
    // have the same owner and tag.
    template <typename Arg>
    class FuncL final : public EventListener<Arg>
    {
    public:
        using Function = std::function<void(EventSender, Arg)>;

        FuncL(const void* owner, int tag, Function fn) : owner_(owner), tag_(tag), fn_(std::move(fn)) {}

        void Invoke(EventSender sender, Arg arg) const override
        {
            if (fn_)
                fn_(sender, std::forward<Arg>(arg));
        }

        bool Equals(const EventListener<Arg>& other) const override
        {
            auto* o = dynamic_cast<const FuncL*>(&other);
            return o && owner_ == o->owner_ && tag_ == o->tag_;
        }

        std::unique_ptr<EventListener<Arg>> Clone() const override { return std::make_unique<FuncL>(*this); }

    private:
        const void* owner_;
        int tag_;
        Function fn_;
    };

    template <typename Arg>
    class Event
    {
    public:
        using Listener = EventListener<Arg>;

        Event() : sender_(reinterpret_cast<EventSender>(this)) {}
        explicit Event(EventSender sender) : sender_(sender) {}
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

        EventSender GetSender() const { return sender_; }
        void SetSender(EventSender sender) { sender_ = sender; }

        // Cancels a pending removal of an equal delegate, else appends a copy.
        // The list is not searched: subscribing twice runs the delegate twice.
        void Subscribe(const Listener& listener)
        {
            for (auto it = pending_.begin(); it != pending_.end(); ++it)
            {
                if ((*it)->Equals(listener))
                {
                    pending_.erase(it);
                    return;
                }
            }
            listeners_.push_back(listener.Clone());
        }

        void Unsubscribe(const Listener& listener)
        {
            pending_.push_back(listener.Clone());
            if (depth_ == 0)
                FlushRemovals();
        }

        // For each pending removal, removes the first equal listener.
        void FlushRemovals()
        {
            for (auto& p : pending_)
            {
                for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
                {
                    if ((*it)->Equals(*p))
                    {
                        listeners_.erase(it);
                        break;
                    }
                }
            }
            pending_.clear();
        }

        // Calls every listener in order with (sender, arg). Listeners added
        // during the call run in the same call. Nested invocations are safe:
        // the list only changes by appending until the outermost call ends.
        void Invoke(Arg arg)
        {
            if (depth_ == 0)
                FlushRemovals();
            ++depth_;
            struct DepthGuard
            {
                int& d;
                ~DepthGuard() { --d; }
            } guard{depth_};
            for (size_t i = 0; i < listeners_.size(); ++i)
            {
                if (IsPendingRemoval(i))
                    continue;
                // The delegate object stays put even when appends move the list.
                const Listener& l = *listeners_[i];
                l.Invoke(sender_, arg);
            }
        }

        size_t GetListenerCount() const { return listeners_.size(); }
        bool IsInvoking() const { return depth_ > 0; }

    private:
        // A listener whose removal waits for the end of the invocation is not
        // called again: its object may already be gone.
        bool IsPendingRemoval(size_t index) const
        {
            if (pending_.empty())
                return false;
            const Listener& l = *listeners_[index];
            size_t requested = 0;
            for (auto& p : pending_)
                requested += p->Equals(l) ? 1 : 0;
            if (requested == 0)
                return false;
            size_t before = 0;
            for (size_t i = 0; i < index; ++i)
                before += listeners_[i]->Equals(l) ? 1 : 0;
            return before < requested;
        }

        std::vector<std::unique_ptr<Listener>> listeners_;
        std::vector<std::unique_ptr<Listener>> pending_;
        EventSender sender_;
        int depth_ = 0;
    };
}

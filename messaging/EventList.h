#pragma once
// A list of callbacks, each registered under an (owner, tag) pair, invoked in
// registration order. Removals requested while the list is being invoked take
// effect once the outermost invocation ends, so a callback may remove itself or
// any other entry safely; entries added during an invocation are called from
// the next one on. Used on the main thread only: not thread-safe.

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Vantel {

template <typename Sender, typename... Args>
class EventList {
public:
    // The callback receives the list's sender, then the invocation's arguments.
    using Callback = std::function<void(Sender*, Args...)>;

    explicit EventList(Sender* sender = nullptr) : sender_(sender) {}

    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    EventList(EventList&&) = default;
    EventList& operator=(EventList&&) = default;

    Sender* GetSender() const { return sender_; }
    void SetSender(Sender* sender) { sender_ = sender; }

    // Registers a callback. A pending removal of the same pair is cancelled
    // first; when the pair is already registered the existing callback stays.
    void Add(const void* owner, int tag, Callback callback)
    {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->owner == owner && it->tag == tag) {
                pending_.erase(it);
                break;
            }
        }
        if (Contains(owner, tag))
            return;
        entries_.push_back(Entry{owner, tag, std::move(callback)});
    }

    // Requests the removal of the pair; applied at once unless an invocation
    // is running. A pair that is not registered is ignored.
    void Remove(const void* owner, int tag)
    {
        pending_.push_back(Key{owner, tag});
        if (depth_ == 0)
            FlushRemovals();
    }

    bool Contains(const void* owner, int tag) const
    {
        for (const Entry& e : entries_)
            if (e.owner == owner && e.tag == tag)
                return true;
        return false;
    }

    // Applies the pending removals in order: each removes the first entry with
    // its pair, keeping the order of the others. Does nothing while invoking.
    void FlushRemovals()
    {
        if (depth_ != 0)
            return;
        for (const Key& key : pending_) {
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it->owner == key.owner && it->tag == key.tag) {
                    entries_.erase(it);
                    break;
                }
            }
        }
        pending_.clear();
    }

    // Calls every entry present when the invocation begins, in order. A nested
    // invocation of the same list (a handler re-entering it) is allowed.
    // An exception from a callback ends the invocation and propagates.
    void Invoke(Args... args)
    {
        FlushRemovals();
        DepthGuard guard(*this);
        // The deque keeps elements in place on push_back, so a callback that
        // adds entries does not move the one that is running.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            entries_[i].callback(sender_, args...);
    }

    std::size_t Size() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }
    bool IsInvoking() const { return depth_ != 0; }

private:
    struct Entry {
        const void* owner;
        int tag;
        Callback callback;
    };
    struct Key {
        const void* owner;
        int tag;
    };
    struct DepthGuard {
        explicit DepthGuard(EventList& list) : list(list) { ++list.depth_; }
        ~DepthGuard()
        {
            if (--list.depth_ == 0)
                list.FlushRemovals();
        }
        EventList& list;
    };

    std::deque<Entry> entries_;
    std::vector<Key> pending_;
    Sender* sender_ = nullptr;
    int depth_ = 0;
};

} // namespace Vantel

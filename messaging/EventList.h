#pragma once
// A list of callbacks, each registered under an (owner, tag) pair, invoked in
// registration order. Removals requested while the list is being invoked take
// effect once the outermost invocation ends, so a callback may remove itself or
// any other entry safely; entries added during an invocation are called from
// the next one on. Used on the main thread only: not thread-safe.

#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Vantel
{

    template <typename Sender, typename... Args>
    class EventList
    {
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
        // Adding and removing take constant time on average, so lists of many
        // thousands of entries (one address shared by every widget) build and
        // empty in linear time.
        void Add(const void* owner, int tag, Callback callback)
        {
            const Key key{owner, tag};
            pending_.erase(key);
            if (index_.contains(key))
                return;
            index_.emplace(key, entries_.size());
            entries_.push_back(Entry{key, std::move(callback), true});
        }

        // Requests the removal of the pair; applied at once unless an invocation
        // is running. A pair that is not registered is ignored.
        void Remove(const void* owner, int tag)
        {
            pending_.insert(Key{owner, tag});
            if (depth_ == 0)
                FlushRemovals();
        }

        bool Contains(const void* owner, int tag) const { return index_.contains(Key{owner, tag}); }

        // Applies the pending removals, keeping the order of the other entries.
        // Does nothing while invoking.
        void FlushRemovals()
        {
            if (depth_ != 0 || pending_.empty())
                return;
            for (const Key& key : pending_)
            {
                const auto it = index_.find(key);
                if (it == index_.end())
                    continue;
                entries_[it->second].live = false;
                entries_[it->second].callback = nullptr;
                index_.erase(it);
                ++dead_;
            }
            pending_.clear();
            // Removed entries leave gaps, closed once they are the majority.
            if (dead_ > 16 && dead_ * 2 > entries_.size())
                Compact();
        }

        // Calls every entry present when the invocation begins, in order. A nested
        // invocation of the same list (a handler re-entering it) is allowed.
        // An exception from a callback ends the invocation and propagates.
        void Invoke(Args... args)
        {
            FlushRemovals();
            DepthGuard guard(*this);
            // The deque keeps elements in place on push_back, and gaps are closed
            // only outside invocations, so a callback that adds entries does not
            // move the one that is running.
            const std::size_t count = entries_.size();
            for (std::size_t i = 0; i < count; ++i)
                if (entries_[i].live)
                    entries_[i].callback(sender_, args...);
        }

        std::size_t Size() const { return index_.size(); }
        bool IsEmpty() const { return index_.empty(); }
        bool IsInvoking() const { return depth_ != 0; }

    private:
        struct Key
        {
            const void* owner;
            int tag;
            bool operator==(const Key&) const = default;
        };
        struct KeyHash
        {
            std::size_t operator()(const Key& k) const noexcept
            {
                return std::hash<const void*>{}(k.owner) ^ (std::hash<int>{}(k.tag) * 0x9e3779b97f4a7c15ull);
            }
        };
        struct Entry
        {
            Key key;
            Callback callback;
            bool live;
        };
        struct DepthGuard
        {
            explicit DepthGuard(EventList& list) : list(list) { ++list.depth_; }
            ~DepthGuard()
            {
                if (--list.depth_ == 0)
                    list.FlushRemovals();
            }
            EventList& list;
        };

        void Compact()
        {
            std::deque<Entry> kept;
            for (Entry& e : entries_)
            {
                if (!e.live)
                    continue;
                index_[e.key] = kept.size();
                kept.push_back(std::move(e));
            }
            entries_ = std::move(kept);
            dead_ = 0;
        }

        std::deque<Entry> entries_;
        std::unordered_map<Key, std::size_t, KeyHash> index_; // live entries' places
        std::unordered_set<Key, KeyHash> pending_;
        std::size_t dead_ = 0;
        Sender* sender_ = nullptr;
        int depth_ = 0;
    };

} // namespace Vantel

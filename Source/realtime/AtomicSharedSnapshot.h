#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace orvane
{
// Holds the current immutable version of a shared object. Writers publish whole new
// versions; ordinary readers load counted references. One real-time reader (the audio
// thread) reads through readRealtime(), which neither locks, allocates nor frees: a
// version it may still see is retired instead of freed, and released later by a writer
// (publish, or releaseRetired from a timer) once that read has ended.
template <typename T>
class AtomicSharedSnapshot
{
public:
    using Pointer = std::shared_ptr<T>;

    AtomicSharedSnapshot() = default;
    explicit AtomicSharedSnapshot (Pointer initial) : owner (std::move (initial)), current (owner.get()) {}

    AtomicSharedSnapshot (const AtomicSharedSnapshot&) = delete;
    AtomicSharedSnapshot& operator= (const AtomicSharedSnapshot&) = delete;

    // A counted reference to the current version; not for the real-time reader.
    Pointer load() const
    {
        const std::lock_guard<std::mutex> lock (writerMutex);
        return owner;
    }

    void publish (Pointer next)
    {
        std::vector<Retired> released;

        {
            const std::lock_guard<std::mutex> lock (writerMutex);
            Pointer previous = std::exchange (owner, std::move (next));
            current.store (owner.get(), std::memory_order_seq_cst);
            retired.push_back ({ std::move (previous), readerSequence.load (std::memory_order_seq_cst) });
            takeReleasable (released);
        }
        // The versions are destroyed here, outside the lock.
    }

    // Frees the retired versions the real-time reader can no longer see.
    void releaseRetired()
    {
        std::vector<Retired> released;
        const std::lock_guard<std::mutex> lock (writerMutex);
        takeReleasable (released);
    }

    size_t getRetiredCount() const
    {
        const std::lock_guard<std::mutex> lock (writerMutex);
        return retired.size();
    }

    // The real-time reader's view of one version, valid until it goes out of scope.
    // Reads must not overlap: there is one real-time reader and it reads once at a time.
    class RealtimeRead
    {
    public:
        RealtimeRead (const RealtimeRead&) = delete;
        RealtimeRead& operator= (const RealtimeRead&) = delete;
        ~RealtimeRead() { sequence.fetch_add (1, std::memory_order_release); }

        T* get() const noexcept { return version; }
        T& operator*() const noexcept { return *version; }
        T* operator->() const noexcept { return version; }

    private:
        friend class AtomicSharedSnapshot;
        RealtimeRead (std::atomic<std::uint64_t>& s, T* v) noexcept : sequence (s), version (v) {}

        std::atomic<std::uint64_t>& sequence;
        T* version;
    };

    RealtimeRead readRealtime() const noexcept
    {
        // Odd while reading. A writer that saw an even count, or sees it change, knows the
        // reader has not kept, or has let go of, the version replaced before it looked.
        readerSequence.fetch_add (1, std::memory_order_seq_cst);
        return { readerSequence, current.load (std::memory_order_seq_cst) };
    }

private:
    struct Retired
    {
        Pointer version;
        std::uint64_t readerSequenceWhenRetired;
    };

    // Moves the releasable versions to `released`, which the caller destroys after the lock.
    void takeReleasable (std::vector<Retired>& released)
    {
        const auto now = readerSequence.load (std::memory_order_seq_cst);
        const auto stillSeen = [now] (const Retired& r) {
            return (r.readerSequenceWhenRetired & 1u) != 0 && r.readerSequenceWhenRetired == now;
        };

        const auto firstReleasable = std::partition (retired.begin(), retired.end(), stillSeen);
        std::move (firstReleasable, retired.end(), std::back_inserter (released));
        retired.erase (firstReleasable, retired.end());
    }

    mutable std::mutex writerMutex;
    Pointer owner;
    std::atomic<T*> current { nullptr };
    mutable std::atomic<std::uint64_t> readerSequence { 0 };
    std::vector<Retired> retired;
};
} // namespace orvane

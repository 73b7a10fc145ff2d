/*
 * Hands out shared HRTF sets and sees that each is built once. find and alignedFormOf register a
 * pending set under the mutex; build, called directly or from the queue, does the long work with
 * the mutex released and publishes the result through an atomic pointer. The map and the queue
 * hold weak pointers and keep no set alive. One condition variable wakes both the threads waiting
 * for a set and those waiting for the worker to end.
 */
#include "SharedPreparedSets.h"

#include "AlignedResponses.h"

namespace orvane
{
SharedPreparedSets& SharedPreparedSets::ofProcess()
{
    static SharedPreparedSets process;
    return process;
}

SharedPreparedSets::~SharedPreparedSets()
{
    // With the queue empty the worker ends after the set in hand. The lock is released before the
    // join because the worker needs the mutex to finish.
    std::unique_lock<std::mutex> lock (mutex);
    queue.clear();
    lock.unlock();

    if (worker.joinable())
        worker.join();
}

SharedPreparedSets::Set SharedPreparedSets::find (EmbeddedHrtfProfile bytes, double rate, Bytes kind)
{
    // A fingerprint reads every byte, so it is taken before the lock.
    const auto identity = kind == Bytes::livingWithTheProcess ? (std::uint64_t) reinterpret_cast<std::uintptr_t> (bytes.data)
                                                               : fingerprintOf (bytes);
    const Key key { kind, bytes.size, identity, rate };
    const std::lock_guard<std::mutex> lock (mutex);

    for (auto it = sets.begin(); it != sets.end();)
        it = it->second.expired() ? sets.erase (it) : std::next (it);

    // A new key gets an empty entry here, filled below under the same lock, so two callers cannot
    // both create the set.
    if (auto held = sets[key].lock())
        return held;

    auto set = std::make_shared<SharedPreparedSet>();
    set->source = bytes;
    set->rate = rate;

    if (! preparedShapeOf (bytes, rate, set->shape))
        set->failed = true;

    sets[key] = set;
    return set;
}

SharedPreparedSets::Set SharedPreparedSets::alignedFormOf (const Set& set)
{
    const std::lock_guard<std::mutex> lock (mutex);

    if (auto held = set->alignedForm.lock())
        return held;

    auto aligned = std::make_shared<SharedPreparedSet>();
    aligned->alignedFrom = set;
    aligned->rate = set->rate;
    aligned->shape = set->shape;
    // A failure already known is passed on at once; a later one reaches the aligned form through
    // prepareProfile.
    aligned->failed = set->hasFailed();
    set->alignedForm = aligned;
    return aligned;
}

bool SharedPreparedSets::build (SharedPreparedSet& set)
{
    std::unique_lock<std::mutex> lock (mutex);
    // The state is tested again after the wait, so a second caller finds the set built or failed
    // instead of repeating the work.
    changed.wait (lock, [&set] { return ! set.building; });

    if (! set.isPending())
        return set.built() != nullptr;

    set.building = true;
    // An aligned form calls build again for its source, which takes this same mutex: holding it
    // here would deadlock.
    lock.unlock();
    buildNow (set);
    lock.lock();
    set.building = false;
    changed.notify_all();
    return set.built() != nullptr;
}

bool SharedPreparedSets::prepareProfile (SharedPreparedSet& set)
{
    if (set.alignedFrom != nullptr)
    {
        if (! build (*set.alignedFrom))
            return false;

        set.profile.data = set.alignedFrom->built()->data;
        alignResponses (set.profile, set.shape.taps, set.rate);
        return true;
    }

    UninitialisedVector<float> scratch;
    int taps = 0, latency = 0;
    // Holders may have read the shape since find, so a result of another shape counts as a
    // failure.
    return decodeAndResample (set.source, set.rate, set.profile, taps, latency, scratch)
        && PreparedShape { taps, latency } == set.shape;
}

void SharedPreparedSets::buildNow (SharedPreparedSet& set)
{
    if (prepareProfile (set))
    {
        // Unique in the process, so that a new set is noticed even at the address of a freed one.
        set.profile.identity = ++lastIdentity;
        set.source = {};
        // Stored last: a thread that sees this pointer also sees the finished profile and its
        // identity.
        set.ready.store (&set.profile, std::memory_order_release);
    }
    else
    {
        set.failed.store (true, std::memory_order_release);
    }
}

void SharedPreparedSets::buildInBackground (const std::vector<Set>& toBuild)
{
    const std::lock_guard<std::mutex> lock (mutex);

    for (const auto& set : toBuild)
        if (set != nullptr && set->isPending())
            queue.push_back (set);

    if (background == Background::whenAsked || workerRunning || queue.empty())
        return;

    // The previous thread has found its queue empty and is ending, or has ended.
    if (worker.joinable())
        worker.join();

    workerRunning = true;
    worker = std::thread ([this] { buildQueued(); });
}

void SharedPreparedSets::buildQueued()
{
    for (;;)
    {
        Set next;

        {
            const std::lock_guard<std::mutex> lock (mutex);

            if (queue.empty())
            {
                // Cleared in the same locked step that finds the queue empty, so a set queued
                // earlier is served and one queued later starts a new thread. This thread does not
                // lock again, which lets buildInBackground join it while holding the mutex.
                workerRunning = false;
                changed.notify_all();
                return;
            }

            next = queue.front().lock();
            queue.pop_front();
        }

        // Freed here when its holders let go meanwhile: off the audio thread.
        if (next != nullptr)
            build (*next);
    }
}

void SharedPreparedSets::waitForBackground()
{
    std::unique_lock<std::mutex> lock (mutex);
    changed.wait (lock, [this] { return ! workerRunning; });
}

size_t SharedPreparedSets::countHeld()
{
    const std::lock_guard<std::mutex> lock (mutex);
    size_t held = 0;

    for (const auto& entry : sets)
        if (! entry.second.expired())
            ++held;

    return held;
}
} // namespace orvane

#pragma once

#include "ProfilePreparation.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace orvane
{
// One HRTF set prepared at one rate, shared by every instance of the process that runs at
// that rate. Built once, then immutable: the audio thread reads it without a lock once
// built() says so, and it is freed when the last holder lets go, never by the audio thread.
class SharedPreparedSet
{
public:
    // The prepared set once it is built, else null.
    const PreparedProfile* built() const noexcept { return ready.load (std::memory_order_acquire); }
    bool hasFailed() const noexcept { return failed.load (std::memory_order_acquire); }
    bool isPending() const noexcept { return built() == nullptr && ! hasFailed(); }

    // Its length and latency at its rate, known from the profile's header before it is built.
    PreparedShape getShape() const noexcept { return shape; }

private:
    friend class SharedPreparedSets;

    EmbeddedHrtfProfile source;
    // An aligned form holds the set it is made from; that set knows it while it lives.
    std::shared_ptr<SharedPreparedSet> alignedFrom;
    std::weak_ptr<SharedPreparedSet> alignedForm; // guarded by the owner's mutex
    double rate = 0.0;
    PreparedShape shape;
    PreparedProfile profile;
    std::atomic<const PreparedProfile*> ready { nullptr };
    std::atomic<bool> failed { false };
    bool building = false; // guarded by the owner's mutex
};

// The prepared HRTF sets of the whole process, found by content and rate: instances that
// prepare the same set at the same rate share one copy, and two that ask at the same
// moment build it once. Nothing here is for the audio thread.
class SharedPreparedSets
{
public:
    using Set = std::shared_ptr<SharedPreparedSet>;

    // Where buildInBackground builds: on a thread of its own, or when asked (for tests
    // that decide when a set is ready).
    enum class Background
    {
        ownThread,
        whenAsked
    };

    static SharedPreparedSets& ofProcess();

    explicit SharedPreparedSets (Background where = Background::ownThread) : background (where) {}
    SharedPreparedSets (const SharedPreparedSets&) = delete;
    SharedPreparedSets& operator= (const SharedPreparedSets&) = delete;
    ~SharedPreparedSets();

    // What the bytes given to find are: bytes that stay where and as they are for as long
    // as the process runs (the compiled-in sets) are known by their address, not read.
    enum class Bytes
    {
        anyLifetime,
        livingWithTheProcess
    };

    // The set these bytes make at this rate: the one already held in the process, or a new
    // one, not yet built (and failed at once when its header cannot be used).
    Set find (EmbeddedHrtfProfile bytes, double rate, Bytes kind = Bytes::anyLifetime);

    // The same set with its responses in the aligned form, not yet built unless another
    // holder asked for it before. Building it builds the set first.
    Set alignedFormOf (const Set& set);

    // Builds the set on this thread, or waits for the thread already building it.
    // True when it is built.
    bool build (SharedPreparedSet& set);

    // Builds the sets one after the other on the process's background thread; one that
    // nobody holds any more by its turn is skipped. Their bytes must live as long as the
    // process (found as Bytes::livingWithTheProcess), or they are aligned forms.
    void buildInBackground (const std::vector<Set>& sets);

    // Blocks until the background thread has nothing left to build.
    void waitForBackground();

    // Builds what waits for the background on this thread (with Background::whenAsked).
    void buildWaiting() { buildQueued(); }

    // How many sets the process holds now.
    size_t countHeld();

private:
    // The kind of bytes, their size, their address or fingerprint, and the rate.
    using Key = std::tuple<Bytes, size_t, std::uint64_t, double>;

    void buildQueued();
    void buildNow (SharedPreparedSet& set);
    bool prepareProfile (SharedPreparedSet& set);

    const Background background;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<Key, std::weak_ptr<SharedPreparedSet>> sets;
    std::deque<std::weak_ptr<SharedPreparedSet>> queue;
    std::thread worker;
    bool workerRunning = false;
    std::atomic<std::uint64_t> lastIdentity { 0 };
};
} // namespace orvane

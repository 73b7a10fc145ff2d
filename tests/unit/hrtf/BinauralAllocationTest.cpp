/*
 * Checks the allocation counter itself, then uses it to show that rendering makes no heap
 * allocation on its thread. The first test calls operator new directly in several forms, nests a
 * counter and lets a second thread allocate. The second prepares an engine outside the counted
 * span, then resets and renders inside it while the direction and the selected set change.
 */
#include "AllocationCounter.h"
#include "SyntheticHrtfProfile.h"
#include "hrtf/Direction.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <thread>

using namespace orvane;
using orvane::test::AllocationCounter;
using orvane::test::SyntheticHrtfProfile;

namespace
{
TEST (BinauralAllocationCounter, CountsEveryFormOfNewOnThisThreadOnly)
{
    const AllocationCounter counter;

    // Storing the result in a volatile pointer keeps the compiler from dropping the new and delete
    // as an unused pair.
    void* volatile plain = ::operator new (64);
    ::operator delete (plain);
    void* volatile array = ::operator new[] (64, std::nothrow);
    ::operator delete[] (array);
    void* volatile aligned = ::operator new (64, std::align_val_t { 64 });
    ::operator delete (aligned, std::align_val_t { 64 });
    EXPECT_EQ (counter.getCount(), 3u);

    {
        const AllocationCounter inner;
        void* volatile nested = ::operator new (16);
        ::operator delete (nested, 16);
        EXPECT_EQ (inner.getCount(), 1u);
    }

    // Three allocations before the inner counter plus the one inside it.
    EXPECT_EQ (counter.getCount(), 4u);

    // Starting a thread allocates here; only what the thread itself allocates must not count.
    std::atomic<bool> go { false };
    std::thread other ([&go] {
        while (! go.load())
            std::this_thread::yield();

        void* volatile p = ::operator new (8);
        ::operator delete (p);
    });

    // The thread waits for go, so its own allocation can only come after this reading.
    const auto beforeOther = counter.getCount();
    go = true;
    other.join();
    EXPECT_EQ (counter.getCount(), beforeOther) << "counted another thread's allocation";
}

TEST (BinauralAllocation, RenderingNeverAllocates)
{
    const SyntheticHrtfProfile first (test::decayingNoise (1));
    const SyntheticHrtfProfile second (test::decayingNoise (2));
    const SyntheticHrtfProfile custom (test::decayingNoise (3));
    auto embedded = test::asEveryFactorySet (first);
    // The other sets share one profile, so going from set 0 to set 4 brings in different filters.
    embedded[4] = second.view();

    for (const auto form : { ResponseForm::grid, ResponseForm::aligned })
    {
        SCOPED_TRACE ((int) form);
        HrtfEngine engine;
        ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, embedded));
        ASSERT_TRUE (engine.installCustomProfile (custom.view()));
        engine.setResponseForm (form, HrtfProfile::sadieKu100);

        float sum = 0.0f;
        // Created after prepare and installCustomProfile, which are therefore free to allocate.
        const AllocationCounter counter;

        engine.reset (HrtfProfile::sadieKu100, 30.0f, 10.0f);

        for (int n = 0; n < 6000; ++n)
        {
            // A moving source, then a change to set 4, then to the custom set.
            const int selected = n < 2000 ? 0 : n < 4000 ? 4 : 6;
            const float turn = 6.2831853f * (float) n / 6000.0f;
            const auto d = directionFromPosition (-std::sin (turn), -std::cos (turn), 0.3f);
            const auto [l, r] = engine.renderSample (selected, d.azimuth, d.elevation, std::sin (0.05f * (float) n));
            sum += l + r;
        }

        engine.reset (HrtfProfile::customSofa, -45.0f, 0.0f);
        sum += engine.renderSample (6, -45.0f, 0.0f, 1.0f).first;

        EXPECT_EQ (counter.getCount(), 0u);
        // A NaN or infinity in any output stays in the sum, so one check covers the whole run.
        EXPECT_TRUE (std::isfinite (sum));
    }
}
} // namespace

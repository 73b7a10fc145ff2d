/*
 * Turns a loaded set of responses into a libmysofa lookup object, resampling the responses first.
 * openForLookup runs its steps in a fixed order: resample, convert the positions to Cartesian,
 * build the lookup and its neighbourhood, then allocate the buffer for filter output. The
 * resampling cuts the measurements into slices, runs the library's resampler on each and joins the
 * results in their original order. Failures come back as libmysofa error codes.
 */
#include "SofaLookup.h"

#include "SampleRateRange.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace orvane
{
namespace
{
constexpr unsigned maxThreads = 8;

// A slice of the measurements, shaped as libmysofa's resampler wants it. Its responses
// are a copy (the resampler frees them); the first slice also rescales the delays.
struct Slice
{
    MYSOFA_HRTF part {};
    float rate = 0.0f;
    int err = MYSOFA_OK;
};

bool prepareSlice (Slice& slice, const MYSOFA_HRTF& whole, unsigned first, unsigned count)
{
    const size_t values = (size_t) count * whole.R * whole.N;
    auto& part = slice.part;
    part.M = count;
    part.R = whole.R;
    part.N = whole.N;
    part.C = whole.C;
    part.E = whole.E;
    part.DataIR.elements = (unsigned) values;
    // Comes from malloc because the resampler releases it with free. At least one float is
    // requested, so a null return means that memory ran out.
    part.DataIR.values = static_cast<float*> (std::malloc (std::max<size_t> (1, values) * sizeof (float)));

    if (part.DataIR.values == nullptr)
        return false;

    std::memcpy (part.DataIR.values, whole.DataIR.values + (size_t) first * whole.R * whole.N, values * sizeof (float));
    // The resampler writes the new rate through this pointer, so each slice needs its own copy
    // while the threads run.
    slice.rate = whole.DataSamplingRate.values[0];
    part.DataSamplingRate.elements = 1;
    part.DataSamplingRate.values = &slice.rate;

    // The delay values are shared with the whole set and scaled in place; given to every slice,
    // they would be scaled several times.
    if (first == 0)
        part.DataDelay = whole.DataDelay;

    return true;
}

// mysofa_resample on the whole set, split by measurement over a few threads.
int resampleInParallel (MYSOFA_HRTF& hrtf, float rate)
{
    if (hrtf.DataSamplingRate.elements != 1 || hrtf.DataSamplingRate.values == nullptr || rate < SampleRateRange::lowest
        || hrtf.DataIR.elements != hrtf.R * hrtf.M * hrtf.N)
        return MYSOFA_INVALID_FORMAT;

    // With no measurements, the clamp below would get an upper bound of 0 under its lower bound of
    // 1.
    if (rate == hrtf.DataSamplingRate.values[0] || hrtf.M == 0)
        return mysofa_resample (&hrtf, rate);

    // hardware_concurrency may return 0, which becomes one part.
    const unsigned parts = std::clamp (std::thread::hardware_concurrency(), 1u, std::min (maxThreads, hrtf.M));
    // Sized once and never grown: each prepared slice points to its own rate, and moving it would
    // leave that pointer dangling.
    std::vector<Slice> slices (parts);
    int err = MYSOFA_OK;

    for (unsigned i = 0; i < parts && err == MYSOFA_OK; ++i)
    {
        // Neighbouring slices share a bound, so they neither overlap nor leave a gap: 10
        // measurements in 4 parts start at 0, 2, 5 and 7.
        const unsigned first = hrtf.M * i / parts, last = hrtf.M * (i + 1) / parts;
        err = prepareSlice (slices[i], hrtf, first, last - first) ? MYSOFA_OK : MYSOFA_NO_MEMORY;
    }

    if (err == MYSOFA_OK)
    {
        const auto run = [&slices, rate] (unsigned i) { slices[i].err = mysofa_resample (&slices[i].part, rate); };
        std::vector<std::thread> workers;

        try
        {
            for (unsigned i = 1; i < parts; ++i)
                workers.emplace_back (run, i);
        }
        catch (...)
        {
            // Without threads the remaining slices run here.
            for (unsigned i = (unsigned) workers.size() + 1; i < parts; ++i)
                run (i);
        }

        run (0);

        for (auto& w : workers)
            w.join();

        for (const auto& s : slices)
            err = err != MYSOFA_OK ? err : s.err;
    }

    const unsigned newN = slices[0].part.N;
    float* values = err == MYSOFA_OK
                        ? static_cast<float*> (std::malloc (std::max<size_t> (1, (size_t) newN * hrtf.R * hrtf.M) * sizeof (float)))
                        : nullptr;
    size_t at = 0;

    // Runs after an error too: slices that were not prepared hold null, which free ignores.
    for (auto& s : slices)
    {
        if (values != nullptr)
        {
            std::memcpy (values + at, s.part.DataIR.values, (size_t) s.part.DataIR.elements * sizeof (float));
            at += s.part.DataIR.elements;
        }

        std::free (s.part.DataIR.values);
    }

    if (err != MYSOFA_OK || values == nullptr)
        return err != MYSOFA_OK ? err : MYSOFA_NO_MEMORY;

    std::free (hrtf.DataIR.values);
    hrtf.DataIR.values = values;
    hrtf.DataIR.elements = newN * hrtf.R * hrtf.M;
    hrtf.DataSamplingRate.values[0] = rate;
    hrtf.N = newN;
    return MYSOFA_OK;
}
} // namespace

SofaEasy openForLookup (SofaHrtf hrtf, float rate, int& filterLength, int& err)
{
    // The steps of mysofa_open_data_no_norm after its load and check.
    if ((err = resampleInParallel (*hrtf, rate)) != MYSOFA_OK)
        return nullptr;

    // The lookup works on Cartesian coordinates, so this must come before it is built.
    mysofa_tocartesian (hrtf.get());

    // Zeroed so that mysofa_close can release a partly built object on an early return, as it
    // skips null members.
    SofaEasy easy (static_cast<MYSOFA_EASY*> (std::calloc (1, sizeof (MYSOFA_EASY))));

    if (easy == nullptr)
    {
        err = MYSOFA_NO_MEMORY;
        return nullptr;
    }

    easy->hrtf = hrtf.release();
    easy->lookup = mysofa_lookup_init (easy->hrtf);

    if (easy->lookup == nullptr)
    {
        err = MYSOFA_INTERNAL_ERROR;
        return nullptr;
    }

    easy->neighborhood = mysofa_neighborhood_init_withstepdefine (
        easy->hrtf, easy->lookup, MYSOFA_DEFAULT_NEIGH_STEP_ANGLE, MYSOFA_DEFAULT_NEIGH_STEP_RADIUS);
    filterLength = (int) easy->hrtf->N;
    easy->fir = static_cast<float*> (std::malloc (std::max<size_t> (1, (size_t) easy->hrtf->N * easy->hrtf->R) * sizeof (float)));

    if (easy->fir == nullptr)
    {
        err = MYSOFA_NO_MEMORY;
        return nullptr;
    }

    err = MYSOFA_OK;
    return easy;
}
} // namespace orvane

#pragma once

#include <mysofa.h>

#include <memory>

namespace orvane
{
struct HrtfDeleter
{
    void operator() (MYSOFA_HRTF* hrtf) const { mysofa_free (hrtf); }
};

struct EasyDeleter
{
    void operator() (MYSOFA_EASY* easy) const { mysofa_close (easy); }
};

using SofaHrtf = std::unique_ptr<MYSOFA_HRTF, HrtfDeleter>;
using SofaEasy = std::unique_ptr<MYSOFA_EASY, EasyDeleter>;

// libmysofa's own lookup (mysofa_open_data_no_norm) built from a set already loaded and
// checked, with the responses resampled to `rate` on several threads: libmysofa
// resamples every response on its own, so the parts give exactly its single-threaded
// result. On failure, null and a libmysofa error code.
SofaEasy openForLookup (SofaHrtf hrtf, float rate, int& filterLength, int& err);
} // namespace orvane

#include "SofaImport.h"

#include "ExactLerp.h"
#include "IsolatedConversion.h"
#include "ResponseLevels.h"
#include "RuntimeProfileFormat.h"
#include "SampleRateRange.h"
#include "SofaImportLimits.h"
#include "SofaLookup.h"

#include <juce_cryptography/juce_cryptography.h>
#include <mysofa.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace orvane
{
namespace
{
namespace Format = RuntimeProfileFormat;

constexpr float targetRate = 48000.0f;
constexpr double frontalArrival = 96.0;
constexpr int displayNameLength = 48;
constexpr int tapCount = (int) Format::writtenTapCount;
// A 3.5 MB file converts in 0.2 s; damaged files on which libmysofa never returns must
// not keep the import busy for long, as only one import runs at a time.
constexpr double isolationBaseSeconds = 10.0;
constexpr double isolationSecondsPerMiB = 0.25;

using Reason = SofaImportReason;

// What a step that refuses nothing returns.
constexpr auto accepted = Reason::imported;

SofaImportResult failure (Reason reason, int libraryError = 0)
{
    SofaImportResult result;
    result.reason = reason;
    result.libraryError = libraryError;
    return result;
}

// An empty array passes; a counted one must have its values, all finite.
bool allFinite (const MYSOFA_ARRAY& array)
{
    if (array.elements == 0)
        return true;

    return array.values != nullptr
        && std::all_of (array.values, array.values + array.elements, [] (float v) { return std::isfinite (v); });
}

// libmysofa accepts some files that cannot be used as FIR HRTFs (no taps, absurd rates):
// those are refused here.
Reason validateHrtf (const MYSOFA_HRTF& hrtf)
{
    if (! (hrtf.M >= 1 && hrtf.N >= 1 && hrtf.C == 3 && hrtf.E == 1))
        return Reason::notFirDimensions;

    if (hrtf.R < 2)
        return Reason::tooFewReceivers;

    if (hrtf.N > SofaImportLimits::longestResponse)
        return Reason::responsesTooLong;

    // M x R cannot overflow 64 bits; past 2^32 it can never match a 32-bit count.
    const auto mr = (std::uint64_t) hrtf.M * hrtf.R;

    if (mr > UINT32_MAX || mr * hrtf.N != hrtf.DataIR.elements)
        return Reason::dataIrSize;

    if (3 * (std::uint64_t) hrtf.M != hrtf.SourcePosition.elements)
        return Reason::sourcePositionSize;

    if (hrtf.DataSamplingRate.elements != 1 || hrtf.DataSamplingRate.values == nullptr)
        return Reason::samplingRateNotSingle;

    const auto rate = hrtf.DataSamplingRate.values[0];

    if (! (std::isfinite (rate) && SampleRateRange::contains (rate)))
        return Reason::samplingRateUnsupported;

    if (! (allFinite (hrtf.SourcePosition) && allFinite (hrtf.DataIR) && allFinite (hrtf.DataDelay)))
        return Reason::nonFiniteValues;

    return accepted;
}

// Also gives the size that the read must then yield, so the limit cannot be bypassed by a
// file that grows in between.
Reason checkFileAccess (const juce::File& file, juce::int64& size)
{
    if (! file.existsAsFile())
        return Reason::notARegularFile;

    if (! file.getFileExtension().equalsIgnoreCase (".sofa"))
        return Reason::wrongExtension;

    size = file.getSize();

    if (size < 1 || size > SofaImportLimits::largestFileBytes)
        return Reason::emptyOrTooLarge;

    return accepted;
}

// Reads exactly `size` bytes and checks that the file holds no more.
bool readWholeFile (const juce::File& file, juce::int64 size, juce::MemoryBlock& bytes)
{
    juce::FileInputStream in (file);

    if (! in.openedOk())
        return false;

    try
    {
        bytes.setSize ((size_t) size);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }

    return in.read (bytes.getData(), (int) size) == (int) size && in.isExhausted();
}

// Loads the container and checks it; the checked set then serves the lookup. A refusal
// by the library leaves its error code in libraryError.
Reason checkContainer (const juce::MemoryBlock& bytes, SofaHrtf& checked, int& libraryError)
{
    int err = MYSOFA_OK;
    SofaHrtf hrtf (mysofa_load_data (static_cast<const char*> (bytes.getData()), bytes.getSize(), &err));

    if (hrtf == nullptr)
    {
        libraryError = err;
        return Reason::libraryRefusedFile;
    }

    // libmysofa's check refuses any receiver count but two as bare invalid dimensions;
    // a single receiver gets its own reason.
    if (const auto code = mysofa_check (hrtf.get()); code != MYSOFA_OK)
    {
        if (code == MYSOFA_INVALID_DIMENSIONS && hrtf->R < 2)
            return Reason::tooFewReceivers;

        libraryError = code;
        return Reason::libraryRefusedFile;
    }

    if (const auto reason = validateHrtf (*hrtf); reason != accepted)
        return reason;

    checked = std::move (hrtf);
    return accepted;
}

int peakIndex (const std::vector<float>& response)
{
    const auto peak = std::max_element (response.begin(), response.end(),
                                        [] (float a, float b) { return std::abs (a) < std::abs (b); });
    return (int) std::distance (response.begin(), peak);
}

// Samples the grid through libmysofa's lookup (responses and delays at 48 kHz; the delays
// come in samples) and lays each response on 320 taps behind its own delay plus a common
// shift that puts the mean frontal arrival at sample 96. A head scale a stretches each
// response in time by a (tap n reads h at (n - D) / a) and multiplies every delay by a;
// the shift is taken after scaling, so the frontal arrival stays at 96.
class GridSampler
{
public:
    GridSampler (MYSOFA_EASY& lookup, int responseLength, double scale)
        : easy (lookup), headScale (scale), left ((size_t) responseLength), right ((size_t) responseLength)
    {
    }

    Reason alignFrontalArrival()
    {
        query (0.0f, 0.0f);

        if (! (std::isfinite (leftDelay) && std::isfinite (rightDelay)))
            return Reason::frontalDelaysInvalid;

        const double reference =
            headScale * (((double) leftDelay + peakIndex (left) + (double) rightDelay + peakIndex (right)) / 2.0);

        if (! std::isfinite (reference))
            return Reason::frontalReferenceInvalid;

        shift = frontalArrival - reference;
        return accepted;
    }

    Reason fill (std::vector<float>& body, const std::function<bool()>& shouldStop)
    {
        body.assign (Format::bodyValueCount ((size_t) tapCount), 0.0f);

        for (int e = 0; e < Format::elevationCount; ++e)
        {
            if (shouldStop && shouldStop())
                return Reason::stopped;

            for (int a = 0; a < Format::azimuthCount; ++a)
            {
                query (HrtfGrid::azimuthOf (a), HrtfGrid::elevationOf (e));

                if (! (std::isfinite (leftDelay) && std::isfinite (rightDelay)))
                    return Reason::interpolatedDelayInvalid;

                const auto direction = HrtfGrid::directionIndex (e, a);
                float* const leftTaps = body.data() + Format::bodyIndex (direction, 0, 0, (size_t) tapCount);
                float* const rightTaps = leftTaps + tapCount;

                if (! (place (left, leftDelay, leftTaps) && place (right, rightDelay, rightTaps)))
                    return Reason::interpolatedResponseInvalid;
            }
        }

        return accepted;
    }

private:
    void query (float azimuth, float elevation)
    {
        float c[3] = { azimuth, elevation, 1.0f };
        mysofa_s2c (c);
        mysofa_getfilter_float (&easy, c[0], c[1], c[2], left.data(), right.data(), &leftDelay, &rightDelay);
    }

    // False when a tap is not finite.
    bool place (const std::vector<float>& h, float delay, float* taps) const
    {
        const double d = headScale * (double) delay + shift;
        const auto length = (double) h.size();

        for (int n = 0; n < tapCount; ++n)
        {
            const double position = ((double) n - d) / headScale;

            if (! (position >= 0.0 && position < length))
                continue;

            const auto q = (size_t) position;
            const auto next = std::min (q + 1, h.size() - 1);
            taps[n] = exactLerp (h[q], h[next], (float) (position - (double) q));

            if (! std::isfinite (taps[n]))
                return false;
        }

        return true;
    }

    MYSOFA_EASY& easy;
    const double headScale;
    double shift = 0.0;
    std::vector<float> left, right;
    float leftDelay = 0.0f, rightDelay = 0.0f;
};

Reason normaliseFrontalEnergy (std::vector<float>& body)
{
    const auto frontal = Format::bodyIndex (HrtfGrid::frontalDirection, 0, 0, (size_t) tapCount);
    const auto first = body.begin() + (std::ptrdiff_t) frontal;
    double sumOfSquares = 0.0;

    std::for_each (first, first + 2 * tapCount, [&] (float v) { sumOfSquares += (double) v * v; });

    const double energy = std::sqrt (0.5 * sumOfSquares);

    if (! (std::isfinite (energy) && energy >= 1.0e-12))
        return Reason::frontalSilent;

    const auto gain = (float) (1.0 / energy);

    for (auto& v : body)
    {
        v *= gain;

        if (! std::isfinite (v))
            return Reason::normalisationFailed;
    }

    return accepted;
}

// A refusal by the library leaves its error code in libraryError.
Reason convertContainer (SofaHrtf hrtf, double headScale, const std::function<bool()>& shouldStop,
                         std::vector<float>& body, int& libraryError)
{
    int length = 0;
    const auto easy = openForLookup (std::move (hrtf), targetRate, length, libraryError);

    if (easy == nullptr || libraryError != MYSOFA_OK)
        return Reason::libraryRefusedConversion;

    if (length < 1 || length > (int) SofaImportLimits::longestResponse)
        return Reason::resampledTooLong;

    GridSampler sampler (*easy, length, headScale);

    if (const auto problem = sampler.alignFrontalArrival(); problem != accepted)
        return problem;

    if (const auto problem = sampler.fill (body, shouldStop); problem != accepted)
        return problem;

    if (const auto problem = normaliseFrontalEnergy (body); problem != accepted)
        return problem;

    // Only the front is normalised: a direction far louder than it would play far louder.
    return ResponseLevels::withinMeasuredRange (body.data(), (size_t) tapCount) ? accepted
                                                                               : Reason::levelsBeyondMeasuredHeads;
}

class SofaImportJob final : public juce::ThreadPoolJob
{
public:
    SofaImportJob (const juce::File& sofaFile, std::function<void (SofaImportResult)> finished)
        : juce::ThreadPoolJob ("Orvane SOFA import"), file (sofaFile), onFinished (std::move (finished))
    {
    }

    JobStatus runJob() override
    {
        auto result = convertSofaFile (file, {}, [this] { return shouldExit(); });

        // A stop request means the owner is going away: nobody may receive the result.
        if (! shouldExit() && onFinished)
            onFinished (std::move (result));

        return jobHasFinished;
    }

private:
    const juce::File file;
    std::function<void (SofaImportResult)> onFinished;
};
} // namespace

SofaImportResult convertSofaFile (const juce::File& file, const ConversionOptions& options,
                                  const std::function<bool()>& shouldStop)
{
    juce::int64 size = 0;

    if (const auto problem = checkFileAccess (file, size); problem != accepted)
        return failure (problem);

    // Far more time than a sound file of that size needs (a 512 MiB file: 138 s).
    const double timeLimit =
        isolationBaseSeconds + isolationSecondsPerMiB * (double) size / (double) SofaImportLimits::bytesPerMiB;
    return convertInReader (file, options, timeLimit, shouldStop);
}

SofaImportResult convertSofaFileHere (const juce::File& file, const ConversionOptions& options)
{
    juce::int64 size = 0;

    if (const auto problem = checkFileAccess (file, size); problem != accepted)
        return failure (problem);

    juce::MemoryBlock bytes;

    if (! readWholeFile (file, size, bytes))
        return failure (Reason::incompleteRead);

    return convertSofaBytes (bytes, file.getFileNameWithoutExtension(), options);
}

SofaImportResult convertSofaBytes (const juce::MemoryBlock& bytes, const juce::String& name,
                                   const ConversionOptions& options, const std::function<bool()>& shouldStop)
{
    jassert (options.headScale > 0.0 && std::isfinite (options.headScale));

    SofaHrtf hrtf;
    int libraryError = MYSOFA_OK;

    if (const auto problem = checkContainer (bytes, hrtf, libraryError); problem != accepted)
        return failure (problem, libraryError);

    std::vector<float> body;

    if (const auto problem = convertContainer (std::move (hrtf), options.headScale, shouldStop, body, libraryError);
        problem != accepted)
        return failure (problem, libraryError);

    auto runtime = encodeRuntimeProfile (body);

    if (! validateRuntimeProfile ({ runtime.getData(), runtime.getSize() }))
        return failure (Reason::profileInvalid);

    SofaImportResult result;
    result.profile = std::make_unique<ImportedSofaProfile>();
    result.profile->runtimeData = std::move (runtime);
    result.profile->displayName = name.substring (0, displayNameLength);
    result.profile->sourceSha256 = juce::SHA256 (bytes).toHexString();
    return result;
}

std::unique_ptr<juce::ThreadPoolJob> makeSofaImportJob (const juce::File& file,
                                                        std::function<void (SofaImportResult)> onFinished)
{
    return std::make_unique<SofaImportJob> (file, std::move (onFinished));
}
} // namespace orvane

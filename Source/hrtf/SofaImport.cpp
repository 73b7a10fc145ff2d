#include "SofaImport.h"

#include "ExactLerp.h"
#include "IsolatedConversion.h"
#include "RuntimeProfileFormat.h"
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

constexpr juce::int64 maxFileSize = 536870912; // 512 MiB
constexpr unsigned maxResponseLength = 8192;
constexpr float targetRate = 48000.0f;
constexpr double frontalArrival = 96.0;
constexpr int displayNameLength = 48;
constexpr int tapCount = (int) Format::writtenTapCount;
// A 3.5 MB file converts in 0.2 s; damaged files on which libmysofa never returns must
// not keep the import busy for long, as only one import runs at a time.
constexpr double isolationBaseSeconds = 10.0;
constexpr double isolationSecondsPerMiB = 0.25;

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

juce::String importRefusal (const juce::String& reason) { return utf8 ("Import refusé : ") + reason + "."; }

juce::String conversionRefusal (const juce::String& reason)
{
    return utf8 ("Conversion refusée : ") + reason + ".";
}

SofaImportResult failure (const juce::String& message)
{
    SofaImportResult result;
    result.message = message;
    return result;
}

juce::String mysofaError (int code)
{
    switch (code)
    {
        case MYSOFA_INVALID_FORMAT: return "format SOFA invalide";
        case MYSOFA_UNSUPPORTED_FORMAT: return "convention SOFA non prise en charge";
        case MYSOFA_NO_MEMORY: return utf8 ("mémoire insuffisante");
        case MYSOFA_READ_ERROR: return "lecture SOFA impossible";
        case MYSOFA_INVALID_ATTRIBUTES: return utf8 ("métadonnées AES69 invalides");
        case MYSOFA_INVALID_DIMENSIONS: return "dimensions SOFA invalides";
        case MYSOFA_INVALID_DIMENSION_LIST: return "liste de dimensions SOFA invalide";
        case MYSOFA_INVALID_COORDINATE_TYPE: return utf8 ("coordonnées SOFA invalides");
        case MYSOFA_ONLY_EMITTER_WITH_ECI_SUPPORTED: return utf8 ("configuration d'émetteur non prise en charge");
        case MYSOFA_ONLY_DELAYS_WITH_IR_OR_MR_SUPPORTED: return utf8 ("dimensions de délai non prises en charge");
        case MYSOFA_ONLY_THE_SAME_SAMPLING_RATE_SUPPORTED:
            return utf8 ("plusieurs fréquences d'échantillonnage non prises en charge");
        case MYSOFA_RECEIVERS_WITH_RCI_SUPPORTED:
        case MYSOFA_RECEIVERS_WITH_CARTESIAN_SUPPORTED:
        case MYSOFA_INVALID_RECEIVER_POSITIONS: return utf8 ("positions des récepteurs non prises en charge");
        case MYSOFA_ONLY_SOURCES_WITH_MC_SUPPORTED: return "positions des sources non prises en charge";
        default: return "erreur libmysofa " + juce::String (code);
    }
}

juce::String tooFewReceivers() { return utf8 ("le fichier doit contenir au moins deux récepteurs"); }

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
juce::String validateHrtf (const MYSOFA_HRTF& hrtf)
{
    if (! (hrtf.M >= 1 && hrtf.N >= 1 && hrtf.C == 3 && hrtf.E == 1))
        return "dimensions M/C/E/N incompatibles avec une HRTF FIR";

    if (hrtf.R < 2)
        return tooFewReceivers();

    if (hrtf.N > maxResponseLength)
        return utf8 ("les réponses impulsionnelles dépassent 8192 échantillons");

    // M x R cannot overflow 64 bits; past 2^32 it can never match a 32-bit count.
    const auto mr = (std::uint64_t) hrtf.M * hrtf.R;

    if (mr > UINT32_MAX || mr * hrtf.N != hrtf.DataIR.elements)
        return utf8 ("la taille de Data.IR ne correspond pas à M x R x N");

    if (3 * (std::uint64_t) hrtf.M != hrtf.SourcePosition.elements)
        return utf8 ("la taille de SourcePosition ne correspond pas à M x C");

    if (hrtf.DataSamplingRate.elements != 1 || hrtf.DataSamplingRate.values == nullptr)
        return utf8 ("Data.SamplingRate doit contenir une fréquence unique");

    const auto rate = hrtf.DataSamplingRate.values[0];

    if (! (std::isfinite (rate) && rate >= 8000.0f && rate <= 384000.0f))
        return utf8 ("fréquence d'échantillonnage non prise en charge");

    if (! (allFinite (hrtf.SourcePosition) && allFinite (hrtf.DataIR) && allFinite (hrtf.DataDelay)))
        return "le fichier contient des valeurs NaN ou infinies";

    return {};
}

// Also gives the size that the read must then yield, so the limit cannot be bypassed by a
// file that grows in between.
juce::String checkFileAccess (const juce::File& file, juce::int64& size)
{
    if (! file.existsAsFile())
        return "Le fichier SOFA n'existe pas ou n'est pas un fichier normal.";

    if (! file.getFileExtension().equalsIgnoreCase (".sofa"))
        return utf8 ("L'extension du fichier doit être .sofa.");

    size = file.getSize();

    if (size < 1 || size > maxFileSize)
        return utf8 ("Le fichier SOFA est vide ou dépasse la limite de 512 Mo.");

    return {};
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

// Loads the container and checks it; the checked set then serves the lookup.
juce::String checkContainer (const juce::MemoryBlock& bytes, SofaHrtf& checked)
{
    int err = MYSOFA_OK;
    SofaHrtf hrtf (mysofa_load_data (static_cast<const char*> (bytes.getData()), bytes.getSize(), &err));

    if (hrtf == nullptr)
        return importRefusal (mysofaError (err));

    // libmysofa's check refuses any receiver count but two as bare invalid dimensions;
    // a single receiver gets its own reason.
    if (const auto code = mysofa_check (hrtf.get()); code != MYSOFA_OK)
        return importRefusal (code == MYSOFA_INVALID_DIMENSIONS && hrtf->R < 2 ? tooFewReceivers()
                                                                                : mysofaError (code));

    if (const auto reason = validateHrtf (*hrtf); reason.isNotEmpty())
        return importRefusal (reason);

    checked = std::move (hrtf);
    return {};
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

    juce::String alignFrontalArrival()
    {
        query (0.0f, 0.0f);

        if (! (std::isfinite (leftDelay) && std::isfinite (rightDelay)))
            return utf8 ("Les délais de la direction frontale sont invalides.");

        const double reference =
            headScale * (((double) leftDelay + peakIndex (left) + (double) rightDelay + peakIndex (right)) / 2.0);

        if (! std::isfinite (reference))
            return utf8 ("Le délai de référence frontal est invalide.");

        shift = frontalArrival - reference;
        return {};
    }

    juce::String fill (std::vector<float>& body, const std::function<bool()>& shouldStop)
    {
        body.assign (Format::bodyValueCount ((size_t) tapCount), 0.0f);

        for (int e = 0; e < Format::elevationCount; ++e)
        {
            if (shouldStop && shouldStop())
                return "Import interrompu.";

            for (int a = 0; a < Format::azimuthCount; ++a)
            {
                query (HrtfGrid::azimuthOf (a), HrtfGrid::elevationOf (e));

                if (! (std::isfinite (leftDelay) && std::isfinite (rightDelay)))
                    return utf8 ("Le fichier contient un délai interpolé invalide.");

                const auto direction = HrtfGrid::directionIndex (e, a);
                float* const leftTaps = body.data() + Format::bodyIndex (direction, 0, 0, (size_t) tapCount);
                float* const rightTaps = leftTaps + tapCount;

                if (! (place (left, leftDelay, leftTaps) && place (right, rightDelay, rightTaps)))
                    return utf8 ("Le fichier produit une réponse interpolée invalide.");
            }
        }

        return {};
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

juce::String normaliseFrontalEnergy (std::vector<float>& body)
{
    const auto frontal = Format::bodyIndex (HrtfGrid::frontalDirection, 0, 0, (size_t) tapCount);
    const auto first = body.begin() + (std::ptrdiff_t) frontal;
    double sumOfSquares = 0.0;

    std::for_each (first, first + 2 * tapCount, [&] (float v) { sumOfSquares += (double) v * v; });

    const double energy = std::sqrt (0.5 * sumOfSquares);

    if (! (std::isfinite (energy) && energy >= 1.0e-12))
        return utf8 ("La réponse frontale est silencieuse ou inutilisable.");

    const auto gain = (float) (1.0 / energy);

    for (auto& v : body)
    {
        v *= gain;

        if (! std::isfinite (v))
            return utf8 ("La normalisation du profil a échoué.");
    }

    return {};
}

juce::String convertContainer (SofaHrtf hrtf, double headScale, const std::function<bool()>& shouldStop,
                               std::vector<float>& body)
{
    int length = 0;
    int err = MYSOFA_OK;
    const auto easy = openForLookup (std::move (hrtf), targetRate, length, err);

    if (easy == nullptr || err != MYSOFA_OK)
        return conversionRefusal (mysofaError (err));

    if (length < 1 || length > (int) maxResponseLength)
        return utf8 ("La réponse rééchantillonnée dépasse la limite de 8192 points.");

    GridSampler sampler (*easy, length, headScale);

    if (auto problem = sampler.alignFrontalArrival(); problem.isNotEmpty())
        return problem;

    if (auto problem = sampler.fill (body, shouldStop); problem.isNotEmpty())
        return problem;

    return normaliseFrontalEnergy (body);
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

    if (auto problem = checkFileAccess (file, size); problem.isNotEmpty())
        return failure (problem);

    // Far more time than a sound file of that size needs (a 512 MiB file: 138 s).
    const double timeLimit = isolationBaseSeconds + isolationSecondsPerMiB * (double) size / 1048576.0;
    return convertInReader (file, options, timeLimit, shouldStop);
}

SofaImportResult convertSofaFileHere (const juce::File& file, const ConversionOptions& options)
{
    juce::int64 size = 0;

    if (auto problem = checkFileAccess (file, size); problem.isNotEmpty())
        return failure (problem);

    juce::MemoryBlock bytes;

    if (! readWholeFile (file, size, bytes))
        return failure (utf8 ("Le fichier SOFA n'a pas pu être lu complètement."));

    return convertSofaBytes (bytes, file.getFileNameWithoutExtension(), options);
}

SofaImportResult convertSofaBytes (const juce::MemoryBlock& bytes, const juce::String& name,
                                   const ConversionOptions& options, const std::function<bool()>& shouldStop)
{
    jassert (options.headScale > 0.0 && std::isfinite (options.headScale));

    SofaHrtf hrtf;

    if (auto problem = checkContainer (bytes, hrtf); problem.isNotEmpty())
        return failure (problem);

    std::vector<float> body;

    if (auto problem = convertContainer (std::move (hrtf), options.headScale, shouldStop, body); problem.isNotEmpty())
        return failure (problem);

    auto runtime = encodeRuntimeProfile (body);

    if (! validateRuntimeProfile ({ runtime.getData(), runtime.getSize() }))
        return failure (utf8 ("Le profil interne généré n'a pas passé sa validation."));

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

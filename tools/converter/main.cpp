// orvane-hrtf-convert: converts a SOFA file into a runtime HRTF profile with the
// plug-in's own import, optionally scaled to another head size.
#include "HostFailure.h"
#include "OutputNames.h"
#include "OutputPlaces.h"
#include "WritingProcess.h"
#include "hrtf/ImportMessages.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "hrtf/SofaImport.h"
#include "platform/ProgramArguments.h"
#include "state/FileReplacement.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace
{
// The range and the default are written out as text here: they have to follow minHeadScale,
// maxHeadScale and the default in ConversionOptions by hand.
constexpr const char* usageText =
    "usage: orvane-hrtf-convert INPUT.sofa OUTPUT.ovhrtf [--head-scale A]\n"
    "  --head-scale A   stretch responses and delays in time by A (0.5 to 2, default 1:\n"
    "                   exactly the plug-in's import)\n";

// Both limits are themselves accepted.
constexpr double minHeadScale = 0.5;
constexpr double maxHeadScale = 2.0;

struct Arguments
{
    juce::File input, output;
    orvane::ConversionOptions options;
};

// A relative path counts from the working directory; getChildFile returns an absolute one as it
// is.
juce::File fileFromArgument (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

// The whole text has to be a number: for "1.5x" strtod stops at the x, and the text is refused.
// The range test is written as a negation because strtod also reads "nan", for which both
// comparisons are false.
std::optional<double> parseHeadScale (const juce::String& text)
{
    const auto digits = text.toStdString();
    char* end = nullptr;
    const double value = std::strtod (digits.c_str(), &end);

    if (digits.empty() || *end != '\0' || ! (value >= minHeadScale && value <= maxHeadScale))
        return std::nullopt;

    return value;
}

// The option may stand before, between or after the two paths, and the last one given counts.
// Anything else is taken as a path, so an unknown option makes a third one and is refused by the
// count below.
std::optional<Arguments> parseArguments (const juce::StringArray& args)
{
    Arguments parsed;
    juce::StringArray positional;

    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] != "--head-scale")
        {
            positional.add (args[i]);
            continue;
        }

        // The ++i consumes the value, which would otherwise be taken as a path on the next pass.
        // With nothing after the option, the result is empty and the arguments are refused.
        const auto scale = i + 1 < args.size() ? parseHeadScale (args[++i]) : std::nullopt;

        if (! scale)
            return std::nullopt;

        parsed.options.headScale = *scale;
    }

    if (positional.size() != 2)
        return std::nullopt;

    parsed.input = fileFromArgument (positional[0]);
    parsed.output = fileFromArgument (positional[1]);
    return parsed;
}

// Finds the tap with the largest magnitude, whatever its sign. The strict comparison keeps the
// earliest of equal peaks, and tap 0 for a silent response.
int peakTap (orvane::EmbeddedHrtfProfile profile, size_t direction, int ear)
{
    using namespace orvane::RuntimeProfileFormat;
    const auto taps = (size_t) writtenTapCount;
    size_t peak = 0;

    for (size_t t = 1; t < taps; ++t)
        if (std::abs (bodyValue (profile, bodyIndex (direction, ear, t, taps)))
            > std::abs (bodyValue (profile, bodyIndex (direction, ear, peak, taps))))
            peak = t;

    return (int) peak;
}

// Reads both ears in one run from the left ear's first tap, which relies on the right ear's taps
// following directly in the body. The result is the root of the two ears' mean energy: a single
// tap of 1.0 in each ear sums to 2 and gives 1.
double frontalEnergy (orvane::EmbeddedHrtfProfile profile, size_t direction)
{
    using namespace orvane::RuntimeProfileFormat;
    const auto first = bodyIndex (direction, 0, 0, writtenTapCount);
    double sum = 0.0;

    for (size_t i = first; i < first + 2 * writtenTapCount; ++i)
        sum += std::pow ((double) bodyValue (profile, i), 2.0);

    return std::sqrt (0.5 * sum);
}

// The peaks and the energy are worked out from the profile in memory, not read back from the file.
// The 48000 Hz and 320 taps in the text are fixed words that do not follow the format's constants.
// Peaks at 40 and 43 give a mean of 41.5, as the division is by 2.0.
void printSummary (const Arguments& args, const orvane::ImportedSofaProfile& imported)
{
    const orvane::EmbeddedHrtfProfile profile { imported.runtimeData.getData(), imported.runtimeData.getSize() };
    const size_t front = orvane::HrtfGrid::frontalDirection;
    const int left = peakTap (profile, front, 0);
    const int right = peakTap (profile, front, 1);

    std::cout << "wrote " << args.output.getFullPathName() << " (" << profile.size << " bytes, 48000 Hz, 320 taps, "
              << "head scale " << args.options.headScale << ")\n"
              << "frontal peaks: left " << left << ", right " << right << ", mean " << (left + right) / 2.0
              << "; frontal energy " << juce::String (frontalEnergy (profile, front), 6) << "\n"
              << "source sha256 " << imported.sourceSha256 << "\n";
}
} // namespace

// Exits with 2 for wrong arguments, with the failure's own code for a refused output place, and
// with 1 when the conversion or the writing fails. Errors go to the error stream; the summary is
// printed after the file has been replaced, so its "wrote" holds.
int main (int argc, char* argv[])
{
    orvane::host::prepareProcessForWriting();
    const auto args = parseArguments (orvane::platform::programArguments (argc, argv));

    if (! args)
    {
        std::cerr << usageText;
        return 2;
    }

    // A conversion takes seconds: an output that would replace the input, or that it could
    // not write, is refused before it starts.
    try
    {
        orvane::host::checkInputsKept ({ args->output }, { args->input });
        orvane::host::checkFilePlace (args->output);
    }
    catch (const orvane::host::HostFailure& refused)
    {
        std::cerr << refused.message << "\n";
        return refused.code;
    }

    const auto result = orvane::convertSofaFile (args->input, args->options);

    // A null profile is the sign of failure, and has to be ruled out before runtimeData is used
    // below.
    if (result.profile == nullptr)
    {
        std::cerr << args->input.getFullPathName() << ": "
                  << orvane::importMessages::english (result.reason, result.libraryError) << "\n";
        return 1;
    }

    const auto& data = result.profile->runtimeData;

    if (const auto written = orvane::replaceFileContents (args->output, data.getData(), data.getSize()); written.failed())
    {
        std::cerr << written.getErrorMessage() << "\n";
        return 1;
    }

    printSummary (*args, *result.profile);
    return 0;
}

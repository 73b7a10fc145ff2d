/*
 * Finds the HRTF source files and reads taps back out of encoded profiles, so tests can judge a
 * profile by its energy, peak position or lag between ears. The frontal measures choose their
 * direction with directionIndex and fetch each ear through response, which takes the written tap
 * count for granted. No helper keeps state.
 */
#include "SofaTestSupport.h"

#include <algorithm>
#include <cmath>

namespace orvane::test
{
using namespace orvane::RuntimeProfileFormat;

juce::File hrtfSource (const char* fileName)
{
    const juce::File repository (ORVANE_SOURCE_DIR);
    return repository.getSiblingFile ("shared").getChildFile ("hrtf-sources").getChildFile (fileName);
}

juce::File debianKemarFile() { return juce::File ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa"); }

std::string missingFileMessage (const juce::File& file)
{
    return (file.getFullPathName()
            + " is absent: this test needs the HRTF sources beside the clone (../shared/hrtf-sources) "
              "or Debian's libmysofa1")
        .toStdString();
}

size_t directionIndex (int azimuthDegrees, int elevationDegrees)
{
    // Rows of azimuths run upwards from elevation -90: (20, 0) is row 9, column 2. Angles between
    // grid points truncate.
    return (size_t) ((elevationDegrees + 90) / 10 * azimuthCount + azimuthDegrees / 10);
}

std::vector<float> response (const void* profile, size_t direction, int ear)
{
    const orvane::EmbeddedHrtfProfile view { profile, headerSize + bodyValueCount (writtenTapCount) * 4 };
    std::vector<float> taps (writtenTapCount);

    for (size_t t = 0; t < taps.size(); ++t)
        taps[t] = bodyValue (view, bodyIndex (direction, ear, t, writtenTapCount));

    return taps;
}

std::vector<float> response (const juce::MemoryBlock& profile, size_t direction, int ear)
{
    return response (profile.getData(), direction, ear);
}

double frontalEnergy (const juce::MemoryBlock& profile)
{
    double sum = 0.0;

    for (int ear = 0; ear < 2; ++ear)
        for (float v : response (profile, directionIndex (0, 0), ear))
            sum += (double) v * v;

    // Halving averages the two ears, so a unit impulse in each gives 1.
    return std::sqrt (0.5 * sum);
}

int peakIndex (const std::vector<float>& taps)
{
    const auto peak =
        std::max_element (taps.begin(), taps.end(), [] (float a, float b) { return std::abs (a) < std::abs (b); });
    return (int) (peak - taps.begin());
}

double meanFrontalPeak (const juce::MemoryBlock& profile)
{
    const auto front = directionIndex (0, 0);
    return 0.5 * (peakIndex (response (profile, front, 0)) + peakIndex (response (profile, front, 1)));
}

int crossCorrelationLag (const std::vector<float>& left, const std::vector<float>& right)
{
    const int size = (int) left.size();
    int bestLag = 0;
    double best = -1.0;

    // A positive lag means the right ear is later: peaks at 10 on the left and 14 on the right
    // give 4. Both vectors need equal length. Magnitudes are compared, so an inverted ear still
    // matches, and a tie keeps the lowest lag.
    for (int lag = -size + 1; lag < size; ++lag)
    {
        double sum = 0.0;

        for (int n = std::max (0, -lag); n < std::min (size, size - lag); ++n)
            sum += (double) left[(size_t) n] * right[(size_t) (n + lag)];

        if (std::abs (sum) > best)
        {
            best = std::abs (sum);
            bestLag = lag;
        }
    }

    return bestLag;
}
} // namespace orvane::test

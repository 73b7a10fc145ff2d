#pragma once

#include "hrtf/RuntimeProfileFormat.h"
#include "hrtf/SofaImportOutcome.h"

#include <juce_core/juce_core.h>

#include <ostream>
#include <vector>

// Skips the current test when a source file is missing (a user's machine, not CI).
#define ORVANE_SKIP_UNLESS_PRESENT(file)                                                            \
    if (! (file).existsAsFile())                                                                   \
    GTEST_SKIP() << orvane::test::missingFileMessage (file)

namespace orvane
{
// Failed expectations and traces name an import's reason by its number.
inline std::ostream& operator<< (std::ostream& os, SofaImportReason reason)
{
    return os << "SofaImportReason " << (int) reason;
}
} // namespace orvane

// Files and profile readers shared by the SOFA and profile tests.
namespace orvane::test
{
// A file of the shared HRTF source folder beside the clone (absent on a user's machine).
juce::File hrtfSource (const char* fileName);

// Debian's MIT KEMAR file, installed with libmysofa.
juce::File debianKemarFile();

// The text to skip a test with when a source file is missing.
std::string missingFileMessage (const juce::File& file);

size_t directionIndex (int azimuthDegrees, int elevationDegrees);

// The 320 taps of one ear (0 left, 1 right) of a 320-tap profile.
std::vector<float> response (const void* profile, size_t direction, int ear);
std::vector<float> response (const juce::MemoryBlock& profile, size_t direction, int ear);

// Square root of half the sum of squares of the frontal pair.
double frontalEnergy (const juce::MemoryBlock& profile);

// Index of the largest magnitude, the first one on a tie.
int peakIndex (const std::vector<float>& taps);

// Mean of the two ears' frontal peak positions.
double meanFrontalPeak (const juce::MemoryBlock& profile);

// The lag (right relative to left, in samples) that maximises the cross-correlation.
int crossCorrelationLag (const std::vector<float>& left, const std::vector<float>& right);
} // namespace orvane::test

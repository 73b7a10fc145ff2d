#include "hrtf/SofaImport.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>
#include <mysofa.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
using namespace orvane;
using namespace orvane::test;

// Each source file is converted once and shared by the tests that read it.
const SofaImportResult& importedOnce (const juce::File& file)
{
    static std::map<juce::String, SofaImportResult> results;
    auto found = results.find (file.getFullPathName());

    if (found == results.end())
        found = results.emplace (file.getFullPathName(), convertSofaFile (file)).first;

    return found->second;
}

TEST (SofaImportTest, KemarAt44kHzBecomesA48kHz320TapProfile)
{
    ORVANE_SKIP_UNLESS_PRESENT (debianKemarFile());
    const auto& result = importedOnce (debianKemarFile());

    ASSERT_NE (result.profile, nullptr) << result.reason;
    EXPECT_EQ (result.reason, SofaImportReason::imported);

    const auto& bytes = result.profile->runtimeData;
    RuntimeHeader header;
    ASSERT_TRUE (parseHeader ({ bytes.getData(), bytes.getSize() }, header));
    EXPECT_TRUE (validateRuntimeProfile ({ bytes.getData(), bytes.getSize() }));
    EXPECT_EQ (bytes.getSize(), 1751088u);
    EXPECT_EQ (header.sampleRate, 48000u);
    EXPECT_EQ (header.tapCount, 320u);
    EXPECT_EQ (header.latencySamples, 96u);
    EXPECT_EQ (result.profile->displayName, "MIT_KEMAR_normal_pinna");
    EXPECT_NEAR (frontalEnergy (bytes), 1.0, 1.0e-6);
    EXPECT_NEAR (meanFrontalPeak (bytes), 96.0, 1.0);
}

// Levels differ by 30 dB and rates by 44.1 / 48 kHz between these databases; every
// conversion must still give unit frontal energy and a frontal arrival at sample 96.
TEST (SofaImportTest, EverySourceFollowsTheProfileConventions)
{
    const juce::File sources[] = {
        hrtfSource ("HRIR_L2702.sofa"),
        hrtfSource ("hrirs.sofa"),
        hrtfSource ("pp91_HRIRs_measured.sofa"),
        hrtfSource ("dtf_nh2.sofa"),
        hrtfSource ("CIPIC_subject_003_hrir_final.sofa"),
        hrtfSource ("CIPIC_subject_003_hrir_final_itdInDelayField.sofa"),
    };

    for (const auto& file : sources)
    {
        ORVANE_SKIP_UNLESS_PRESENT (file);
        SCOPED_TRACE (file.getFileName());
        const auto& result = importedOnce (file);

        ASSERT_NE (result.profile, nullptr) << result.reason;
        const auto& bytes = result.profile->runtimeData;
        EXPECT_TRUE (validateRuntimeProfile ({ bytes.getData(), bytes.getSize() }));
        EXPECT_NEAR (frontalEnergy (bytes), 1.0, 1.0e-6);
        EXPECT_NEAR (meanFrontalPeak (bytes), 96.0, 1.0);
    }
}

// The source holds a unit pulse at sample 100 everywhere, so the alignment must move it,
// and nothing else, to sample 96 in all 684 directions and both ears.
TEST (SofaImportTest, PulseLandsExactlyOnSample96InEveryDirection)
{
    const auto file = hrtfSource ("Pulse.sofa");
    ORVANE_SKIP_UNLESS_PRESENT (file);
    const auto& result = importedOnce (file);
    ASSERT_NE (result.profile, nullptr) << result.reason;

    juce::StringArray misplaced;

    for (size_t d = 0; d < 684; ++d)
        for (int ear = 0; ear < 2; ++ear)
        {
            auto taps = response (result.profile->runtimeData, d, ear);
            const float pulse = taps[96];
            taps[96] = 0.0f;

            const bool elsewhere = std::any_of (taps.begin(), taps.end(), [] (float v) { return v != 0.0f; });

            if (std::abs (pulse - 1.0f) > 1.0e-6f || elsewhere)
                misplaced.add ("direction " + juce::String (d) + " ear " + juce::String (ear));
        }

    EXPECT_TRUE (misplaced.isEmpty()) << misplaced.joinIntoString (", ");
}

// The twin file keeps the same subject's onsets in Data.Delay instead of the responses:
// after conversion both must carry the same interaural delays.
TEST (SofaImportTest, DelaysFromDataDelayMatchDelaysInsideTheResponses)
{
    const auto plainFile = hrtfSource ("CIPIC_subject_003_hrir_final.sofa");
    const auto twinFile = hrtfSource ("CIPIC_subject_003_hrir_final_itdInDelayField.sofa");
    ORVANE_SKIP_UNLESS_PRESENT (plainFile);
    ORVANE_SKIP_UNLESS_PRESENT (twinFile);

    const auto& plain = importedOnce (plainFile);
    const auto& twin = importedOnce (twinFile);
    ASSERT_NE (plain.profile, nullptr) << plain.reason;
    ASSERT_NE (twin.profile, nullptr) << twin.reason;

    const auto lag = [] (const SofaImportResult& r, int azimuth)
    {
        const auto d = directionIndex (azimuth, 0);
        return crossCorrelationLag (response (r.profile->runtimeData, d, 0), response (r.profile->runtimeData, d, 1));
    };

    // A source on the left reaches the right ear about 40 samples later.
    EXPECT_NEAR (lag (plain, 90), 40, 3);

    // Lateral directions at ear level where the grid meets a measurement of this subject:
    // elsewhere libmysofa blends neighbours, and blending aligned and unaligned responses
    // legitimately gives different results.
    for (int azimuth : { 30, 40, 80, 100, 140, 150, 210, 220, 260, 280, 320, 330 })
    {
        SCOPED_TRACE ("azimuth " + std::to_string (azimuth));
        EXPECT_NEAR (lag (plain, azimuth), lag (twin, azimuth), 1);
    }
}

struct RefusedFile
{
    const char* fileName;
    SofaImportReason reason;
    int libraryError;
};

TEST (SofaImportTest, MalformedFilesAreRefusedWithTheirReason)
{
    const RefusedFile cases[] = {
        // Not a readable HDF5 container.
        { "fail-issue-130.sofa", SofaImportReason::libraryRefusedFile, MYSOFA_INVALID_FORMAT },
        // Loads, but libmysofa's own check rejects the receiver positions.
        { "fail-issue-135.sofa", SofaImportReason::libraryRefusedFile, MYSOFA_INVALID_RECEIVER_POSITIONS },
        // Passes libmysofa's check but holds more Data.IR values than M x R x N.
        { "fail-issue-137.sofa", SofaImportReason::dataIrSize, MYSOFA_OK },
    };

    for (const auto& c : cases)
    {
        const auto file = hrtfSource (c.fileName);
        ORVANE_SKIP_UNLESS_PRESENT (file);
        SCOPED_TRACE (c.fileName);

        const auto result = convertSofaFile (file);
        EXPECT_EQ (result.profile, nullptr);
        EXPECT_EQ (result.reason, c.reason);
        EXPECT_EQ (result.libraryError, c.libraryError);
    }
}
} // namespace

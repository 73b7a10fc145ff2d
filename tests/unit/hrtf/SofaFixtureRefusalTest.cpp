#include "hrtf/SofaImport.h"

#include "CaseName.h"
#include "SofaTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace orvane;

const juce::File python ("/usr/bin/python3");

juce::File generatorScript()
{
    return juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/fixtures/make-sofa-fixture.py");
}

// Runs a command to its end; false when it could not start or exited with an error.
bool run (const juce::StringArray& command, juce::String& output)
{
    juce::ChildProcess process;

    if (! process.start (command))
        return false;

    output = process.readAllProcessOutput();
    return process.waitForProcessToFinish (-1) && process.getExitCode() == 0;
}

bool canGenerate()
{
    static const bool available = [] {
        juce::String output;
        return python.existsAsFile() && run ({ python.getFullPathName(), "-c", "import netCDF4" }, output);
    }();
    return available;
}

// The SOFA files are written by the generator script when the test runs, never kept in the
// repository; the test skips when Debian's Python or its netCDF4 module is absent.
class SofaFixtureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (! canGenerate())
            GTEST_SKIP() << "/usr/bin/python3 with the netCDF4 module (Debian's python3-netcdf4) is needed "
                            "to generate the SOFA fixtures";

        ASSERT_TRUE (generatorScript().existsAsFile()) << generatorScript().getFullPathName();
        ASSERT_TRUE (folder.createDirectory());
    }

    void TearDown() override { folder.deleteRecursively(); }

    juce::File generate (const char* variant) const
    {
        const auto file = folder.getChildFile (juce::String (variant) + ".sofa");
        juce::String output;
        const bool generated =
            run ({ python.getFullPathName(), generatorScript().getFullPathName(), file.getFullPathName(), variant },
                 output);
        EXPECT_TRUE (generated && file.existsAsFile()) << variant << ": " << output;
        return file;
    }

    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("orvane-sofa-fixtures", "");
};

// Without this the refusals below could come from a generator that libmysofa never accepts.
TEST_F (SofaFixtureTest, ValidFixtureImportsWithItsInterauralDelay)
{
    const auto result = convertSofaFile (generate ("valid"));
    ASSERT_NE (result.profile, nullptr) << result.reason;
    EXPECT_EQ (result.reason, SofaImportReason::imported);

    const auto& bytes = result.profile->runtimeData;
    EXPECT_TRUE (validateRuntimeProfile ({ bytes.getData(), bytes.getSize() }));
    EXPECT_NEAR (orvane::test::frontalEnergy (bytes), 1.0, 1.0e-6);
    EXPECT_NEAR (orvane::test::meanFrontalPeak (bytes), 96.0, 1.0);

    // The generator delays the far ear by 30 samples at 48 kHz for a source at the side.
    const auto lag = [&bytes] (int azimuth) {
        const auto d = orvane::test::directionIndex (azimuth, 0);
        return orvane::test::crossCorrelationLag (orvane::test::response (bytes, d, 0),
                                                orvane::test::response (bytes, d, 1));
    };
    EXPECT_NEAR (lag (90), 30, 1);
    EXPECT_NEAR (lag (270), -30, 1);
    EXPECT_NEAR (lag (0), 0, 1);
}

struct RefusedFixture
{
    const char* variant;
    SofaImportReason reason;
};

void PrintTo (const RefusedFixture& fixture, std::ostream* os) { *os << fixture.variant; }

class SofaFixtureRefusalTest : public SofaFixtureTest, public testing::WithParamInterface<RefusedFixture>
{
};

TEST_P (SofaFixtureRefusalTest, IsRefusedWithItsReason)
{
    const auto result = convertSofaFile (generate (GetParam().variant));

    EXPECT_EQ (result.profile, nullptr);
    EXPECT_EQ (result.reason, GetParam().reason);
}

// Each file differs from the valid one in one respect only.
INSTANTIATE_TEST_SUITE_P (
    SofaFixtures, SofaFixtureRefusalTest,
    testing::Values (
        RefusedFixture { "one-receiver", SofaImportReason::tooFewReceivers },
        // libmysofa loads and opens it: only the energy check notices.
        RefusedFixture { "silent", SofaImportReason::frontalSilent },
        // Both pass libmysofa's check; opening the 1 GHz one for lookup would keep libmysofa busy for minutes.
        RefusedFixture { "rate-1e9", SofaImportReason::samplingRateUnsupported },
        RefusedFixture { "rate-100", SofaImportReason::samplingRateUnsupported },
        // libmysofa accepts responses of no samples.
        RefusedFixture { "no-samples", SofaImportReason::notFirDimensions },
        // Only the front is normalised: the loud direction would play 120 or 40 dB above it,
        // and a quiet front would lift every other direction by 40 dB.
        RefusedFixture { "loud-direction", SofaImportReason::levelsBeyondMeasuredHeads },
        RefusedFixture { "loud-direction-100", SofaImportReason::levelsBeyondMeasuredHeads },
        RefusedFixture { "quiet-front", SofaImportReason::levelsBeyondMeasuredHeads }),
    [] (const testing::TestParamInfo<RefusedFixture>& param) { return orvane::test::caseName (param.param.variant); });
} // namespace

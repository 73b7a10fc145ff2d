#include "hrtf/ResponseLevels.h"

#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/OrvaneHrtfData.h"
#include "hrtf/SofaImport.h"

#include "CaseName.h"
#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace
{
using namespace orvane;
namespace Format = RuntimeProfileFormat;

constexpr size_t taps = Format::writtenTapCount;

std::vector<float> bodyOf (EmbeddedHrtfProfile profile)
{
    std::vector<float> body (Format::bodyValueCount (taps));
    Format::readBody (profile, body.data(), body.size());
    return body;
}

bool passes (const std::vector<float>& body) { return ResponseLevels::withinMeasuredRange (body.data(), taps); }

void scaleDirection (std::vector<float>& body, size_t direction, float gain)
{
    const auto first = body.begin() + (std::ptrdiff_t) Format::bodyIndex (direction, 0, 0, taps);
    std::for_each (first, first + 2 * (std::ptrdiff_t) taps, [gain] (float& v) { v *= gain; });
}

void scaleEveryDirectionBut (std::vector<float>& body, size_t kept, float gain)
{
    for (size_t d = 0; d < (size_t) Format::directionCount; ++d)
        if (d != kept)
            scaleDirection (body, d, gain);
}

const size_t front = test::directionIndex (0, 0);
const size_t left = test::directionIndex (90, 0);

// Twice the amplitude: what every measured set must still pass with.
constexpr float sixDecibels = 2.0f;

struct MeasuredSet
{
    const char* name;
    std::function<std::vector<float>()> body; // empty when its source file is absent
};

void PrintTo (const MeasuredSet& set, std::ostream* os) { *os << set.name; }

// The SOFA files as the import converts them; the files live beside the clone.
std::function<std::vector<float>()> imported (juce::File file)
{
    return [file] {
        if (! file.existsAsFile())
            return std::vector<float>();

        const auto result = convertSofaFileHere (file);
        EXPECT_NE (result.profile, nullptr) << result.reason;
        return result.profile != nullptr ? bodyOf ({ result.profile->runtimeData.getData(), result.profile->runtimeData.getSize() })
                                         : std::vector<float>();
    };
}

std::vector<MeasuredSet> measuredSets()
{
    std::vector<MeasuredSet> sets;

    for (int i = 0; i < embeddedHrtfProfileCount; ++i)
        sets.push_back ({ factoryHrtfSets[i].resourceName,
                          [i] { return bodyOf (OrvaneHrtfData::embeddedProfiles()[(size_t) i]); } });

    const char* const sources[] = {
        "HRIR_L2702.sofa", "hrirs.sofa", "pp91_HRIRs_measured.sofa", "dtf_nh2.sofa", "CIPIC_subject_003_hrir_final.sofa",
        "CIPIC_subject_003_hrir_final_itdInDelayField.sofa", "Pulse.sofa",
    };

    sets.push_back ({ "MIT_KEMAR_normal_pinna.sofa", imported (test::debianKemarFile()) });

    for (const char* source : sources)
        sets.push_back ({ source, imported (test::hrtfSource (source)) });

    return sets;
}

class MeasuredSetLevels : public testing::TestWithParam<MeasuredSet>
{
};

// A set passes whole, and still with every direction but the front twice as loud: the
// bounds are not a hair above what the heads gave.
TEST_P (MeasuredSetLevels, PassWithSixDecibelsToSpare)
{
    auto body = GetParam().body();

    if (body.empty())
        GTEST_SKIP() << GetParam().name << " is absent: it lives in ../shared/hrtf-sources or Debian's libmysofa1";

    EXPECT_TRUE (passes (body));
    scaleEveryDirectionBut (body, front, sixDecibels);
    EXPECT_TRUE (passes (body));
}

INSTANTIATE_TEST_SUITE_P (FactoryAndImported, MeasuredSetLevels, testing::ValuesIn (measuredSets()),
                          [] (const testing::TestParamInfo<MeasuredSet>& info) { return test::caseName (info.param.name); });

struct Alteration
{
    const char* description;
    std::function<void (std::vector<float>&)> apply;
    bool accepted;
};

// A measured set (the KU100's) altered in one respect.
TEST (ResponseLevels, RefuseADirectionOrASetFarLouderThanMeasured)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    const Alteration alterations[] = {
        { "as measured", [] (auto&) {}, true },
        { "the left 10^6 times louder", [] (auto& b) { scaleDirection (b, left, 1.0e6f); }, false },
        { "the left 100 times louder", [] (auto& b) { scaleDirection (b, left, 100.0f); }, false },
        { "the left 10 times louder", [] (auto& b) { scaleDirection (b, left, 10.0f); }, false },
        { "the front 100 times quieter", [] (auto& b) { scaleDirection (b, front, 0.01f); }, false },
        { "every direction 100 times louder", [] (auto& b) { for (auto& v : b) v *= 100.0f; }, false },
        { "every direction 1000 times quieter", [] (auto& b) { for (auto& v : b) v *= 0.001f; }, true },
        { "the left silent", [] (auto& b) { scaleDirection (b, left, 0.0f); }, true },
        { "every direction silent", [] (auto& b) { std::fill (b.begin(), b.end(), 0.0f); }, true },
        { "the front silent", [] (auto& b) { scaleDirection (b, front, 0.0f); }, false },
        { "one tap NaN", [nan] (auto& b) { b[Format::bodyIndex (left, 1, 40, taps)] = nan; }, false },
        { "one tap infinite in the front", [inf] (auto& b) { b[Format::bodyIndex (front, 0, 96, taps)] = inf; }, false },
    };

    const auto measured = bodyOf (OrvaneHrtfData::embeddedProfiles()[(size_t) HrtfProfile::sadieKu100]);

    for (const auto& a : alterations)
    {
        SCOPED_TRACE (a.description);
        auto body = measured;
        a.apply (body);
        EXPECT_EQ (passes (body), a.accepted);
    }
}
} // namespace

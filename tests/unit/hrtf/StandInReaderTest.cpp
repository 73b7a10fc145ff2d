#include "SofaTestSupport.h"
#include "hrtf/IsolatedConversion.h"

#include <gtest/gtest.h>

// Stand-in readers, shell scripts, answer as no real reader would: cut off, broken, never.
namespace
{
using orvane::SofaImportReason;
using orvane::SofaImportResult;

constexpr auto damaged = SofaImportReason::readerDamaged;
constexpr auto endless = SofaImportReason::readerTimedOut;

double secondsSince (double startMs) { return (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0; }

SofaImportResult shell (const std::string& script, double timeLimit = 10.0,
                        const std::function<bool()>& shouldStop = {})
{
    return orvane::runConversionProcess ({ "/bin/sh", "-c", script }, timeLimit, shouldStop);
}
} // namespace

TEST (IsolatedConversion, ACrashOrABrokenAnswerIsARefusal)
{
    // Cut-off answers, and answers with a reason code no build has.
    for (const auto* script : { "kill -SEGV $$", "kill -ABRT $$", "kill -BUS $$", "kill -KILL $$",
                                "exit 0", "exit 1", "printf 'x' >&3", "printf '\\001\\377\\377\\377\\377' >&3",
                                "printf '\\377\\000\\000\\000\\000\\061\\105\\126\\117' >&3" })
    {
        const auto result = shell (script);
        EXPECT_EQ (result.profile, nullptr) << script;
        EXPECT_EQ (result.reason, damaged) << script;
    }

    // A whole answer that refuses: its reason (5) and library code (10000) come through.
    static_assert ((int) SofaImportReason::libraryRefusedFile == 5);
    const auto refusal = shell ("printf '\\005\\020\\047\\000\\000\\061\\105\\126\\117' >&3");
    EXPECT_EQ (refusal.profile, nullptr);
    EXPECT_EQ (refusal.reason, SofaImportReason::libraryRefusedFile);
    EXPECT_EQ (refusal.libraryError, 10000);
}

// Cut off long before the 100 s a hang would last, and before the limit when stopped: the
// bounds are halves of those, reached only if nothing cuts it off, however busy the machine.
TEST (IsolatedConversion, AHangIsCutOffAtTheTimeLimitOrWhenStopped)
{
    auto start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec sleep 100", 0.5).reason, endless);
    EXPECT_LT (secondsSince (start), 50.0);

    // A reader that closes its output but goes on is cut off too.
    start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec 3>&-; exec sleep 100", 0.5).reason, damaged);
    EXPECT_LT (secondsSince (start), 50.0);

    start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec sleep 100", 60.0, [start] { return secondsSince (start) > 0.2; }).reason,
               SofaImportReason::stopped);
    EXPECT_LT (secondsSince (start), 30.0);
}

#include "SofaTestSupport.h"
#include "hrtf/IsolatedConversion.h"
#include "hrtf/SofaImport.h"

#include <gtest/gtest.h>

// A conversion runs in a process of its own: what crashes or hangs there is refused, and
// this process goes on.
namespace
{
using orvane::SofaImportResult;

const auto damaged = juce::String::fromUTF8 ("Import refusé : le fichier SOFA est endommagé et n'a pas pu être lu.");
const auto endless = juce::String::fromUTF8 ("Import refusé : la lecture du fichier SOFA ne se termine pas.");

const juce::File hostileFiles = juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/fixtures/hostile-sofa");

double secondsSince (double startMs) { return (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0; }

SofaImportResult shell (const std::string& script, double timeLimit = 10.0,
                        const std::function<bool()>& shouldStop = {})
{
    return orvane::runConversionProcess ({ "/bin/sh", "-c", script }, timeLimit, shouldStop);
}
} // namespace

TEST (IsolatedConversion, TheReadersResultIsTheConversionInThisProcess)
{
    const auto file = orvanetest::debianKemarFile();
    ASSERT_TRUE (orvane::sofaReaderExecutable().existsAsFile());

    for (const double headScale : { 1.0, 1.1 })
    {
        orvane::ConversionOptions options;
        options.headScale = headScale;
        const auto isolated = orvane::convertSofaFile (file, options);
        const auto here = orvane::convertSofaFileHere (file, options);

        ASSERT_NE (isolated.profile, nullptr) << isolated.message;
        ASSERT_NE (here.profile, nullptr);
        EXPECT_EQ (isolated.profile->runtimeData, here.profile->runtimeData) << headScale;
        EXPECT_EQ (isolated.profile->displayName, here.profile->displayName);
        EXPECT_EQ (isolated.profile->sourceSha256, here.profile->sourceSha256);
    }

    // A refusal comes back word for word.
    const juce::TemporaryFile notSofa (".sofa");
    ASSERT_TRUE (notSofa.getFile().replaceWithText ("pas un fichier SOFA"));
    const auto refused = orvane::convertSofaFile (notSofa.getFile());
    EXPECT_EQ (refused.profile, nullptr);
    EXPECT_EQ (refused.message, orvane::convertSofaFileHere (notSofa.getFile()).message);
    EXPECT_TRUE (refused.message.startsWith (juce::String::fromUTF8 ("Import refusé"))) << refused.message;
}

TEST (IsolatedConversion, ACrashOrABrokenAnswerIsARefusal)
{
    for (const auto* script : { "kill -SEGV $$", "kill -ABRT $$", "kill -BUS $$", "kill -KILL $$",
                                "exit 0", "exit 1", "printf 'x' >&3", "printf '\\001\\377\\377\\377\\377' >&3" })
    {
        const auto result = shell (script);
        EXPECT_EQ (result.profile, nullptr) << script;
        EXPECT_EQ (result.message, damaged) << script;
    }
}

TEST (IsolatedConversion, AHangIsCutOffAtTheTimeLimitOrWhenStopped)
{
    auto start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec sleep 100", 0.5).message, endless);
    EXPECT_LT (secondsSince (start), 5.0);

    // A reader that closes its output but goes on is cut off too.
    start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec 3>&-; exec sleep 100", 0.5).message, damaged);
    EXPECT_LT (secondsSince (start), 5.0);

    start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (shell ("exec sleep 100", 60.0, [start] { return secondsSince (start) > 0.2; }).message,
               "Import interrompu.");
    EXPECT_LT (secondsSince (start), 5.0);
}

TEST (IsolatedConversion, AMissingReaderIsSaidSo)
{
    const auto result = orvane::runConversionProcess ({ "/nonexistent/orvane-sofa-reader", "x.sofa", "1" }, 10.0, {});
    EXPECT_EQ (result.profile, nullptr);
    EXPECT_EQ (result.message,
               juce::String::fromUTF8 ("Import impossible : le lecteur de fichiers SOFA de l'extension est introuvable."));
}

// Files the fuzzer made libmysofa crash on (out-of-bounds reads, a null pointer, negative
// copy sizes) or never return from, inside mysofa_load_data.
TEST (IsolatedConversion, FilesThatCrashOrHangLibmysofaAreRefused)
{
    const auto crashes = hostileFiles.findChildFiles (juce::File::findFiles, false, "crash-*");
    const auto hangs = hostileFiles.findChildFiles (juce::File::findFiles, false, "timeout-*");
    ASSERT_FALSE (crashes.isEmpty() || hangs.isEmpty());

    for (const auto& file : crashes)
    {
        const juce::TemporaryFile sofa (".sofa");
        ASSERT_TRUE (file.copyFileTo (sofa.getFile()));
        const auto result = orvane::convertSofaFile (sofa.getFile());
        EXPECT_EQ (result.profile, nullptr) << file.getFileName();
        // Where the copy lands decides whether the library crashes or loops.
        EXPECT_TRUE (result.message == damaged || result.message == endless) << file.getFileName();
    }

    for (const auto& file : hangs)
    {
        const juce::TemporaryFile sofa (".sofa");
        ASSERT_TRUE (file.copyFileTo (sofa.getFile()));
        const auto start = juce::Time::getMillisecondCounterHiRes();
        const auto result = orvane::runConversionProcess (
            { orvane::sofaReaderExecutable().getFullPathName().toStdString(),
              sofa.getFile().getFullPathName().toStdString(), "1" },
            1.0, {});
        EXPECT_EQ (result.message, endless) << file.getFileName();
        EXPECT_LT (secondsSince (start), 5.0);
    }
}

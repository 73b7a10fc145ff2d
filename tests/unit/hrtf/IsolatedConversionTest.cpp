#include "SofaTestSupport.h"
#include "hrtf/IsolatedConversion.h"
#include "hrtf/SofaImport.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

// A conversion runs in a process of its own: what crashes or hangs there is refused, and
// this process goes on.
namespace
{
using orvane::SofaImportReason;
using orvane::SofaImportResult;

constexpr auto damaged = SofaImportReason::readerDamaged;
constexpr auto endless = SofaImportReason::readerTimedOut;

const juce::File hostileFiles = juce::File (ORVANE_SOURCE_DIR).getChildFile ("tests/fixtures/hostile-sofa");

double secondsSince (double startMs) { return (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0; }
} // namespace

TEST (IsolatedConversion, TheReadersResultIsTheConversionInThisProcess)
{
    const auto file = orvane::test::debianKemarFile();
    ASSERT_TRUE (orvane::sofaReaderExecutable().existsAsFile());

    for (const double headScale : { 1.0, 1.1 })
    {
        orvane::ConversionOptions options;
        options.headScale = headScale;
        const auto isolated = orvane::convertSofaFile (file, options);
        const auto here = orvane::convertSofaFileHere (file, options);

        ASSERT_NE (isolated.profile, nullptr) << isolated.reason;
        ASSERT_NE (here.profile, nullptr);
        EXPECT_EQ (isolated.profile->runtimeData, here.profile->runtimeData) << headScale;
        EXPECT_EQ (isolated.profile->displayName, here.profile->displayName);
        EXPECT_EQ (isolated.profile->sourceSha256, here.profile->sourceSha256);
    }

    // A refusal comes back with its reason and libmysofa's own code.
    const juce::TemporaryFile notSofa (".sofa");
    ASSERT_TRUE (notSofa.getFile().replaceWithText ("pas un fichier SOFA"));
    const auto refused = orvane::convertSofaFile (notSofa.getFile());
    const auto refusedHere = orvane::convertSofaFileHere (notSofa.getFile());
    EXPECT_EQ (refused.profile, nullptr);
    EXPECT_EQ (refused.reason, SofaImportReason::libraryRefusedFile);
    EXPECT_EQ (refused.reason, refusedHere.reason);
    EXPECT_NE (refused.libraryError, 0);
    EXPECT_EQ (refused.libraryError, refusedHere.libraryError);
}

// The reader is given the path as an argument: one with spaces and letters beyond ASCII
// arrives whole, whatever the system's code page.
TEST (IsolatedConversion, AFileInAFolderWithANonAsciiNameIsRead)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvane::test::debianKemarFile());
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("orvane-isolated", "")
                            .getChildFile (orvane::test::utf8 ("Têtes mesurées ✓"));
    const auto file = folder.getChildFile (orvane::test::utf8 ("KEMAR « grande oreille ».sofa"));
    ASSERT_TRUE (folder.createDirectory() && orvane::test::debianKemarFile().copyFileTo (file));

    const auto isolated = orvane::convertSofaFile (file);
    const auto here = orvane::convertSofaFileHere (file);
    folder.getParentDirectory().deleteRecursively();

    ASSERT_NE (isolated.profile, nullptr) << isolated.reason;
    ASSERT_NE (here.profile, nullptr);
    EXPECT_EQ (isolated.profile->runtimeData, here.profile->runtimeData);
    EXPECT_EQ (isolated.profile->displayName, here.profile->displayName);
    EXPECT_EQ (isolated.profile->sourceSha256, here.profile->sourceSha256);
}

TEST (IsolatedConversion, AMissingReaderIsSaidSo)
{
    const auto result = orvane::runConversionProcess ({ "/nonexistent/orvane-sofa-reader", "x.sofa", "1" }, 10.0, {});
    EXPECT_EQ (result.profile, nullptr);
    EXPECT_EQ (result.reason, SofaImportReason::readerMissing);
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
        // Where the copy lands decides whether the library crashes or loops; with another
        // system's memory layout it may find the damage first.
        EXPECT_TRUE (result.reason == damaged || result.reason == endless
                     || result.reason == SofaImportReason::libraryRefusedFile)
            << file.getFileName() << ": " << result.reason;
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
        EXPECT_EQ (result.reason, endless) << file.getFileName();
        EXPECT_LT (secondsSince (start), 50.0); // a hang, cut off at its 1 s limit
    }
}

/*
 * Pins the reasons convertSofaFile gives for files it turns away, and the name and hash it gives
 * to one it accepts. Each test works in a temporary folder of its own, which the fixture creates
 * before it and deletes after it. Tests that need a real measurement copy the Debian KEMAR file
 * into that folder and are skipped where it is absent.
 */
#include "hrtf/SofaImport.h"

#include "SofaTestSupport.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <mysofa.h>

#include <functional>

namespace
{
using namespace orvane;
using orvane::test::utf8;

// The largest size let through to libmysofa; one byte more is refused as too large.
constexpr juce::int64 sizeLimit = 536870912;

class SofaFileCheckTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    // Hands the reason back for the caller to compare. The check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    static SofaImportReason refusal (const juce::File& file)
    {
        const auto result = convertSofaFile (file);
        EXPECT_EQ (result.profile, nullptr);
        return result.reason;
    }

    // libmysofa's own refusal of a file it cannot load.
    static void expectLibraryRefusal (const juce::File& file, int error)
    {
        const auto result = convertSofaFile (file);
        EXPECT_EQ (result.profile, nullptr);
        EXPECT_EQ (result.reason, SofaImportReason::libraryRefusedFile);
        EXPECT_EQ (result.libraryError, error);
    }

    // A file of `size` zero bytes that occupies no disk space.
    juce::File sparseFile (const char* name, juce::int64 size) const
    {
        const auto file = folder.getChildFile (name);
        juce::FileOutputStream out (file);
        // Seeking to size - 1 and writing one byte sets the length. The stream closes when the
        // function returns, so the caller sees the full size.
        EXPECT_TRUE (out.openedOk() && out.setPosition (size - 1) && out.writeByte (0));
        return file;
    }

    // The name is one not yet in use, so the recursive delete in TearDown does not reach a folder
    // left by something else.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("orvane-sofa-checks", "");
};

TEST_F (SofaFileCheckTest, RefusesWhatIsNotARegularFile)
{
    // Carries the right extension, so that being a directory is the only thing wrong with it.
    const auto directory = folder.getChildFile ("x.sofa");
    ASSERT_TRUE (directory.createDirectory());
    EXPECT_EQ (refusal (directory), SofaImportReason::notARegularFile);
    EXPECT_EQ (refusal (folder.getChildFile ("missing.sofa")), SofaImportReason::notARegularFile);
}

TEST_F (SofaFileCheckTest, RefusesAnotherExtensionEvenForAValidFile)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvane::test::debianKemarFile());
    // An extension after .sofa, one cut short, and a name with no dot at all.
    for (const char* name : { "x.sofa.bak", "x.sof", "sofa" })
    {
        SCOPED_TRACE (name);
        const auto copy = folder.getChildFile (name);
        ASSERT_TRUE (orvane::test::debianKemarFile().copyFileTo (copy));
        EXPECT_EQ (refusal (copy), SofaImportReason::wrongExtension);
    }
}

TEST_F (SofaFileCheckTest, RefusesEmptyAndOversizedFiles)
{
    const auto empty = folder.getChildFile ("empty.sofa");
    ASSERT_TRUE (empty.create());
    EXPECT_EQ (refusal (empty), SofaImportReason::emptyOrTooLarge);
    EXPECT_EQ (refusal (sparseFile ("big.sofa", sizeLimit + 1)), SofaImportReason::emptyOrTooLarge);
}

// 512 MiB itself is allowed: the file is read and handed to libmysofa, which refuses zeros.
TEST_F (SofaFileCheckTest, AcceptsTheSizeLimitItself)
{
    expectLibraryRefusal (sparseFile ("limit.sofa", sizeLimit), MYSOFA_INVALID_FORMAT);
}

TEST_F (SofaFileCheckTest, RefusesTextWithTheLibrarysReason)
{
    const auto notes = folder.getChildFile ("notes.sofa");
    ASSERT_TRUE (notes.replaceWithText ("This is not an HDF5 container.\n"));

    expectLibraryRefusal (notes, MYSOFA_INVALID_FORMAT);
}

// A valid file with an upper-case extension and a 60-character name.
class SofaImportIdentityTest : public SofaFileCheckTest
{
};

TEST_F (SofaImportIdentityTest, NamesTheProfileAfterTheFileAndHashesItsBytes)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvane::test::debianKemarFile());
    const auto longName = utf8 ("Tête artificielle KEMAR, pavillon normal, MIT Media Lab 1994");
    ASSERT_EQ (longName.length(), 60);

    const auto copy = folder.getChildFile (longName + ".SOFA");
    ASSERT_TRUE (orvane::test::debianKemarFile().copyFileTo (copy));

    const auto result = convertSofaFile (copy);
    ASSERT_NE (result.profile, nullptr) << result.reason;
    // The extension goes and the first 48 of the 60 characters stay. They take 49 bytes in UTF-8
    // because of the ê, so a limit counted in bytes would give a shorter name.
    EXPECT_EQ (result.profile->displayName, utf8 ("Tête artificielle KEMAR, pavillon normal, MIT Me"));

    // An outside program computes the expected hash, so the importer is not checked against its
    // own code.
    juce::ChildProcess sha256sum;
    ASSERT_TRUE (sha256sum.start (juce::StringArray { "sha256sum", copy.getFullPathName() }));
    // sha256sum prints 64 hex digits and then the file name.
    const auto expected = sha256sum.readAllProcessOutput().substring (0, 64);

    EXPECT_EQ (result.profile->sourceSha256, expected);
    // Catches output that is an error message rather than a hash.
    EXPECT_TRUE (expected.containsOnly ("0123456789abcdef") && expected.length() == 64) << expected;
}
} // namespace

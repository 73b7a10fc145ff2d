#include "hrtf/SofaImport.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace orvane;

constexpr juce::int64 sizeLimit = 536870912;

class SofaFileCheckTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    static juce::String refusal (const juce::File& file)
    {
        const auto result = convertSofaFile (file);
        EXPECT_EQ (result.profile, nullptr);
        return result.message;
    }

    // A file of `size` zero bytes that occupies no disk space.
    juce::File sparseFile (const char* name, juce::int64 size) const
    {
        const auto file = folder.getChildFile (name);
        juce::FileOutputStream out (file);
        EXPECT_TRUE (out.openedOk() && out.setPosition (size - 1) && out.writeByte (0));
        return file;
    }

    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("orvane-sofa-checks", "");
};

juce::String text (const char* utf8) { return juce::String::fromUTF8 (utf8); }

TEST_F (SofaFileCheckTest, RefusesWhatIsNotARegularFile)
{
    const auto directory = folder.getChildFile ("x.sofa");
    ASSERT_TRUE (directory.createDirectory());
    const auto expected = text ("Le fichier SOFA n'existe pas ou n'est pas un fichier normal.");

    EXPECT_EQ (refusal (directory), expected);
    EXPECT_EQ (refusal (folder.getChildFile ("missing.sofa")), expected);
}

TEST_F (SofaFileCheckTest, RefusesAnotherExtensionEvenForAValidFile)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvanetest::debianKemarFile());
    const auto expected = text ("L'extension du fichier doit être .sofa.");

    for (const char* name : { "x.sofa.bak", "x.sof", "sofa" })
    {
        SCOPED_TRACE (name);
        const auto copy = folder.getChildFile (name);
        ASSERT_TRUE (orvanetest::debianKemarFile().copyFileTo (copy));
        EXPECT_EQ (refusal (copy), expected);
    }
}

TEST_F (SofaFileCheckTest, RefusesEmptyAndOversizedFiles)
{
    const auto empty = folder.getChildFile ("empty.sofa");
    ASSERT_TRUE (empty.create());
    const auto expected = text ("Le fichier SOFA est vide ou dépasse la limite de 512 Mo.");

    EXPECT_EQ (refusal (empty), expected);
    EXPECT_EQ (refusal (sparseFile ("big.sofa", sizeLimit + 1)), expected);
}

// 512 MiB itself is allowed: the file is read and handed to libmysofa, which refuses zeros.
TEST_F (SofaFileCheckTest, AcceptsTheSizeLimitItself)
{
    EXPECT_EQ (refusal (sparseFile ("limit.sofa", sizeLimit)), text ("Import refusé : format SOFA invalide."));
}

TEST_F (SofaFileCheckTest, RefusesTextWithTheLibrarysReason)
{
    const auto notes = folder.getChildFile ("notes.sofa");
    ASSERT_TRUE (notes.replaceWithText ("This is not an HDF5 container.\n"));

    EXPECT_EQ (refusal (notes), text ("Import refusé : format SOFA invalide."));
}

// A valid file with an upper-case extension and a 60-character name.
class SofaImportIdentityTest : public SofaFileCheckTest
{
};

TEST_F (SofaImportIdentityTest, NamesTheProfileAfterTheFileAndHashesItsBytes)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvanetest::debianKemarFile());
    const auto longName = text ("Tête artificielle KEMAR, pavillon normal, MIT Media Lab 1994");
    ASSERT_EQ (longName.length(), 60);

    const auto copy = folder.getChildFile (longName + ".SOFA");
    ASSERT_TRUE (orvanetest::debianKemarFile().copyFileTo (copy));

    const auto result = convertSofaFile (copy);
    ASSERT_NE (result.profile, nullptr) << result.message;
    EXPECT_EQ (result.profile->displayName, text ("Tête artificielle KEMAR, pavillon normal, MIT Me"));

    juce::ChildProcess sha256sum;
    ASSERT_TRUE (sha256sum.start (juce::StringArray { "sha256sum", copy.getFullPathName() }));
    const auto expected = sha256sum.readAllProcessOutput().substring (0, 64);

    EXPECT_EQ (result.profile->sourceSha256, expected);
    EXPECT_TRUE (expected.containsOnly ("0123456789abcdef") && expected.length() == 64) << expected;
}
} // namespace

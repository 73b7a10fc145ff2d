#include "state/FileReplacement.h"

#include "support/Utf8.h"

#include <gtest/gtest.h>

using orvane::LockedTemporaryFile;
using orvane::platform::OpenFile;
using orvane::test::utf8;

namespace
{
// Every name in a folder, hidden ones too, sorted.
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getFileName());
    names.sort (false);
    return names;
}

// ".NAME.orvane-tmp." and six letters or digits.
bool isTemporaryNameOf (const juce::String& name, const juce::String& target)
{
    const auto start = "." + target + ".orvane-tmp.";
    return name.startsWith (start) && name.length() == start.length() + 6
        && name.substring (start.length()).containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

// Writes "12345", then "ab" over its second and third bytes: a WAV writer goes back so to
// its header.
bool writeWithASeekBack (std::unique_ptr<juce::OutputStream> stream)
{
    return stream->writeText ("12345", false, false, nullptr) && stream->setPosition (1)
        && stream->writeText ("ab", false, false, nullptr);
}

// In a folder whose name only UTF-8 and UTF-16 spell (no Windows code page has the tick),
// so that each system call that takes a narrow path fails.
struct FileReplacementTest : ::testing::Test
{
    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    void TearDown() override { folder.getParentDirectory().deleteRecursively(); }

    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("orvane-file-replacement", "", false)
                                  .getChildFile (utf8 ("Réglages ✓"));
};
} // namespace

TEST_F (FileReplacementTest, AFileIsWrittenBesideItsPlaceAndThenTakesItWhole)
{
    for (const bool existed : { true, false })
    {
        SCOPED_TRACE (existed ? "replaced" : "new");
        const auto target = folder.getChildFile (utf8 ("état ✓.state"));
        if (existed)
        {
            ASSERT_TRUE (target.replaceWithText ("before"));
        }

        juce::StringArray namesWhileWriting;
        const auto result = orvane::replaceFileContents (target, [&] (std::unique_ptr<juce::OutputStream> stream) {
            namesWhileWriting = namesIn (folder);
            EXPECT_EQ (target.existsAsFile() ? target.loadFileAsString() : "none", existed ? "before" : "none");
            return writeWithASeekBack (std::move (stream));
        });

        ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
        EXPECT_EQ (target.loadFileAsString(), "1ab45");
        EXPECT_EQ (namesIn (folder), juce::StringArray (target.getFileName()));

        namesWhileWriting.removeString (target.getFileName());
        ASSERT_EQ (namesWhileWriting.size(), 1);
        EXPECT_TRUE (isTemporaryNameOf (namesWhileWriting[0], target.getFileName())) << namesWhileWriting[0];
        ASSERT_TRUE (target.deleteFile());
    }
}

TEST_F (FileReplacementTest, AFailedWriteLeavesThePreviousFileAndNamesTheCause)
{
    const auto kept = folder.getChildFile ("kept.state");
    const auto subfolder = folder.getChildFile (utf8 ("déjà"));
    ASSERT_TRUE (kept.replaceWithText ("before") && subfolder.createDirectory().wasOk());

    const struct
    {
        const char* what;
        juce::File target;
        bool writes;
        juce::String cause; // empty: the system's, whatever its words
    } cases[] = {
        { "the writer fails", kept, false, "Input/output error" },
        { "onto a folder", subfolder, true, "it is a folder" },
        { "into a missing folder", folder.getChildFile (utf8 ("manquant/x.state")), true, {} },
    };

    const auto namesBefore = namesIn (folder);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto result = orvane::replaceFileContents (c.target, [&c] (std::unique_ptr<juce::OutputStream> stream) {
            return stream->writeText ("after", false, false, nullptr) && c.writes;
        });

        const auto prefix = "cannot write " + c.target.getFullPathName() + ": ";
        EXPECT_TRUE (result.getErrorMessage().startsWith (prefix)) << result.getErrorMessage();
        const auto cause = result.getErrorMessage().fromFirstOccurrenceOf (prefix, false, false);
        EXPECT_TRUE (c.cause.isEmpty() ? cause.isNotEmpty() : cause == c.cause) << cause;

        EXPECT_EQ (namesIn (folder), namesBefore);
        EXPECT_EQ (kept.loadFileAsString(), "before");
        EXPECT_TRUE (namesIn (subfolder).isEmpty());
    }
}

// A temporary file that cannot take its place (a folder holds the name) stays whole where it
// is, and the result says why.
TEST_F (FileReplacementTest, ATemporaryFileThatCannotTakeItsPlaceStays)
{
    const auto place = folder.getChildFile ("take.state");
    juce::String error;
    auto temporary = LockedTemporaryFile::createBeside (place, error);
    ASSERT_TRUE (temporary.isOpen()) << error;
    ASSERT_TRUE (place.createDirectory().wasOk() && place.getChildFile ("inside").replaceWithText ("x"));

    const auto moved = temporary.moveTo (place);

    EXPECT_TRUE (moved.failed());
    EXPECT_TRUE (moved.getErrorMessage().isNotEmpty());
    EXPECT_TRUE (temporary.isOpen() && temporary.getFile().existsAsFile());
    EXPECT_EQ (place.getChildFile ("inside").loadFileAsString(), "x");
}

// A writer that died left its temporary file, which nothing holds open any more; another
// writer's is open and locked. The next write into the folder removes the first only, and
// nothing that is not such a file.
TEST_F (FileReplacementTest, AnAbandonedTemporaryFileIsRemovedAndALiveOneKept)
{
    juce::String error;
    auto live = LockedTemporaryFile::createBeside (folder.getChildFile (utf8 ("en cours ✓.state")), error);
    ASSERT_TRUE (live.isOpen()) << error;

    const auto abandoned = folder.getChildFile (utf8 (".tué ✓.state.orvane-tmp.Ab12Cd"));
    for (const auto* notOurs :
         { ".take.wav.AbC123", ".notes.orvane-tmp.AbC12", ".notes.orvane-tmp.AbC1234", ".notes.orvane-tmp.Ab-12C" })
        ASSERT_TRUE (folder.getChildFile (notOurs).replaceWithText ("theirs"));
    ASSERT_TRUE (folder.getChildFile (".folder.orvane-tmp.AbC123").createDirectory().wasOk());
    const auto others = namesIn (folder);

    ASSERT_TRUE (abandoned.replaceWithText ("half"));
    LockedTemporaryFile::removeAbandonedBeside (folder.getChildFile ("other.state"));
    EXPECT_EQ (namesIn (folder), others);
    // What keeps the live one: any other open of it finds it locked.
    EXPECT_EQ (OpenFile::openWithoutFollowing (live.getFile()).lockExclusively(), OpenFile::Lock::heldElsewhere);

    ASSERT_TRUE (abandoned.replaceWithText ("half"));
    ASSERT_TRUE (orvane::replaceFileContents (folder.getChildFile ("next.state"), "next", 4).wasOk());
    EXPECT_FALSE (abandoned.exists());
    EXPECT_TRUE (live.getFile().existsAsFile());

    const auto finished = folder.getChildFile (utf8 ("en cours ✓.state"));
    ASSERT_TRUE (live.getOpenFile().writeAll ("whole", 5).wasOk());
    ASSERT_TRUE (live.moveTo (finished).wasOk());
    EXPECT_EQ (finished.loadFileAsString(), "whole");
}

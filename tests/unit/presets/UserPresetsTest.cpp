/*
 * Checks the user preset functions against real files: which files a folder lists and in what
 * order, which extension a chosen name ends up with, and which writes and reads succeed or are
 * refused. Each test gets its own temporary folder from the fixture, fills it where needed, and
 * compares the results with what the folder then holds.
 */
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

namespace
{
namespace presets = orvane::UserPresets;

class UserPresetsTest : public ::testing::Test
{
protected:
    // TemporaryFile only picks an unused path, so the folder itself has to be created before a
    // test can put files in it.
    void SetUp() override { ASSERT_TRUE (folder.getFile().createDirectory()); }

    juce::File make (const juce::String& name, const juce::String& content = "state")
    {
        const auto f = folder.getFile().getChildFile (name);
        // A name may contain a subfolder, as in inner/Hidden.orvanepreset, which must exist before
        // the file is written.
        f.getParentDirectory().createDirectory();
        f.replaceWithText (content);
        return f;
    }

    juce::TemporaryFile folder;
};
} // namespace

TEST_F (UserPresetsTest, ListsOnlyPresetFilesInNaturalOrder)
{
    for (const auto* name : { "b.orvanepreset", "A.orvanepreset", "Take 10.orvanepreset", "Take 2.orvanepreset",
                              "notes.txt", "inner/Hidden.orvanepreset" })
        make (name);

    juce::StringArray names;
    for (const auto& f : presets::list (folder.getFile()))
        names.add (presets::displayName (f));

    // "b" before "Take" shows that case is ignored, since plain character codes put T first; "Take
    // 2" before "Take 10" shows that numbers compare by value.
    EXPECT_EQ (names, juce::StringArray ({ "A", "b", "Take 2", "Take 10" }));
    EXPECT_TRUE (presets::list (folder.getFile().getChildFile ("missing")).empty());
}

TEST_F (UserPresetsTest, SavedNamesTakeThePresetExtension)
{
    const auto dir = folder.getFile();
    for (const auto* chosen : { "Sweep", "Sweep.xml", "Sweep.orvanepreset" })
        EXPECT_EQ (presets::withPresetExtension (dir.getChildFile (chosen)), dir.getChildFile ("Sweep.orvanepreset"))
            << chosen;
}

TEST_F (UserPresetsTest, WritesReplaceTheWholeFileAndReadsRefuseEmptyFiles)
{
    const auto preset = folder.getFile().getChildFile ("Mine.orvanepreset");
    // The second block is shorter, 3 bytes against 11, so any tail left from the first write would
    // show in the read.
    const juce::MemoryBlock first ("first state", 11), second ("2nd", 3);

    ASSERT_TRUE (presets::write (preset, first));
    ASSERT_TRUE (presets::write (preset, second));

    juce::MemoryBlock read;
    ASSERT_TRUE (presets::read (preset, read));
    EXPECT_EQ (read, second);
    // Nothing is left beside it.
    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFiles), 1);

    EXPECT_FALSE (presets::write (folder.getFile().getChildFile ("no/such/folder/X.orvanepreset"), first));
    EXPECT_FALSE (presets::write (preset, {}));
    EXPECT_TRUE (presets::read (preset, read)); // the refused empty write changed nothing

    EXPECT_FALSE (presets::read (make ("Empty.orvanepreset", {}), read));
    EXPECT_FALSE (presets::read (folder.getFile().getChildFile ("Gone.orvanepreset"), read));
}

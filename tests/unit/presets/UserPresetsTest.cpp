#include "presets/UserPresets.h"

#include <gtest/gtest.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
namespace presets = orvane::UserPresets;

class UserPresetsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (folder.getFile().createDirectory()); }

    juce::File make (const juce::String& name, const juce::String& content = "state")
    {
        const auto f = folder.getFile().getChildFile (name);
        f.getParentDirectory().createDirectory();
        f.replaceWithText (content);
        return f;
    }

    juce::TemporaryFile folder;
};

// Writes past a few bytes fail as on a full disk (the size limit's signal ignored, so
// the write reports the error).
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 4;
        setrlimit (RLIMIT_FSIZE, &small);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};

// Root ignores a folder's permissions: this thread gives up that privilege meanwhile.
class FolderPermissionsApply
{
public:
    FolderPermissionsApply()
    {
        if (geteuid() != 0)
            return;

        syscall (SYS_capget, &header, data);
        auto lowered = *data;
        lowered.effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered.permitted = data[0].permitted;
        __user_cap_data_struct changed[2] = { lowered, data[1] };
        syscall (SYS_capset, &header, changed);
        lowered_ = true;
    }

    ~FolderPermissionsApply()
    {
        if (lowered_)
            syscall (SYS_capset, &header, data);
    }

private:
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    bool lowered_ = false;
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

TEST_F (UserPresetsTest, AFullDiskOrAReadOnlyFolderKeepsThePreviousPreset)
{
    const auto preset = folder.getFile().getChildFile ("Mine.orvanepreset");
    const juce::MemoryBlock previous ("the previous state", 18), next ("a longer, newer state", 21);
    ASSERT_TRUE (presets::write (preset, previous));

    const auto keptWhole = [&] (const char* what) {
        juce::MemoryBlock read;
        EXPECT_TRUE (presets::read (preset, read)) << what;
        EXPECT_EQ (read, previous) << what;
        EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                           | juce::File::ignoreHiddenFiles, "*"), 1) << what;
        EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFiles, ".*"), 0) << what;
    };

    {
        const FullDisk full;
        EXPECT_FALSE (presets::write (preset, next));
    }
    keptWhole ("full disk");

    ASSERT_TRUE (folder.getFile().setReadOnly (true));
    {
        const FolderPermissionsApply permissions;
        EXPECT_FALSE (presets::write (preset, next));
        EXPECT_FALSE (presets::write (folder.getFile().getChildFile ("New.orvanepreset"), next));
    }
    ASSERT_TRUE (folder.getFile().setReadOnly (false));
    keptWhole ("read-only folder");
}

#include "RunOutputs.h"

#include "HostFailure.h"

#include <gtest/gtest.h>

using namespace orvanehost;

namespace
{
orvane::StreamWriter text (const char* t)
{
    return [t] (std::unique_ptr<juce::OutputStream> stream) { return stream->writeText (t, false, false, nullptr); };
}

// Every name in a folder, hidden ones too, sorted.
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getRelativePathFrom (folder));
    names.sort (false);
    return names;
}

struct RunOutputsTest : ::testing::Test
{
    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    const juce::File folder = juce::File::createTempFile ("").getSiblingFile ("orvane-run-outputs-test");
};
} // namespace

TEST_F (RunOutputsTest, OutputsTakeTheirPlacesTogetherAtTheEnd)
{
    folder.getChildFile ("take.wav").replaceWithText ("before");
    juce::StringArray said;
    {
        RunOutputs outputs;
        ASSERT_TRUE (outputs.makeFolder (folder.getChildFile ("stems/3d")).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("take.wav"), text ("after"), [&] { said.add ("take"); }).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("stems/3d/a.wav"), text ("a"), [&] { said.add ("a"); }).wasOk());

        EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "before");
        EXPECT_FALSE (folder.getChildFile ("stems/3d/a.wav").exists());
        EXPECT_TRUE (said.isEmpty());

        outputs.commit();
    }

    EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "after");
    EXPECT_EQ (folder.getChildFile ("stems/3d/a.wav").loadFileAsString(), "a");
    EXPECT_EQ (said, juce::StringArray ({ "take", "a" }));
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "stems", "stems/3d", "stems/3d/a.wav", "take.wav" }));
}

TEST_F (RunOutputsTest, ARunThatEndsWithoutCommitLeavesNothingNew)
{
    folder.getChildFile ("take.wav").replaceWithText ("before");
    {
        RunOutputs outputs;
        ASSERT_TRUE (outputs.makeFolder (folder.getChildFile ("stems/3d")).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("take.wav"), text ("after")).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("stems/3d/a.wav"), text ("a")).wasOk());
        ASSERT_TRUE (outputs.addFolder (folder.getChildFile ("My.lv2"), [] (const juce::File& f) {
            return f.getChildFile ("manifest.ttl").replaceWithText ("x") ? juce::Result::ok() : juce::Result::fail ("no");
        }).wasOk());
        const auto refused = outputs.addFile (folder.getChildFile ("none/b.wav"), text ("b"));
        EXPECT_TRUE (refused.getErrorMessage().startsWith ("cannot write " + folder.getChildFile ("none/b.wav").getFullPathName() + ": "))
            << refused.getErrorMessage();
    }

    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "take.wav" }));
    EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "before");
}

TEST_F (RunOutputsTest, AFolderIsReplacedWholeOrNotAtAll)
{
    const auto bundle = folder.getChildFile ("My.lv2");
    ASSERT_TRUE (bundle.createDirectory() && bundle.getChildFile ("Old.ttl").replaceWithText ("old"));

    {
        RunOutputs outputs;
        const auto failed = outputs.addFolder (bundle, [] (const juce::File& f) {
            f.getChildFile ("manifest.ttl").replaceWithText ("half");
            return juce::Result::fail ("No space left on device");
        });
        EXPECT_EQ (failed.getErrorMessage(), "cannot write " + bundle.getFullPathName() + ": No space left on device");
        outputs.commit();
    }
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "My.lv2", "My.lv2/Old.ttl" }));

    {
        RunOutputs outputs;
        ASSERT_TRUE (outputs.addFolder (bundle, [] (const juce::File& f) {
            return f.getChildFile ("manifest.ttl").replaceWithText ("new") ? juce::Result::ok() : juce::Result::fail ("no");
        }).wasOk());
        EXPECT_EQ (bundle.getChildFile ("Old.ttl").loadFileAsString(), "old");
        outputs.commit();
    }
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "My.lv2", "My.lv2/manifest.ttl" }));
    EXPECT_EQ (bundle.getChildFile ("manifest.ttl").loadFileAsString(), "new");
}

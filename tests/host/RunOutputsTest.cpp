/*
 * Exercises the staging of a run's results: files and folders are first written under temporary
 * names beside their targets, and take their places only on commit. If the object goes out of
 * scope without a commit, its destructor removes what was staged and the folders it made, so the
 * tests use inner scopes to trigger this. Files may also be written on other threads and handed
 * over later. The folder listing, hidden names included, shows after each step what is really on
 * disk.
 */
#include "RunOutputs.h"

#include "HostFailure.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane::host;

namespace
{
// The returned writer keeps only the pointer, so the text must outlive it, as the string literals
// here do. Its result says whether the write succeeded.
orvane::StreamWriter text (const char* t)
{
    return [t] (std::unique_ptr<juce::OutputStream> stream) { return stream->writeText (t, false, false, nullptr); };
}

// Every name in a folder, hidden ones too, sorted.
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    // The walk goes into subfolders and takes folders as well as files, so leftover temporary
    // names and empty folders show up in the comparisons.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getRelativePathFrom (folder));
    names.sort (false);
    return names;
}

// Each test gets an empty folder and removes it afterwards, so exact listings can be expected.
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

        // Before the commit the old content is still readable under its name, the new file does
        // not exist there, and no callback has run.
        EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "before");
        EXPECT_FALSE (folder.getChildFile ("stems/3d/a.wav").exists());
        EXPECT_TRUE (said.isEmpty());

        outputs.commit();
    }

    EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "after");
    EXPECT_EQ (folder.getChildFile ("stems/3d/a.wav").loadFileAsString(), "a");
    // The callbacks run during the commit in the order in which the files were added.
    EXPECT_EQ (said, juce::StringArray ({ "take", "a" }));
    // The scope has ended by now, so this also shows that a committed run leaves no temporary
    // names and that its destructor does not undo the results.
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "stems", "stems/3d", "stems/3d/a.wav", "take.wav" }));
}

TEST_F (RunOutputsTest, ARunThatEndsWithoutCommitLeavesNothingNew)
{
    folder.getChildFile ("take.wav").replaceWithText ("before");
    {
        RunOutputs outputs;
        // Neither "stems" nor "stems/3d" exists yet, so both are made by this run and both have to
        // go when it ends without a commit.
        ASSERT_TRUE (outputs.makeFolder (folder.getChildFile ("stems/3d")).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("take.wav"), text ("after")).wasOk());
        ASSERT_TRUE (outputs.addFile (folder.getChildFile ("stems/3d/a.wav"), text ("a")).wasOk());
        ASSERT_TRUE (outputs.addFolder (folder.getChildFile ("My.lv2"), [] (const juce::File& f) {
            return f.getChildFile ("manifest.ttl").replaceWithText ("x") ? juce::Result::ok() : juce::Result::fail ("no");
        }).wasOk());
        // The folder "none" was never made. The file is refused at once, with the full target path
        // in the message, and the folder is not created on the way.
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
        // The filler writes into the folder it is given and then reports failure. Its message is
        // passed on behind the target's path.
        const auto failed = outputs.addFolder (bundle, [] (const juce::File& f) {
            f.getChildFile ("manifest.ttl").replaceWithText ("half");
            return juce::Result::fail ("No space left on device");
        });
        EXPECT_EQ (failed.getErrorMessage(), "cannot write " + bundle.getFullPathName() + ": No space left on device");
        // A commit after the failed step must not place the half-filled folder; the old bundle
        // stays as it was.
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
    // Old.ttl is gone: the new folder takes the place of the old one and is not merged into it.
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "My.lv2", "My.lv2/manifest.ttl" }));
    EXPECT_EQ (bundle.getChildFile ("manifest.ttl").loadFileAsString(), "new");
}

// A batch writes its files on threads of their own, all at once, and the run takes them in
// afterwards in its own order: they are placed and announced in that order, and a run that
// fails first leaves none of them.
TEST_F (RunOutputsTest, FilesWrittenOnOtherThreadsAreTakenInInTheRunsOrder)
{
    for (const bool commits : { true, false })
    {
        juce::StringArray said;
        {
            RunOutputs outputs;
            // One slot per thread for the file and one for the result. Each thread touches only
            // its own index, and the slots are read after the joins, so no lock is needed.
            orvane::LockedTemporaryFile written[3];
            juce::Result results[3] = { juce::Result::ok(), juce::Result::ok(), juce::Result::ok() };
            std::vector<std::thread> threads;
            for (int i = 0; i < 3; ++i)
                threads.emplace_back ([&, i] {
                    results[i] = RunOutputs::writeBeside (folder.getChildFile (juce::String (i) + ".wav"), text ("take"), written[i]);
                });
            for (auto& t : threads)
                t.join();

            // Files are taken in backwards, as 2, 1, 0, so the order announced later can come
            // neither from the names nor from which thread finished first.
            for (int i = 2; i >= 0; --i)
            {
                ASSERT_TRUE (results[i].wasOk()) << results[i].getErrorMessage();
                // The move hands the temporary file over to the run, which then places or removes
                // it. The index is captured by value because the callback runs at the commit,
                // after this loop has ended.
                outputs.adoptFile (folder.getChildFile (juce::String (i) + ".wav"), std::move (written[i]), [&said, i] { said.add (juce::String (i)); });
            }
            // Three files are waiting under temporary names while none has its final one.
            EXPECT_EQ (namesIn (folder).size(), 3);
            EXPECT_FALSE (folder.getChildFile ("0.wav").exists());
            if (commits)
                outputs.commit();
        }

        EXPECT_EQ (namesIn (folder), commits ? juce::StringArray ({ "0.wav", "1.wav", "2.wav" }) : juce::StringArray());
        EXPECT_EQ (said, commits ? juce::StringArray ({ "2", "1", "0" }) : juce::StringArray());
        // Empties the folder so that the second pass, which does not commit, starts without the
        // files of the first.
        folder.deleteRecursively();
        folder.createDirectory();
    }
}

// Another run writing into the same folder meanwhile removes what killed runs left there,
// never a file that waits for this run's end.
TEST_F (RunOutputsTest, AWaitingFileIsNeverTakenForAnAbandonedOne)
{
    RunOutputs outputs;
    ASSERT_TRUE (outputs.addFile (folder.getChildFile ("take.wav"), text ("whole")).wasOk());
    // The single name here is the temporary one, remembered so that the sweep below can be checked
    // against it.
    const auto waiting = namesIn (folder);
    ASSERT_EQ (waiting.size(), 1);

    // This name has the form of a temporary file, but nobody holds a lock on it, which marks it as
    // abandoned.
    ASSERT_TRUE (folder.getChildFile (".killed.wav.orvane-tmp.Ab12Cd").replaceWithText ("half"));
    // The sweep is asked for beside a different target and still clears the leftover of
    // ".killed.wav", so it covers the folder and not just one target's files.
    orvane::LockedTemporaryFile::removeAbandonedBeside (folder.getChildFile ("other.wav"));
    EXPECT_EQ (namesIn (folder), waiting);

    // The waiting file must still be usable after the sweep, not merely listed.
    outputs.commit();
    EXPECT_EQ (namesIn (folder), juce::StringArray ({ "take.wav" }));
    EXPECT_EQ (folder.getChildFile ("take.wav").loadFileAsString(), "whole");
}

TEST_F (RunOutputsTest, AFileWrittenElsewhereThatFailsLeavesNothingAndSaysWhere)
{
    orvane::LockedTemporaryFile written;
    // The writer returns false without giving a reason, so the message falls back on a general
    // input/output error. The target's path is still named, and the temporary file is already gone
    // when the call returns.
    const auto result = RunOutputs::writeBeside (folder.getChildFile ("take.wav"),
                                                 [] (std::unique_ptr<juce::OutputStream>) { return false; }, written);
    EXPECT_EQ (result.getErrorMessage(), "cannot write " + folder.getChildFile ("take.wav").getFullPathName() + ": Input/output error");
    EXPECT_TRUE (namesIn (folder).isEmpty());
}

/*
 * Exercises what the window does with the user's files and the motion library: factory motions,
 * user presets, SOFA imports and the explanations. Each test runs with HOME pointing to a
 * temporary folder, so presets are written and listed there. Actions go through the window's own
 * controls or the editor's save and import methods, and results are read from the processor's
 * published path, the hint line, the split button and the open message boxes. A call to settle or
 * waitForImport lets pending messages run before results that arrive later are checked.
 */
#include "EditorFixture.h"
#include "support/Utf8.h"

#include "presets/FactoryMotions.h"
#include "ui/OrvaneLookAndFeel.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
using orvane::test::utf8;

// The window with the user's folders in a temporary home.
class EditorLibraryTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // Read before anything that can fail: a failed assertion below skips the test body, but
        // TearDown still runs and needs the old value.
        previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        ASSERT_TRUE (home.getFile().createDirectory());
        setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        // Boxes are closed while the window still exists, and HOME goes back last, so that the
        // base teardown still sees the temporary folder.
        closeMessageBoxes();
        EditorTest::TearDown();
        setenv ("HOME", previousHome.toRawUTF8(), 1);
    }

    juce::File presetFolder() { return orvane::OrvaneAudioProcessorEditor::getUserPresetDirectory(); }
    juce::ComboBox& presets() { return *control<juce::ComboBox> (orvane::Control::presetBox); }
    juce::Label& hint() { return *control<juce::Label> (orvane::Control::hintLabel); }

    // Returns a copy, so a test can keep the points and compare them after another path has been
    // published.
    std::vector<orvane::MotionPoint> publishedPoints() { return processor.getPublishedPath()->points; }

    // "title. message" of every open message box.
    static juce::StringArray messageBoxes()
    {
        juce::StringArray texts;
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
                texts.add (box->getDescription());
        return texts;
    }

    static void closeMessageBoxes()
    {
        // Runs backwards because a closed box may leave the desktop at once, which would shift the
        // indices of those after it. The pause lets the closing finish before the boxes are listed
        // again.
        for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
            if (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
                box->exitModalState (0);
        settle (50);
    }

    void waitForImport()
    {
        // The wait is bounded and returns even if the import is still running; the checks that
        // follow it then fail instead of the test hanging. The last settle gives the window time
        // to show the result.
        for (int i = 0; i < 12000 && processor.isSofaImportInProgress(); ++i) // minutes in a checked build
            settle (25);
        settle (50);
    }

    juce::String splitLabel() { return control (orvane::Control::binauralButton)->getProperties()[orvane::OrvaneLookAndFeel::profileLabelProperty]; }

    juce::TemporaryFile home;
    juce::String previousHome;
};

bool samePoints (const std::vector<orvane::MotionPoint>& a, const std::vector<orvane::MotionPoint>& b)
{
    // The form of std::equal with both ends also compares the lengths. Coordinates and beats are
    // compared exactly, without tolerance, because a restored path must be the same path.
    return std::equal (a.begin(), a.end(), b.begin(), b.end(), [] (auto& p, auto& q) {
        return p.x == q.x && p.y == q.y && p.z == q.z && p.beat == q.beat;
    });
}
} // namespace

TEST_F (EditorLibraryTest, FactoryMotionLeavesLiveDrawFirstAndCanBeUndone)
{
    processor.publishPath (std::make_shared<const orvane::MotionPath> (*orvane::makeFactoryMotion (3, 0.0)));
    open();
    // Live drawing must be on before the preset is picked, and the assertion below confirms it;
    // otherwise the later check that writing is off would prove nothing.
    control<juce::ComboBox> (orvane::Control::drawModeBox)->setSelectedId (2, juce::sendNotificationSync);
    ASSERT_EQ (normalised (orvane::ParamIds::writeXYZ), 1.0f);
    const auto before = publishedPoints();

    presets().setSelectedId (1, juce::sendNotificationSync); // ROTATION CCW
    EXPECT_EQ (normalised (orvane::ParamIds::drawMode), 0.0f);
    EXPECT_EQ (normalised (orvane::ParamIds::writeXYZ), 0.0f);
    // The item's ID is the number given to makeFactoryMotion, so ID 1 must publish motion 1.
    EXPECT_TRUE (samePoints (publishedPoints(), orvane::makeFactoryMotion (1, 0.0)->points));

    control<juce::Button> (orvane::Control::undoButton)->triggerClick();
    settle();
    EXPECT_TRUE (samePoints (publishedPoints(), before));
}

TEST_F (EditorLibraryTest, UserPresetsAreListedSavedAndLoadedBack)
{
    ASSERT_TRUE (presetFolder().createDirectory());
    // Only names matter here, so the contents need not be valid presets. The names test the order,
    // which ignores case and reads numbers as numbers: A, b, Take 2, Take 10. The text file must
    // not be listed.
    for (const auto* name : { "b.orvanepreset", "A.orvanepreset", "Take 10.orvanepreset", "Take 2.orvanepreset", "notes.txt" })
        presetFolder().getChildFile (name).replaceWithText ("x");

    processor.publishPath (std::make_shared<const orvane::MotionPath> (*orvane::makeFactoryMotion (6, 2.5)));
    open();
    auto& box = presets();
    // Nine factory motions and four user presets make 13. User presets start at index 9 and their
    // IDs at 1000, so the last one, at index 12, has ID 1003.
    EXPECT_EQ (box.getNumItems(), 13);
    EXPECT_EQ (box.getItemText (9), "USER  /  A");
    EXPECT_EQ (box.getItemText (11), "USER  /  Take 2");
    EXPECT_EQ (box.getItemId (12), 1003);

    // Saved under a name with and without an extension: the preset's extension either way.
    for (const auto* chosen : { "Sweep", "Sweep.xml" })
    {
        editor->saveUserPreset (presetFolder().getChildFile (chosen));
        EXPECT_TRUE (presetFolder().getChildFile ("Sweep.orvanepreset").existsAsFile()) << chosen;
        EXPECT_EQ (box.getText(), "Sweep");
    }
    const auto saved = publishedPoints();

    // Something else, then the preset back: the path exactly, and nothing to undo.
    presets().setSelectedId (2, juce::sendNotificationSync);
    ASSERT_FALSE (samePoints (publishedPoints(), saved));
    // The preset is found by its text because IDs follow the sorted position: once Sweep is saved,
    // it comes before Take 2 and moves the later ones up by one.
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == "USER  /  Sweep")
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);

    EXPECT_TRUE (samePoints (publishedPoints(), saved));
    EXPECT_EQ (processor.getPublishedPath()->anchorPpq, 2.5);
    // The factory motion picked above could have been undone. An unchanged path after this click
    // shows that loading the preset left no such step behind.
    control<juce::Button> (orvane::Control::undoButton)->triggerClick();
    settle();
    EXPECT_TRUE (samePoints (publishedPoints(), saved));
}

TEST_F (EditorLibraryTest, UnreadablePresetsAndUnwritableFoldersSayWhyAndChangeNothing)
{
    ASSERT_TRUE (presetFolder().createDirectory());
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    ASSERT_TRUE (presetFolder().getChildFile ("1 empty.orvanepreset").create());
    // Half of a valid state starts like a real preset but cannot be read to the end, a different
    // failure from the empty and the foreign file. The leading digits in the names fix the order,
    // so the three files get IDs 1000 to 1002.
    presetFolder().getChildFile ("2 truncated.orvanepreset").replaceWithData (state.getData(), state.getSize() / 2);
    presetFolder().getChildFile ("3 foreign.orvanepreset").replaceWithText ("<html>not a preset</html>");

    processor.publishPath (std::make_shared<const orvane::MotionPath> (*orvane::makeFactoryMotion (8, 0.0)));
    open();
    const auto before = publishedPoints();

    for (const int id : { 1000, 1001, 1002 })
    {
        SCOPED_TRACE (id);
        presets().setSelectedId (id, juce::sendNotificationSync);
        settle();
        // Comparing the whole list also proves that exactly one box is open, which is why each
        // round closes its box.
        EXPECT_EQ (messageBoxes(), juce::StringArray (utf8 ("PRESET. Le preset s\xc3\xa9lectionn\xc3\xa9 est illisible.")));
        EXPECT_TRUE (samePoints (publishedPoints(), before));
        closeMessageBoxes();
    }

    // A save into a folder that cannot take it loses nothing.
    const auto kept = presetFolder().getChildFile ("3 foreign.orvanepreset").loadFileAsString();
    // The subfolder does not exist, so the save must fail. The file name repeats that of an
    // existing preset, so a save that landed in the parent folder would show up in its contents.
    editor->saveUserPreset (presetFolder().getChildFile ("missing/3 foreign"));
    settle();
    EXPECT_EQ (messageBoxes(), juce::StringArray (utf8 ("PRESET. Le preset n'a pas pu \xc3\xaatre enregistr\xc3\xa9.")));
    EXPECT_EQ (presetFolder().getChildFile ("3 foreign.orvanepreset").loadFileAsString(), kept);
}

TEST_F (EditorLibraryTest, SofaImportsReportInTheHintLineAndTheSplitButton)
{
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");
    if (! kemar.existsAsFile())
        GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";

    open();
    EXPECT_EQ (splitLabel(), utf8 ("PR\xc3\x89S\xc3\x89L. \xc2\xb7 SADIE II - KU100 \xc2\xb7 LIB"));

    editor->importSofaFile (kemar);
    // Checked without waiting: the message that the import is running must be there as soon as the
    // call returns.
    EXPECT_TRUE (hint().getText().startsWith ("IMPORT SOFA EN COURS - MIT_KEMAR_normal_pinna.sofa"));
    waitForImport();
    EXPECT_EQ (hint().getText(), utf8 ("SOFA CHARG\xc3\x89 - MIT_KEMAR_normal_pinna"));
    // A successful import also selects the imported set, which is profile value 6.
    EXPECT_EQ (processor.getParameterState().getRawParameterValue ("hrtfProfile")->load(), 6.0f);
    EXPECT_EQ (splitLabel(), utf8 ("PR\xc3\x89S\xc3\x89L. \xc2\xb7 MIT_KEMAR_normal_pinna \xc2\xb7 SOFA"));

    // Refusals keep the set and the selection and say why, word for word.
    juce::TemporaryFile notSofa (".sofa");
    notSofa.getFile().replaceWithText ("not an HDF5 file");
    std::vector<std::pair<juce::File, juce::String>> refused {
        { notSofa.getFile(), utf8 ("Import refus\xc3\xa9 : format SOFA invalide.") }
    };
    const auto shared = juce::File (ORVANE_SOURCE_DIR).getSiblingFile ("shared").getChildFile ("hrtf-sources");
    // Some literals are split in two because a hex escape takes in every hex digit that follows
    // it: without the break, the c and e after \xa9 would become part of the escape.
    const std::pair<const char*, const char*> sharedFiles[] = {
        { "fail-issue-130.sofa", "Import refus\xc3\xa9 : format SOFA invalide." },
        { "fail-issue-135.sofa", "Import refus\xc3\xa9 : positions des r\xc3\xa9" "cepteurs non prises en charge." },
        { "fail-issue-137.sofa", "Import refus\xc3\xa9 : la taille de Data.IR ne correspond pas \xc3\xa0 M x R x N." },
    };
    // These samples are optional, and only those found on the machine join the list; the invalid
    // file made above is tested in any case.
    for (const auto& [name, text] : sharedFiles)
        if (shared.getChildFile (name).existsAsFile())
            refused.emplace_back (shared.getChildFile (name), utf8 (text));

    for (const auto& [file, reason] : refused)
    {
        SCOPED_TRACE (file.getFileName());
        editor->importSofaFile (file);
        waitForImport();
        EXPECT_EQ (hint().getText(), utf8 ("IMPORT SOFA REFUS\xc3\x89 - PROFIL PR\xc3\x89" "C\xc3\x89" "DENT CONSERV\xc3\x89"));
        EXPECT_EQ (messageBoxes(), juce::StringArray ("IMPORT SOFA. " + reason));
        // The set imported at the start must survive every refusal, both in the processor and on
        // the button.
        EXPECT_EQ (processor.getCustomHrtfName(), "MIT_KEMAR_normal_pinna");
        EXPECT_TRUE (splitLabel().endsWith (utf8 ("MIT_KEMAR_normal_pinna \xc2\xb7 SOFA")));
        closeMessageBoxes();
    }
}

TEST_F (EditorLibraryTest, ExplanationsFollowTheHelpSwitchAndTellTheLatency)
{
    open();
    auto* binaural = control<juce::Button> (orvane::Control::binauralButton);
    EXPECT_TRUE (binaural->getTooltip().contains (utf8 ("Latence d\xc3\xa9" "clar\xc3\xa9" "e au DAW : 0.0 ms")));
    // Exactly the latency text: what the chosen slot holds is the library's explanation.
    EXPECT_EQ (binaural->getTooltip(), orvane::tooltips::textFor (orvane::Control::binauralButton, { 0, 44100.0 }));
    EXPECT_FALSE (control<juce::Button> (orvane::Control::clearButton)->getTooltip().isEmpty());
    EXPECT_FALSE (control<orvane::MotionCanvas> (orvane::Control::canvas)->getTooltip().isEmpty());

    control<juce::Button> (orvane::Control::helpButton)->triggerClick();
    settle();
    // Covers each direct child that can carry a tooltip, so a newly added control is checked
    // without changing this test.
    for (auto* child : editor->getChildren())
    {
        if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (child))
        {
            EXPECT_TRUE (client->getTooltip().isEmpty()) << child->getName();
        }
    }

    // The rate changes while the explanations are off, so switching them back on must build the
    // text from the current latency: 2.0 ms at 48000 Hz is 96 samples.
    processor.prepareToPlay (48000.0, 512);
    control<juce::Button> (orvane::Control::helpButton)->triggerClick();
    settle();
    EXPECT_TRUE (binaural->getTooltip().contains ("au DAW : 2.0 ms"));
}

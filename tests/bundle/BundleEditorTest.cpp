#include "BundleAudio.h"
#include "TemporaryHome.h"
#include "BundleWindowFixture.h"
#include "TestPointer.h"
#include "PathFile.h"
#include "SignalSource.h"

#include "PluginStateBytes.h"
#include "hrtf/FactoryHrtfSets.h"
#include "presets/FactoryMotions.h"
#include "state/PluginState.h"

#include <X11/keysym.h>

#include <functional>

#include <thread>

namespace
{
using namespace orvane::test::bundleaudio;

class BundleEditorTest : public BundleWindowTest
{
protected:
    // Opens the window, picks the first user preset from the preset box, closes the window;
    // done once the project holds the preset's path.
    void chooseFirstUserPreset (TestPointer& pointer, const juce::MemoryBlock& preset);
    // Renders 8 s of noise through the plug-in's path, 4 beats long and not looping.
    void expectHeardFromLeftToRight();
};

// Real pointer events through the X server, as a user's mouse makes them.
// The path a plug-in state holds, as text.
juce::String pathIn (const juce::MemoryBlock& state)
{
    const auto tree = orvane::PluginState::treeFromBytes (state.getData(), (int) state.getSize());
    return orvane::PluginState::split (tree).path.toXmlString();
}

// Left and right levels over a stretch of the output.
double sideBalanceDb (const juce::AudioBuffer<float>& out, int start, int count)
{
    return 20.0 * std::log10 (rms (out, 1, start, count) / rms (out, 0, start, count));
}
} // namespace

TEST_F (BundleEditorTest, OpensResizesAndReopensWhileAudioRuns)
{
    orvane::host::RenderSettings settings;
    orvane::host::RenderJob job (*plugin, settings);
    juce::String error;
    ASSERT_TRUE (job.prepare (2, error)) << error;

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };
    std::thread audio ([&]
    {
        const auto in = constant (2, settings.blockSize, 0.25f);
        juce::AudioBuffer<float> out (2, settings.blockSize);
        while (! stop)
        {
            job.processBlock (in, 0, settings.blockSize, out);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < settings.blockSize; ++i)
                    if (! std::isfinite (out.getSample (ch, i)))
                        finite = false;
            ++blocks;
            // Like a sound card's callback, leaving the machine time between blocks.
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    });

    for (int round = 0; round < 3; ++round)
    {
        openEditor();
        for (const auto& size : { std::pair (1421, 960), { 1658, 800 }, { 1184, 800 } })
        {
            editor->setSize (size.first, size.second);
            EXPECT_TRUE (waitUntil ([&] { return screen.sizeOf (pluginWindow()) == size; }))
                << "the plug-in's window follows to " << size.first << " x " << size.second;
        }
        closeEditor();
    }

    stop = true;
    audio.join();
    EXPECT_GT (blocks.load(), 10);
    EXPECT_TRUE (finite.load());
}

TEST_F (BundleEditorTest, AStrokeDrawnWithTheMouseIsHeardMovingFromLeftToRight)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    setRaw ("length", 4); // 4 bars: 8 s at 120 bpm
    setRaw ("loop", 0);
    openEditor();

    // The canvas lies at (58, 82), 986 x 543, in the 1184 x 800 window. Its floor's middle
    // row (y = 0) is 311 px down; x = -0.9 .. 0.9 spans 170 .. 816 px across it.
    const int canvasX = 58, canvasY = 82, row = 311;
    const auto before = plugin->getPluginState();
    pointer.moveTo (canvasX + 170, canvasY + row);
    runMessageLoop (50);
    pointer.button (true);
    runMessageLoop (30);
    for (int sx = 170; sx <= 816; sx += 12)
    {
        pointer.moveTo (canvasX + sx, canvasY + row);
        runMessageLoop (12);
    }
    pointer.button (false);
    EXPECT_TRUE (waitUntil ([&] { return pathIn (plugin->getPluginState()) != pathIn (before); }))
        << "the stroke becomes the path";
    closeEditor();

    // Noise through the drawn path: first left, last right.
    orvane::host::RenderSettings settings;
    juce::AudioBuffer<float> in;
    juce::String error;
    ASSERT_TRUE (orvane::host::generateSignal ("noise", 48000.0, 1, 8 * 48000, 0.5f, in, error));
    const auto out = render (in, settings);

    // Eight seconds cross the stroke once: the first and the last second sit near its ends.
    const double start = sideBalanceDb (out, 4800, 43200), end = sideBalanceDb (out, 7 * 48000, 43200);
    EXPECT_LT (start, -6.0) << "the stroke starts on the left";
    EXPECT_GT (end, 6.0) << "and ends on the right";
}

TEST_F (BundleEditorTest, AFactoryMotionChosenFromThePresetBoxIsHeardCircling)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    openEditor();

    // The preset box lies at (293, 24), 190 x 38; its menu opens below it with the first
    // factory motion, "ROTATION CCW", on top.
    const auto before = plugin->getPluginState();
    const auto menu = pointer.clickToOpen (293 + 60, 24 + 19);
    ASSERT_NE (menu, 0u) << "the preset menu opens";
    EXPECT_TRUE (pointer.clickUntilClosed (menu, 293 + 60, 24 + 38 + 12)) << "the menu takes the click";
    EXPECT_TRUE (waitUntil ([&] { return pathIn (plugin->getPluginState()) != pathIn (before); })) << "the motion is chosen";
    closeEditor();

    // One turn per 4 bars (8 s at 120 bpm): in front, right, behind, left.
    juce::AudioBuffer<float> in;
    juce::String error;
    ASSERT_TRUE (orvane::host::generateSignal ("noise", 48000.0, 1, 8 * 48000, 0.5f, in, error));
    const auto out = render (in);

    const double right = sideBalanceDb (out, (int) (1.6 * 48000), 38400);
    const double left = sideBalanceDb (out, (int) (5.6 * 48000), 38400);
    EXPECT_GT (right, 6.0) << "a quarter of the way round the source is on the right";
    EXPECT_LT (left, -6.0) << "three quarters of the way round it is on the left";
}

namespace
{
// A line from the far left to the far right, 4 beats long, in the plug-in's current state.
juce::MemoryBlock withLeftToRightLine (juce::MemoryBlock state)
{
    const auto text = juce::File::createTempFile (".txt");
    text.replaceWithText ("-1 0 0 0\n1 0 0 4\n");
    juce::String error;
    const auto line = orvane::host::readPathFile (text, error);
    text.deleteFile();
    EXPECT_NE (line, nullptr) << error;
    if (line != nullptr)
    {
        EXPECT_TRUE (orvane::host::replacePathInState (state, *line));
    }
    return state;
}
} // namespace

void BundleEditorTest::chooseFirstUserPreset (TestPointer& pointer, const juce::MemoryBlock& preset)
{
    // A busy machine may drop the first try while the menu opens: try again until the
    // project holds the preset's path.
    const auto hasPresetPath = [&] { return pathIn (plugin->getPluginState()) == pathIn (preset); };
    for (int attempt = 0; attempt < 3 && ! hasPresetPath(); ++attempt)
    {
        openEditor();
        EXPECT_NE (pointer.clickToOpen (293 + 60, 24 + 19), 0u) << "the preset menu opens";
        // Past the factory motions (the separator is skipped) to the first "USER  /  " item.
        for (int i = 0; i <= orvane::factoryMotionCount; ++i)
        {
            pointer.key (XK_Down);
            runMessageLoop (60);
        }
        pointer.key (XK_Return);
        waitUntil (hasPresetPath);
        closeEditor();
    }
    EXPECT_TRUE (hasPresetPath()) << "the preset's path is the project's";
}

void BundleEditorTest::expectHeardFromLeftToRight()
{
    setRaw ("length", 4);
    setRaw ("loop", 0);
    juce::AudioBuffer<float> in;
    juce::String error;
    ASSERT_TRUE (orvane::host::generateSignal ("noise", 48000.0, 1, 8 * 48000, 0.5f, in, error));
    const auto out = render (in);
    EXPECT_LT (sideBalanceDb (out, 4800, 43200), -6.0) << "the first beat is on the left";
    EXPECT_GT (sideBalanceDb (out, 7 * 48000, 43200), 6.0) << "and the end on the right";
}

// A preset in the user's folder, chosen from the preset box with the keyboard, brings its
// path back.
TEST_F (BundleEditorTest, AUserPresetChosenFromThePresetBoxBringsItsPathBack)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    const TemporaryHome home;
    ASSERT_TRUE (home.presetFolder().createDirectory());
    const auto preset = withLeftToRightLine (plugin->getPluginState());
    ASSERT_TRUE (home.presetFolder().getChildFile ("Line.orvanepreset").replaceWithData (preset.getData(), preset.getSize()));

    chooseFirstUserPreset (pointer, preset);
    expectHeardFromLeftToRight();
}

// SAVE, then "Save" in the dialog, keeps the project's path under the offered name,
// "Mon preset"; chosen again from the preset box later, it brings the path back.
TEST_F (BundleEditorTest, APresetSavedFromTheWindowLoadsBackItsPath)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    const TemporaryHome home;
    const auto emptyProject = plugin->getPluginState();
    const auto withLine = withLeftToRightLine (emptyProject);
    plugin->setPluginState (withLine);

    const auto saved = home.presetFolder().getChildFile ("Mon preset.orvanepreset");
    openEditor();
    const auto dialog = pointer.clickToOpen (525, 43); // SAVE
    ASSERT_NE (dialog, 0u) << "the save dialog opens";
    EXPECT_TRUE (pointer.clickUntilClosed (dialog, 1204, 825)) << "its \"Save\" keeps the offered name";
    EXPECT_TRUE (waitUntil ([&] { return saved.existsAsFile(); }));
    closeEditor();

    plugin->setPluginState (emptyProject);
    chooseFirstUserPreset (pointer, withLine);
    expectHeardFromLeftToRight();
}

// With no desktop dialog tool installed, JUCE's own file dialog opens, centred on the
// editor: its rows and buttons are where the window's layout puts them.
TEST_F (BundleEditorTest, MitKemarImportedThroughTheHrtfMenuBecomesTheCustomSet)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");
    if (! kemar.existsAsFile())
        GTEST_SKIP() << "libmysofa1's MIT KEMAR file is not installed";

    // The dialog opens in the working folder, which holds only the file to import.
    juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    ASSERT_TRUE (kemar.copyFileTo (folder.getFile().getChildFile ("kemar.sofa")));
    const auto previousDirectory = juce::File::getCurrentWorkingDirectory();
    folder.getFile().setAsCurrentWorkingDirectory();
    const auto stateSizeBefore = plugin->getPluginState().getSize();

    openEditor();
    ASSERT_NE (pointer.clickToOpen (824, 660), 0u) << "the split button's arrow opens the HRTF menu";
    // Down the factory sets to "IMPORT SOFA..." (the custom set's item is disabled: none
    // is installed yet); the HEAD TRACKING section follows it.
    for (int i = 0; i <= orvane::embeddedHrtfProfileCount; ++i)
    {
        pointer.key (XK_Down);
        runMessageLoop (60);
    }
    const auto dialog = pointer.waitForWindowOpenedBy ([&] { pointer.key (XK_Return); });
    ASSERT_NE (dialog, 0u) << "the file dialog replaces the menu";
    // Its one file, double-clicked.
    const bool taken = pointer.clickUntilClosed (dialog, 749, 444, 2);
    EXPECT_TRUE (taken) << "the dialog takes the file";
    // The import runs in the background: a second here, over two minutes in a checked
    // build on two busy cores.
    if (taken)
        waitUntil ([&] { return storedValue ("hrtfProfile") == (int) orvane::HrtfProfile::customSofa; }, 300000);
    closeEditor();
    previousDirectory.setAsCurrentWorkingDirectory();

    EXPECT_EQ (storedValue ("hrtfProfile"), (int) orvane::HrtfProfile::customSofa) << "the imported set is the selected one";
    EXPECT_GT (plugin->getPluginState().getSize(), stateSizeBefore + 500000) << "and the project keeps it";
}

#include "BundleWindowFixture.h"
#include "TestPointer.h"

namespace
{
using BundleEditorSettingsTest = BundleWindowTest;
} // namespace

// The host restores the project while the window is open (reopening a project, or its undo);
// the window's later size goes into the project the host saves next.
TEST_F (BundleEditorSettingsTest, ASizeChosenAfterARestoreIsSavedWithTheProject)
{
    openEditor();
    ASSERT_EQ (saved ("editorWidth"), "1184");

    plugin->setPluginState (plugin->getPluginState());

    editor->setSize (1300, 880);
    EXPECT_TRUE (waitUntil ([this] { return saved ("editorWidth") == "1300"; })) << "saved " << saved ("editorWidth");
    EXPECT_EQ (saved ("editorHeight"), "880");
}

// AIDE, clicked after a restore, switches the explanations off in the project the host saves.
TEST_F (BundleEditorSettingsTest, TheHelpSwitchClickedAfterARestoreIsSavedWithTheProject)
{
    openEditor();
    ASSERT_NE (saved ("tooltipsEnabled"), "0");

    plugin->setPluginState (plugin->getPluginState());

    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    // AIDE lies at (955, 24), 66 x 38, in the 1184 x 800 window. A checked build on a busy
    // machine now and then loses the first click on a window just opened: click until AIDE
    // has switched off (each click is given 5 s to show).
    const auto helpOff = [this] { return saved ("tooltipsEnabled") == "0"; };
    for (int attempt = 0; attempt < 5 && ! helpOff(); ++attempt)
    {
        pointer.click (955 + 33, 24 + 19);
        waitUntil (helpOff, 5000);
    }
    EXPECT_TRUE (helpOff()) << "saved " << saved ("tooltipsEnabled");
}

#include "BundleFixture.h"

#include "PluginStateBytes.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>

namespace
{
// The plug-in's window in a window of the host's, while the host saves and restores the project.
class BundleEditorSettingsTest : public BundleTest
{
protected:
    void TearDown() override
    {
        if (editor != nullptr)
        {
            // Let the host side's queued resize calls run before its window goes.
            runMessageLoop (200);
            editor->removeFromDesktop();
            runMessageLoop (50);
            editor.reset();
            runMessageLoop (50);
        }
        BundleTest::TearDown();
    }

    void openEditor()
    {
        editor.reset (plugin->instance().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->setTopLeftPosition (0, 0);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        runMessageLoop (300);
    }

    // A root attribute of the state the host would save now.
    juce::String saved (const char* attribute)
    {
        const auto xml = orvanehost::xmlFromPluginBytes (plugin->getPluginState());
        return xml != nullptr ? xml->getStringAttribute (attribute) : juce::String ("(no state)");
    }

    // Lets the window work until the condition holds or 5 s have passed.
    static bool waitUntil (const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 5000 && ! condition(); waited += 50)
            runMessageLoop (50);
        return condition();
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// A click of the first mouse button through the X server, where the screen shows the window.
bool clickOnScreen (int x, int y)
{
    auto* display = XOpenDisplay (nullptr);
    int event = 0, error = 0, major = 0, minor = 0;

    if (display == nullptr || ! XTestQueryExtension (display, &event, &error, &major, &minor))
    {
        if (display != nullptr)
            XCloseDisplay (display);
        return false;
    }

    XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
    XFlush (display);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (80);
    for (const bool down : { true, false })
    {
        XTestFakeButtonEvent (display, 1, down ? True : False, CurrentTime);
        XFlush (display);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    }
    XCloseDisplay (display);
    return true;
}
} // namespace

// The host restores the project while the window is open (reopening a project, or its undo);
// the window's later size goes into the project the host saves next.
TEST_F (BundleEditorSettingsTest, ASizeChosenAfterARestoreIsSavedWithTheProject)
{
    openEditor();
    ASSERT_EQ (saved ("editorWidth"), "1184");

    plugin->setPluginState (plugin->getPluginState());
    runMessageLoop (100);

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
    runMessageLoop (100);

    // AIDE lies at (955, 24), 66 x 38, in the 1184 x 800 window.
    if (! clickOnScreen (955 + 33, 24 + 19))
        GTEST_SKIP() << "the X server has no XTest extension";
    EXPECT_TRUE (waitUntil ([this] { return saved ("tooltipsEnabled") == "0"; })) << "saved " << saved ("tooltipsEnabled");
}

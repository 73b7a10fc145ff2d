#include "BundleWindowFixture.h"

#include <atomic>
#include <memory>

namespace
{
// The host's window holds an embedding window, which holds the plug-in's.
constexpr int pluginWindowDepth = 2;

// Runs the message loop until every call posted before this one has run: a fixed while
// gives a starved message thread no turn.
void runPostedCalls()
{
    const auto handled = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([handled] { *handled = true; });
    waitUntil ([handled] { return handled->load(); });
}
} // namespace

void BundleWindowTest::TearDown()
{
    closeEditor();
    BundleTest::TearDown();
}

void BundleWindowTest::openEditor()
{
    editor.reset (plugin->instance().createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    ASSERT_TRUE (waitUntil ([&] { return pluginWindow() != 0; }, windowDeadlineMs))
        << "the plug-in's window is shown";
}

void BundleWindowTest::closeEditor()
{
    if (editor == nullptr)
        return;
    // JUCE's host-side X embedding answers a resize with an asynchronous call that
    // outlives the window if it is still queued: let the X server's answers come, and
    // every pending call run first.
    runMessageLoop (200);
    runPostedCalls();
    // As a host does: the plug-in takes its view away before the host's window goes.
    const auto hostWindow = (Window) editor->getPeer()->getNativeHandle();
    editor.reset();
    EXPECT_TRUE (waitUntil ([&] { return ! screen.isViewable (hostWindow); }, windowDeadlineMs))
        << "the host's window leaves the screen";
}

Window BundleWindowTest::pluginWindow() const
{
    if (editor == nullptr || editor->getPeer() == nullptr)
        return 0;
    return screen.viewableWindowInside ((Window) editor->getPeer()->getNativeHandle(), pluginWindowDepth);
}

bool waitUntil (const std::function<bool()>& condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && ! condition(); waited += 20)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    return condition();
}

#include "EditorScreenshot.h"

#include "HostFailure.h"
#include "ScreenWatch.h"
#include "platform/ScreenPicture.h"
#include "platform/ScreenPointer.h"
#include "platform/ShownWindows.h"

namespace orvane::host
{
namespace
{
void settle (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

// Where the pointer happens to rest would otherwise decide whether an explanation shows:
// it waits on the window's corner, the rack's side, which explains nothing.
void parkPointer (juce::Point<int> at)
{
    juce::String ignored;
    if (auto pointer = platform::ScreenPointer::take (ignored))
        pointer->moveTo (at);
}

// A click waits for the window it opens (a menu); a rest waits for the window to change
// once its hover has painted (an explanation shows after the tooltip delay).
void performStep (platform::ScreenPointer& pointer, const PointerStep& step, juce::Rectangle<int> window)
{
    const auto before = platform::shownWindows();
    pointer.moveTo (window.getPosition() + step.at);

    if (! step.click)
    {
        waitForChange (window, steadyPicture (window));
        return;
    }

    settle (100);
    pointer.click();
    waitForNewWindow (before);
}

bool perform (const std::vector<PointerStep>& steps, juce::Rectangle<int> window, juce::String& error)
{
    if (steps.empty())
        return true;

    const auto pointer = platform::ScreenPointer::take (error);
    if (pointer == nullptr)
        return false;

    for (const auto& step : steps)
        performStep (*pointer, step, window);

    return true;
}
} // namespace

bool takeEditorScreenshot (HostedPlugin& plugin, std::optional<juce::Point<int>> size, const std::vector<PointerStep>& steps,
                           juce::Image& picture, juce::String& error)
{
    if (const auto unavailable = platform::screenUnavailable(); unavailable.isNotEmpty())
    {
        error = unavailable;
        return false;
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.instance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        error = "the plug-in has no editor";
        return false;
    }

    const auto windowSize = size.value_or (juce::Point<int> { editor->getWidth(), editor->getHeight() });
    for (const auto& step : steps)
        if (! juce::Rectangle<int> ({}, windowSize).contains (step.at))
            throw HostFailure { "point " + step.at.toString() + " lies outside the window ("
                                + juce::String (windowSize.x) + "x" + juce::String (windowSize.y) + ")", 2 };

    editor->setTopLeftPosition (0, 0);
    const auto bare = platform::grabScreen ({ editor->getScreenPosition(), editor->getScreenPosition() + windowSize });
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    editor->setSize (windowSize.x, windowSize.y);
    parkPointer (editor->getScreenPosition());

    // Shown once the screen no longer shows what was there before, painted once it stays so.
    const auto bounds = editor->getScreenBounds();
    waitForChange (bounds, bare);
    steadyPicture (bounds);
    const bool performed = perform (steps, bounds, error);
    const auto image = performed ? steadyPicture (bounds) : juce::Image();
    juce::PopupMenu::dismissAllActiveMenus();
    editor->removeFromDesktop();
    editor.reset();

    if (! performed)
        return false;

    if (! image.isValid())
    {
        error = "cannot read the editor's window from " + platform::screenName();
        return false;
    }

    picture = image;
    return true;
}
} // namespace orvane::host

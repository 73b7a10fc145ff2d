#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

namespace orvane::host::platform
{
// The system's own pointer, moved and clicked as a person's mouse does, so that what the
// plug-in's window does with it (a hover, a menu) is what a user sees.
class ScreenPointer
{
public:
    // The pointer, or none (and why) when the screen takes no such events.
    static std::unique_ptr<ScreenPointer> take (juce::String& error);
    ~ScreenPointer();

    // A point of the screen, in the coordinates JUCE places windows with.
    void moveTo (juce::Point<int> onScreen);

    // The primary button pressed and let go where the pointer rests.
    void click();

    struct Connection;

private:
    explicit ScreenPointer (std::unique_ptr<Connection>);

    std::unique_ptr<Connection> connection;
};
} // namespace orvane::host::platform

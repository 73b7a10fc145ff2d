#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace orvane
{
// On Windows JUCE holds a window's repaints until the display's next vertical blank, which
// a thread of its own waits for. Wine's wait for it fails at once, so there the repaints never
// reach the screen: windows and menus keep their first frame. While one of these lives in a
// process under Wine, a timer at the display's rate paints the windows' pending areas
// instead; on Windows and on Linux it does nothing.
class VerticalBlankStandIn
{
public:
    VerticalBlankStandIn();
    ~VerticalBlankStandIn();

private:
    class PendingRepaintPainter;
    // One painter for every window of the process, whichever window holds it.
    std::optional<juce::SharedResourcePointer<PendingRepaintPainter>> painter;
};
} // namespace orvane

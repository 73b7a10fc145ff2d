#include "VerticalBlankStandIn.h"

#include "platform/RunningUnderWine.h"

namespace orvane
{
namespace
{
constexpr int displayRateHz = 60;

// JUCE paints a see-through window whole each time it is asked for its pending areas. The
// see-through windows that let the mouse through are its drop shadows and focus outlines:
// they stay unpainted, as under Wine they always were (without a compositor Wine would show
// their shade black).
bool isDecoration (juce::ComponentPeer& peer)
{
    return ! peer.getComponent().isOpaque()
           && (peer.getStyleFlags() & juce::ComponentPeer::windowIgnoresMouseClicks) != 0;
}
} // namespace

// Does for every window what JUCE does on a vertical blank: the areas asked to be repainted
// are painted.
class VerticalBlankStandIn::PendingRepaintPainter : private juce::Timer
{
public:
    PendingRepaintPainter() { startTimerHz (displayRateHz); }
    ~PendingRepaintPainter() override { stopTimer(); }

private:
    void timerCallback() override
    {
        // A paint can open or close windows: the list is read again at each step.
        for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
            if (auto* peer = juce::ComponentPeer::getPeer (i); peer != nullptr && ! isDecoration (*peer))
                peer->performAnyPendingRepaintsNow();
    }
};

VerticalBlankStandIn::VerticalBlankStandIn()
{
    if (platform::runningUnderWine())
        painter.emplace();
}

VerticalBlankStandIn::~VerticalBlankStandIn() = default;
} // namespace orvane

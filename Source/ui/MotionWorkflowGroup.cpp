/*
 * Draws a translucent dark panel, then its thin edge, then the accent rule just above the bottom,
 * all measured from the current size.
 */
#include "MotionWorkflowGroup.h"

#include "Palette.h"

namespace orvane
{
MotionWorkflowGroup::MotionWorkflowGroup()
{
    setInterceptsMouseClicks (false, false);
}

void MotionWorkflowGroup::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // Half a pixel of inset keeps the 0.8 pixel outline within the bounds, where it is not
    // clipped.
    const juce::Rectangle<float> frame { 0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f) };

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 61));
    g.fillRoundedRectangle (frame, 4.0f);
    g.setColour (palette::panelEdge.withAlpha ((juce::uint8) 148));
    g.drawRoundedRectangle (frame, 4.0f, 0.8f);

    g.setColour (palette::accent.withAlpha ((juce::uint8) 117));
    g.fillRoundedRectangle ({ 0.5f, h - 2.0f, frame.getWidth(), 1.5f }, 0.75f);
}
} // namespace orvane

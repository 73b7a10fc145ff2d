#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The recessed frame behind the draw-mode box and the source button, with a violet rule
// along its bottom edge. It is pure decoration: clicks pass through to the controls.
class MotionWorkflowGroup : public juce::Component
{
public:
    MotionWorkflowGroup();

    void paint (juce::Graphics&) override;
};
} // namespace orvane

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The product name in the header: "ORV" and "ANE" either side of a violet diamond.
class OrvaneLogo : public juce::Component
{
public:
    void paint (juce::Graphics&) override;
};
} // namespace orvane

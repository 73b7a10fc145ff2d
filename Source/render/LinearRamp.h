#pragma once

#include <juce_core/juce_core.h>

namespace orvane
{
// A value that moves linearly to a new target over a fixed number of samples,
// restarting from wherever it is when the target changes again.
class LinearRamp
{
public:
    void jumpTo (float value) noexcept
    {
        current = target = value;
        stepsLeft = 0;
        step = 0.0f;
    }

    void setTarget (float value, int rampSamples) noexcept
    {
        if (juce::approximatelyEqual (value, target))
            return;

        if (rampSamples < 1)
        {
            jumpTo (value);
            return;
        }

        target = value;
        stepsLeft = rampSamples;
        step = (value - current) / (float) rampSamples;
    }

    // No ramp under way: next() returns the target and changes nothing.
    bool isSteady() const noexcept { return stepsLeft == 0; }
    float getTarget() const noexcept { return target; }

    float next() noexcept
    {
        if (stepsLeft == 0)
            return target;

        --stepsLeft;
        current = stepsLeft == 0 ? target : current + step;
        return current;
    }

private:
    float current = 0.0f, target = 0.0f;
    int stepsLeft = 0;
    float step = 0.0f;
};
} // namespace orvane

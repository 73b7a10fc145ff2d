#pragma once

#include "ProgressMode.h"

#include <juce_core/juce_core.h>

namespace orvane::host
{
// A progress bar on standard error, drawn when its mode says so.
class TerminalProgress
{
public:
    // label: what is being done, e.g. the output's file name; totalSeconds: the audio to render.
    TerminalProgress (juce::String label, double totalSeconds, ProgressMode mode);
    ~TerminalProgress();

    // fraction 0..1 of the work done; cheap to call often.
    void update (double fraction);

    // Clears the bar so that a line can be printed; the next update draws it again.
    void clear();

    // Clears the bar for good.
    void finish();

    static bool standardErrorIsTerminal();

private:
    void draw (double fraction, double elapsed);

    juce::String label;
    double totalSeconds;
    ProgressMode mode;
    bool toTerminal;
    bool enabled;
    bool drawn = false;
    double startTime;
    double lastDrawTime = 0.0;
};
} // namespace orvane::host

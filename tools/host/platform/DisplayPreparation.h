#pragma once

namespace orvane::host::platform
{
// Readies the connection to the display for JUCE's windows, before JUCE starts.
void prepareDisplay();
} // namespace orvane::host::platform

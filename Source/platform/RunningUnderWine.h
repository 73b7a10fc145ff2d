#pragma once

namespace orvane::platform
{
// Whether the program runs on Wine rather than on Windows itself: Wine leaves out parts of
// Windows that JUCE relies on (a display's vertical blank to wait for). Never on Linux.
bool runningUnderWine();
} // namespace orvane::platform

#include "../DisplayPreparation.h"

namespace orvane::host::platform
{
// Windows' desktop needs nothing before JUCE opens its windows.
void prepareDisplay() {}
} // namespace orvane::host::platform

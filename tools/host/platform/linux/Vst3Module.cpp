#include "../Vst3Module.h"

namespace orvane::host::platform
{
// On Linux JUCE finds the module inside the bundle itself.
juce::File vst3ModuleToLoad (const juce::File& bundleOrModule)
{
    return bundleOrModule;
}
} // namespace orvane::host::platform

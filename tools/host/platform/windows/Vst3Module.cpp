#include "../Vst3Module.h"

namespace orvane::host::platform
{
// JUCE loads a Windows VST3 by its module only: Contents/x86_64-win/ holds it under the
// bundle's own name.
juce::File vst3ModuleToLoad (const juce::File& bundleOrModule)
{
    if (! bundleOrModule.isDirectory())
        return bundleOrModule;

    return bundleOrModule.getChildFile ("Contents").getChildFile ("x86_64-win").getChildFile (bundleOrModule.getFileName());
}
} // namespace orvane::host::platform

#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host::platform
{
// The file JUCE's VST3 hosting loads for a VST3 bundle (a folder ending in .vst3); on
// Windows, where the module inside the bundle is loadable too, that one as it is.
juce::File vst3ModuleToLoad (const juce::File& bundleOrModule);
} // namespace orvane::host::platform

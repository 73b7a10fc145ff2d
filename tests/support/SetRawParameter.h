#pragma once

#include "shell/PluginProcessor.h"

namespace orvane::test
{
// Sets a parameter to a value in its own units, as a host's automation does.
inline void setRaw (OrvaneAudioProcessor& processor, const char* id, float raw)
{
    auto* parameter = processor.getParameterState().getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (raw));
}
} // namespace orvane::test

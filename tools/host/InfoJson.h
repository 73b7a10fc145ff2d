#pragma once

#include "HostedPlugin.h"

namespace orvane::host
{
// What `info` prints, as one JSON object for scripts: identity, buses, accepted
// layouts, programs, latency and every parameter with its id, range and values.
juce::String pluginInfoAsJson (HostedPlugin& plugin);
} // namespace orvane::host

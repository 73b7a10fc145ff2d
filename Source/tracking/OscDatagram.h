#pragma once

#include <juce_osc/juce_osc.h>

#include <vector>

namespace orvane
{
// The OSC messages of one UDP datagram: a message, or a bundle of messages and bundles
// (at most maxBundleDepth deep), in their order. A datagram with anything not well formed
// gives none at all: a string unterminated or not padded with zeros, a size that does not
// match, a type other than i, f, s or b, or an address or string that is not printable
// ASCII. JUCE's own reader is not used: its strings read bytes that are not UTF-8 past
// their end, which corrupts the heap.
inline constexpr int maxBundleDepth = 8;

std::vector<juce::OSCMessage> readOscDatagram (const void* data, size_t size);
} // namespace orvane

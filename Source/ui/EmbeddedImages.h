#pragma once

#include <juce_graphics/juce_graphics.h>

// The images compiled into the plug-in, decoded once and kept by juce::ImageCache.
// An image that cannot be decoded comes back invalid; every drawing has a fallback for that.
namespace orvane::embeddedImages
{
juce::Image faceplate();
juce::Image woodLeft();
juce::Image woodRight();
juce::Image screw();
juce::Image listenerHead();
} // namespace orvane::embeddedImages

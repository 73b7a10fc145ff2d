/*
 * Hands out the images compiled into the plug-in. Each call asks juce::ImageCache, which
 * recognises an image by the address of its data, so callers share one decoded image while the
 * cache holds it and must not draw into it.
 */
#include "EmbeddedImages.h"

#include "BinaryData.h"

namespace orvane::embeddedImages
{
juce::Image faceplate() { return juce::ImageCache::getFromMemory (BinaryData::rackfaceplate_jpg, BinaryData::rackfaceplate_jpgSize); }
juce::Image woodLeft() { return juce::ImageCache::getFromMemory (BinaryData::rackwoodleftv3_jpg, BinaryData::rackwoodleftv3_jpgSize); }
juce::Image woodRight() { return juce::ImageCache::getFromMemory (BinaryData::rackwoodrightv3_jpg, BinaryData::rackwoodrightv3_jpgSize); }
juce::Image screw() { return juce::ImageCache::getFromMemory (BinaryData::rackscrewv2_png, BinaryData::rackscrewv2_pngSize); }
juce::Image listenerHead() { return juce::ImageCache::getFromMemory (BinaryData::listenerhead_png, BinaryData::listenerhead_pngSize); }
} // namespace orvane::embeddedImages

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A hosted VST3's state, as JUCE's hosting reports it, is a wrapper around the
// plug-in's own component bytes (with JUCE's private-data suffix). Files keep the
// plug-in's own bytes, the same as its preset files.
namespace orvane::host
{
// The plug-in's own bytes from a hosting wrapper; empty if the wrapper is unreadable.
juce::MemoryBlock pluginBytesFromHostState (const juce::MemoryBlock& hostState);

// A hosting wrapper that hands the plug-in's own bytes to its component.
juce::MemoryBlock hostStateFromPluginBytes (const juce::MemoryBlock& pluginBytes);

// The XML held in a JUCE "VC2!" state envelope, or null.
std::unique_ptr<juce::XmlElement> xmlFromPluginBytes (const juce::MemoryBlock& pluginBytes);
} // namespace orvane::host

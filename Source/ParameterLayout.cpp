/*
 * Defines the plug-in's parameters and caches pointers to their live values. createParameterLayout
 * builds the list through small helpers that give every id the same version hint, and the
 * processor hands the result to its value tree state. RawParameterValues then looks ids up in that
 * state, so the state must be complete first. Choice parameters travel as indices, so the order of
 * their strings is part of the contract with the code that reads them.
 */
#include "ParameterLayout.h"

namespace
{
using namespace orvane;

juce::ParameterID pid (const char* id) { return { id, ParamIds::versionHint }; }

std::unique_ptr<juce::RangedAudioParameter> choice (const char* id, const char* name,
                                                     juce::StringArray choices, int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (pid (id), name, std::move (choices), defaultIndex);
}

std::unique_ptr<juce::RangedAudioParameter> toggle (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (pid (id), name, defaultValue);
}

// The range has no skew, so normalised and real values relate linearly: for -1 to 1, a position of
// 0.5 is 0.75 normalised.
std::unique_ptr<juce::RangedAudioParameter> linear (const char* id, const char* name,
                                                     float min, float max, float step, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (pid (id), name,
                                                        juce::NormalisableRange<float> (min, max, step),
                                                        defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    layout.add (choice (ParamIds::drawMode, "Draw Mode", { "Path Draw", "Live Draw" }, 0));
    // Each index selects the entry of lengthChoiceBeats at the same place: the default 4, "4
    // Bars", gives 16 beats. "Full Take" has to stay at fullTakeLengthIndex, 10.
    layout.add (choice (ParamIds::length, "Length",
                        { "1 Beat", "2 Beats", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars",
                          "32 Bars", "64 Bars", "128 Bars", "Full Take" }, 4));
    layout.add (toggle (ParamIds::smoothOn, "Smooth", false));
    layout.add (linear (ParamIds::smoothAmount, "Smooth Amount", 0.0f, 100.0f, 0.1f, 45.0f));
    layout.add (toggle (ParamIds::loop, "Loop", true));
    layout.add (toggle (ParamIds::pathOn, "Play Path", true));
    layout.add (toggle (ParamIds::writeXYZ, "Write", false));
    layout.add (choice (ParamIds::triggerMode, "Trigger", { "Now", "Next Beat", "Next Bar" }, 0));
    // setPositionFromUi normalises with (p + 1) * 0.5, so the three axes must keep the range -1 to
    // 1.
    layout.add (linear (ParamIds::x, "X Left Right", -1.0f, 1.0f, 0.01f, 0.0f));
    layout.add (linear (ParamIds::y, "Y Front Back", -1.0f, 1.0f, 0.01f, 0.0f));
    layout.add (linear (ParamIds::z, "Z Height", -1.0f, 1.0f, 0.01f, 0.0f));
    layout.add (linear (ParamIds::dryWet, "Dry Wet", 0.0f, 100.0f, 0.1f, 100.0f));
    layout.add (toggle (ParamIds::binauralHQ, "Binaural HQ", false));
    // "Custom SOFA" must stay at customHrtfProfileIndex, 6.
    layout.add (choice (ParamIds::hrtfProfile, "HRTF Profile",
                        { "SADIE II - KU100", "SADIE II - KEMAR", "FABIAN", "HUTUBS - Small",
                          "HUTUBS - Medium", "HUTUBS - Large", "Custom SOFA" }, 0));
    return layout;
}

namespace orvane
{
// getRawParameterValue returns null for an unknown id, and the audio code reads these pointers
// unchecked, so each id used here must be in the layout.
RawParameterValues::RawParameterValues (juce::AudioProcessorValueTreeState& state)
    : drawMode (state.getRawParameterValue (ParamIds::drawMode)),
      length (state.getRawParameterValue (ParamIds::length)),
      smoothOn (state.getRawParameterValue (ParamIds::smoothOn)),
      smoothAmount (state.getRawParameterValue (ParamIds::smoothAmount)),
      loop (state.getRawParameterValue (ParamIds::loop)),
      pathOn (state.getRawParameterValue (ParamIds::pathOn)),
      triggerMode (state.getRawParameterValue (ParamIds::triggerMode)),
      x (state.getRawParameterValue (ParamIds::x)),
      y (state.getRawParameterValue (ParamIds::y)),
      z (state.getRawParameterValue (ParamIds::z)),
      dryWet (state.getRawParameterValue (ParamIds::dryWet)),
      binauralHQ (state.getRawParameterValue (ParamIds::binauralHQ))
{
}
} // namespace orvane

/*
 * Turns a control's row in windowControls into the text shown on hover, filling its markers afresh
 * at each call from the latency passed in and the factory set table.
 */
#include "TooltipTexts.h"

#include "hrtf/FactoryHrtfSets.h"

namespace orvane::tooltips
{
namespace
{
// The literals hold accents, which juce::String's plain const char* constructor does not take.
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}
} // namespace

juce::String latencyMilliseconds (BinauralLatency latency)
{
    // 96 samples at 48000 Hz give 2.0; the floor of 1 keeps a zero rate from dividing by zero.
    const auto milliseconds = (float) latency.samples * 1000.0f / (float) juce::jmax (latency.sampleRate, 1.0);
    return juce::String (milliseconds, 1);
}

juce::String textFor (Control control, BinauralLatency latency)
{
    const auto* explanation = rowOf (control).explanation;

    if (explanation == nullptr)
        return {};

    auto text = utf8 (explanation);

    if (text.contains (latencyMarker))
        text = text.replace (latencyMarker, latencyMilliseconds (latency));
    if (text.contains (factorySetsMarker))
        text = text.replace (factorySetsMarker, factoryHrtfContentSentence());

    return text;
}

juce::String factoryHrtfContentSentence()
{
    juce::StringArray parts;

    for (const auto& set : factoryHrtfSets)
        parts.add (utf8 (set.buttonName) + " contient " + utf8 (set.holds));

    return utf8 ("Contenu réel des profils d'usine : ") + parts.joinIntoString (" ; ") + ".";
}
} // namespace orvane::tooltips

#include "ShellTexts.h"

namespace shellTexts
{
juce::String hintLine()
{
    return juce::String::fromUTF8 ("D : DRAW LOCK    •    PATH : DURÉE    •    LIVE : GESTE CHRONOMÉTRÉ    •    DAW : AUTOMATION");
}

juce::String sourceCaption (bool playsOwnPath)
{
    return playsOwnPath ? "SOURCE: PATH" : "SOURCE: DAW";
}

juce::String presetPrompt()
{
    return "PRESETS";
}
} // namespace shellTexts

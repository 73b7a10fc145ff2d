/*
 * Supplies the window's captions and notices as fresh juce::String values and holds no state, so
 * which text is shown, and when, is the caller's choice.
 */
#include "ShellTexts.h"

namespace orvane::shellTexts
{
juce::String hintLine()
{
    // fromUTF8 is needed because the bullets and accents lie outside the ASCII that juce::String's
    // plain constructor accepts.
    return juce::String::fromUTF8 ("D : DRAW LOCK    •    PATH : DURÉE    •    LIVE : GESTE CHRONOMÉTRÉ    •    DAW : AUTOMATION");
}

juce::String unreadStateNotice()
{
    return juce::String::fromUTF8 ("L'état enregistré est illisible : réglages par défaut. Il reste tel quel dans le projet "
                                   "jusqu'à votre première modification.");
}

juce::String unreadCustomHrtfNotice()
{
    return juce::String::fromUTF8 ("Le profil HRTF personnalisé enregistré est illisible : il n'est pas utilisé et reste "
                                   "tel quel dans le projet jusqu'au prochain import.");
}

juce::String sourceCaption (bool playsOwnPath)
{
    return playsOwnPath ? "SOURCE: PATH" : "SOURCE: DAW";
}

juce::String presetPrompt()
{
    return "PRESETS";
}
} // namespace orvane::shellTexts

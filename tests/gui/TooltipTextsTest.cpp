#include "ui/ShellTexts.h"
#include "ui/TooltipTexts.h"

#include <gtest/gtest.h>

#include <set>

using tooltips::BinauralLatency;
using tooltips::Control;

TEST (TooltipTextsTest, EveryControlExplainsItselfOnceInTableOrder)
{
    std::set<Control> seen;

    for (size_t i = 0; i < tooltips::allControls.size(); ++i)
    {
        const auto control = tooltips::allControls[i];
        EXPECT_EQ ((size_t) control, i) << "listed in the order they are set";
        EXPECT_TRUE (seen.insert (control).second);

        const auto text = tooltips::textFor (control);
        EXPECT_TRUE (text.isNotEmpty()) << i;
        EXPECT_EQ (text, text.trim()) << i;
        EXPECT_TRUE (text.endsWithChar ('.')) << i;
    }
}

// Accents survive: the texts are UTF-8 and read as such, never as Latin-1 pairs.
TEST (TooltipTextsTest, AccentsAreDecodedAsUtf8)
{
    EXPECT_EQ (tooltips::textFor (Control::heightSlider)[0], (juce::juce_wchar) 0xc9) << "É";
    EXPECT_TRUE (tooltips::textFor (Control::canvas).contains (juce::String::fromUTF8 ("Échap termine")));
    EXPECT_TRUE (tooltips::textFor (Control::sourceButton).endsWith (juce::String::fromUTF8 ("+1 = ARRIÈRE.")));

    for (auto control : tooltips::allControls)
    {
        const auto text = tooltips::textFor (control);
        EXPECT_FALSE (text.containsChar (0xfffd)) << (int) control;
        EXPECT_FALSE (text.containsChar (0xc3)) << "Latin-1 reading of UTF-8, control " << (int) control;
    }
}

TEST (TooltipTextsTest, LabelsShareOrShortenTheirSlidersText)
{
    EXPECT_EQ (tooltips::textFor (Control::smoothAmountLabel), tooltips::textFor (Control::smoothAmountSlider));
    EXPECT_NE (tooltips::textFor (Control::heightLabel), tooltips::textFor (Control::heightSlider));
    EXPECT_LT (tooltips::textFor (Control::heightLabel).length(), tooltips::textFor (Control::heightSlider).length());
    EXPECT_NE (tooltips::textFor (Control::dryWetLabel), tooltips::textFor (Control::dryWetSlider));
}

namespace
{
struct LatencyCase
{
    int samples;
    double sampleRate;
    const char* shown;
};

const LatencyCase latencies[] {
    { 96, 48000.0, "2.0" },   // exactly 2 ms
    { 88, 44100.0, "2.0" },   // 1.995 ms rounds up
    { 0, 44100.0, "0.0" },    // before the host prepares the plug-in
    { 441, 44100.0, "10.0" },
    { 131, 96000.0, "1.4" },  // 1.3646 ms
    { 3, 0.0, "3000.0" },     // a rate of 0 counts as 1 Hz
};
} // namespace

TEST (TooltipTextsTest, BinauralToggleStatesTheLatencyInMilliseconds)
{
    for (const auto& c : latencies)
    {
        const BinauralLatency latency { c.samples, c.sampleRate };
        EXPECT_EQ (tooltips::latencyMilliseconds (latency), c.shown) << c.samples << " @ " << c.sampleRate;

        const auto text = tooltips::textFor (Control::binauralButton, latency);
        EXPECT_TRUE (text.startsWith ("Moteur casque utilisant des "));
        EXPECT_TRUE (text.contains (juce::String::fromUTF8 ("Latence déclarée au DAW : ") + c.shown + " ms. "));
        EXPECT_TRUE (text.endsWith ("pour le monitoring enceintes sans latence."));
    }

    EXPECT_NE (tooltips::textFor (Control::binauralButton, { 96, 48000.0 }), tooltips::textFor (Control::binauralButton, { 0, 48000.0 }));
    EXPECT_EQ (tooltips::textFor (Control::loopButton, { 96, 48000.0 }), tooltips::textFor (Control::loopButton, { 0, 48000.0 }));
}

// Two slots carry SADIE II names without holding SADIE II; the library's explanation says
// what every factory slot really holds.
TEST (TooltipTextsTest, LibraryNamesWhatEachFactorySlotHolds)
{
    const auto sentence = tooltips::factoryHrtfContentSentence();
    const char* facts[][2] {
        { "SADIE II - KU100 contient", "Neumann KU100 mesurée par la TH Köln (Bernschütz 2013), et non SADIE II" },
        { "SADIE II - KEMAR contient", "KEMAR du MIT Media Lab, pavillon normal (Gardner et Martin 1994), et non SADIE II" },
        { "FABIAN contient", "(Brinkmann et al. 2017), plans horizontal et médian uniquement" },
        { "HUTUBS - SMALL contient", "sujet pp91 de HUTUBS (TU Berlin, Brinkmann et al. 2019), comprimé dans le temps d'un facteur 0,92" },
        { "HUTUBS - MEDIUM contient", "sujet pp91 de HUTUBS tel que mesuré" },
        { "HUTUBS - LARGE contient", "sujet pp91 de HUTUBS, étiré dans le temps d'un facteur 1,08" },
    };

    int previous = -1;
    for (const auto& fact : facts)
    {
        const auto at = sentence.indexOf (juce::String::fromUTF8 (fact[0]));
        EXPECT_GT (at, previous) << fact[0] << " in slot order";
        EXPECT_TRUE (sentence.substring (at).contains (juce::String::fromUTF8 (fact[1]))) << fact[1];
        previous = at;
    }

    EXPECT_TRUE (sentence.startsWith (juce::String::fromUTF8 ("Contenu réel des profils d'usine : ")));
    EXPECT_TRUE (sentence.endsWith ("1,08."));

    const auto menu = tooltips::textFor (Control::binauralMenuButton);
    EXPECT_TRUE (menu.startsWith (juce::String::fromUTF8 ("Ouvre la bibliothèque HRTF : ")));
    EXPECT_TRUE (menu.endsWith (" " + sentence));
}

TEST (ShellTextsTest, HintLineAndCaptions)
{
    // Four parts between bullets, each bullet with exactly four blanks on either side.
    const auto parts = juce::StringArray::fromTokens (shellTexts::hintLine(), juce::String::fromUTF8 ("•"), {});
    const char* expected[] { "D : DRAW LOCK", "PATH : DURÉE", "LIVE : GESTE CHRONOMÉTRÉ", "DAW : AUTOMATION" };
    ASSERT_EQ (parts.size(), 4);

    for (int i = 0; i < 4; ++i)
    {
        const auto before = i == 0 ? juce::String() : juce::String ("    ");
        const auto after = i == 3 ? juce::String() : juce::String ("    ");
        EXPECT_EQ (parts[i], before + juce::String::fromUTF8 (expected[i]) + after) << i;
    }

    EXPECT_EQ (shellTexts::sourceCaption (true), "SOURCE: PATH");
    EXPECT_EQ (shellTexts::sourceCaption (false), "SOURCE: DAW");
    EXPECT_EQ (shellTexts::presetPrompt(), "PRESETS");
}

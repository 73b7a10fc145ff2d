/*
 * Holds the window's explanations as literals and compares them with what the text functions and
 * an opened editor give. The latency test calls those functions directly with sample counts and
 * rates, while the window test prepares the processor, opens the editor and reads the controls'
 * tooltips. explanations() builds the expected table for one latency, and expectTheTexts() walks
 * the window's controls against it, once after opening and once after AIDE has gone off and on.
 * The order counts: the second latency is set while AIDE is off. The last test needs no window and
 * checks the hint line and captions.
 */
#include "EditorFixture.h"

#include "support/Utf8.h"
#include "ui/ShellTexts.h"
#include "ui/TooltipTexts.h"

#include <algorithm>
#include <vector>

namespace
{
using orvane::Control;
using orvane::test::utf8;
using orvane::tooltips::BinauralLatency;

// The binaural toggle's explanation with the latency in milliseconds, as the window shows it.
juce::String binauralText (const char* latency)
{
    // The accented literals go through utf8 because juce::String takes a plain char pointer as
    // ASCII; the latency is only digits and a point, so it can be appended as it is.
    return utf8 ("Moteur casque utilisant des réponses HRTF mesurées : différences interaurales, indices "
                 "arrière et élévation. Latence déclarée au DAW : ")
         + latency + utf8 (" ms. Désactivez-le pour le monitoring enceintes sans latence.");
}

struct Explanation
{
    Control control;
    juce::String text;
};

// Every explanation of the window, whole, as a user reads it.
std::vector<Explanation> explanations (const char* latency)
{
    // One string serves both the slider and its label, so the two rows cannot drift apart; the
    // window test also compares the two controls with each other.
    const auto smoothAmountText =
        utf8 ("Rayon des angles arrondis, de 0 à 100 %. Ce réglage ne moyenne plus tout le tracé.");

    // Rows are looked up by control, so their order is free, but each control may have one row
    // only: the lookup stops at the first match. A control left out of the table is expected to
    // show no text.
    return {
        { Control::drawModeBox, utf8 (
          "PATH DRAW : dessinez une forme, puis le plugin la parcourt sur la durée choisie. LIVE DRAW : "
          "dessinez pendant la lecture ; la forme et le rythme exact du geste sont enregistrés. Le DAW "
          "peut aussi enregistrer automatiquement les coordonnées si l'automation de la piste est "
          "armée.") },
        { Control::lengthBox, utf8 (
          "Durée du trajet en PATH DRAW. En LIVE DRAW, définit la période de répétition à partir de "
          "l'instant exact où le geste a commencé. FULL TAKE utilise toute la durée réellement "
          "enregistrée et ne tronque jamais le geste.") },
        { Control::triggerBox, utf8 (
          "Moment de départ d'un trajet PATH DRAW : immédiatement, au prochain temps ou au début de la "
          "prochaine mesure. LIVE DRAW conserve toujours le départ réel du geste.") },
        { Control::sourceButton, utf8 (
          "SOURCE: PATH lit le trajet interne de Orvane. SOURCE: DAW lit les automations X, Y et Z "
          "enregistrées dans le DAW. En SOURCE: PATH, ces trois automations n'influencent pas le moteur "
          "pendant la lecture. Pour Y : -1 = AVANT et +1 = ARRIÈRE.") },
        { Control::loopButton, utf8 (
          "Répète le mouvement selon la durée choisie. Désactivé, le son reste à la fin du trajet.") },
        { Control::smoothButton, utf8 (
          "Arrondit localement les changements de direction. Les lignes droites, le départ, l'arrivée "
          "et l'étendue générale du dessin restent inchangés.") },
        { Control::smoothAmountSlider, smoothAmountText },
        { Control::smoothAmountLabel, smoothAmountText },
        { Control::heightSlider, utf8 (
          "Élévation : -1 en bas, 0 au niveau des oreilles, +1 en haut. Le mode stéréo utilise une "
          "coloration volontairement audible ; BINAURAL HQ ajoute les indices casque.") },
        { Control::heightLabel, utf8 ("Position verticale du son : -1 en bas, 0 au centre, +1 en haut.") },
        { Control::binauralButton, binauralText (latency) },
        { Control::binauralMenuButton, utf8 (
          "Ouvre la bibliothèque HRTF : SADIE II KU100/KEMAR, FABIAN, HUTUBS Small/Medium/Large et "
          "import AES69/SOFA. Le profil peut être présélectionné lorsque BINAURAL HQ est désactivé. ")
          + orvane::tooltips::factoryHrtfContentSentence() },
        { Control::dryWetSlider, utf8 (
          "Mélange final : 0 % conserve le signal original, 100 % utilise uniquement la spatialisation. "
          "En BINAURAL HQ, le signal dry est retardé pour rester aligné.") },
        { Control::dryWetLabel, utf8 ("Mélange final entre le signal original et le signal spatialisé.") },
        { Control::displayScaleBox, utf8 (
          "Taille d'affichage prédéfinie. La fenêtre reste également redimensionnable librement.") },
        { Control::presetBox, utf8 (
          "Charge un mouvement d'usine ou un preset personnel. Le trajet chargé reste modifiable.") },
        { Control::savePresetButton, utf8 (
          "Enregistre le tracé et les réglages actuels dans un preset personnel réutilisable.") },
        { Control::undoButton, utf8 ("Restaure le trajet précédent.") },
        { Control::clearButton, utf8 ("Efface le trajet actuel.") },
        { Control::replayButton, utf8 (
          "Auditionne immédiatement le Live Take depuis son début. Son ancrage original dans le morceau "
          "reste conservé pour la lecture normale.") },
        { Control::canvas, utf8 (
          "Cliquez-glissez pour dessiner, ou appuyez sur D pour verrouiller le dessin : déplacez alors "
          "la souris sans maintenir le clic, puis appuyez à nouveau sur D pour terminer. Échap termine "
          "également le tracé. La molette règle la hauteur.") },
        { Control::helpButton, utf8 ("Affiche ou masque toutes les explications au survol.") },
    };
}
} // namespace

namespace
{
struct LatencyCase
{
    int samples;
    double sampleRate;
    // Compared as text, so the decimal counts: 441 samples at 44100 Hz must give "10.0", not "10".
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

// The binaural toggle states the latency in milliseconds with one decimal.
TEST (TooltipTextsTest, TheBinauralToggleStatesTheLatency)
{
    for (const auto& c : latencies)
    {
        SCOPED_TRACE (juce::String (c.samples) + " @ " + juce::String (c.sampleRate));
        const BinauralLatency latency { c.samples, c.sampleRate };
        EXPECT_EQ (orvane::tooltips::latencyMilliseconds (latency), c.shown);
        // The same figure must reappear inside the full sentence, so the tooltip and
        // latencyMilliseconds have to round alike.
        EXPECT_EQ (orvane::tooltips::textFor (Control::binauralButton, latency), binauralText (c.shown));
    }
}

namespace
{
// A window on a processor the host has prepared at 48 kHz (96 samples of latency), or not yet.
struct HostCase
{
    // A rate of 0 leaves the processor unprepared when the window opens.
    double sampleRate;
    // Holds for the first reading only; after the later preparation both cases expect "2.0".
    const char* shownLatency;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of HostCase.
void PrintTo (const HostCase& c, std::ostream* os) { *os << c.sampleRate << " Hz"; }

class WindowTooltipTest : public EditorTest, public ::testing::WithParamInterface<HostCase>
{
protected:
    // Clicks AIDE and waits for the switch to turn.
    void clickAide()
    {
        auto* aide = control<juce::Button> (Control::helpButton);
        ASSERT_NE (aide, nullptr);
        // Read before the click, so the helper works in both directions: the first call turns the
        // switch off, the second turns it on.
        const bool before = aide->getToggleState();
        // triggerClick only posts the click; the state changes once the message loop runs, which
        // waitUntil does. Reading tooltips without that wait could still see the old texts.
        aide->triggerClick();
        ASSERT_TRUE (waitUntil ([&] { return aide->getToggleState() != before; }));
    }

    // The text a control shows on hover; a control that cannot hold one shows none.
    juce::String tooltipOf (Control c)
    {
        // A missing control gets a text that no row contains, so it fails even where an empty
        // tooltip is expected, instead of passing as a control without one.
        if (control (c) == nullptr)
            return "(no such control)";
        auto* client = control<juce::SettableTooltipClient> (c);
        return client == nullptr ? juce::String() : client->getTooltip();
    }

    // Every control of the window holds the text a user should read, or none.
    void expectTheTexts (const char* latency)
    {
        const auto expected = explanations (latency);

        for (const auto& row : orvane::windowControls)
        {
            // Walking the window's controls rather than the table also catches a tooltip on a
            // control that has no row: the search then ends at end() and the expected text is
            // empty.
            const auto text = std::find_if (expected.begin(), expected.end(), [&] (auto& e) { return e.control == row.control; });
            EXPECT_EQ (tooltipOf (row.control), text == expected.end() ? juce::String() : text->text) << row.componentId;
        }
    }
};
} // namespace

// The texts the window's controls really hold follow the AIDE switch, whole; switched on
// again, the binaural toggle states the latency of that moment.
TEST_P (WindowTooltipTest, ControlsHoldTheirExactTextsWhileAideIsOn)
{
    const auto host = GetParam();
    // Preparation comes before opening, so the first texts already state 96 / 48000 s = 2.0 ms;
    // the unprepared case opens with 0 samples and "0.0".
    if (host.sampleRate > 0.0)
        processor.prepareToPlay (host.sampleRate, 512);

    open();
    expectTheTexts (host.shownLatency);

    EXPECT_EQ (tooltipOf (Control::smoothAmountLabel), tooltipOf (Control::smoothAmountSlider));
    EXPECT_NE (tooltipOf (Control::heightLabel), tooltipOf (Control::heightSlider));

    clickAide();

    for (auto* child : editor->getChildren())
    {
        // Children that cannot hold a tooltip fail the cast and are skipped.
        if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (child))
        {
            EXPECT_TRUE (client->getTooltip().isEmpty()) << child->getName();
        }
    }

    // The host prepares at 48 kHz, the renderer's latency becomes 96 samples.
    processor.prepareToPlay (48000.0, 512);
    // Ties the literal "2.0" below to its cause. In the unprepared case the figure moves from
    // "0.0" to "2.0" while AIDE is off, so putting back the texts held before the switch would
    // fail.
    ASSERT_EQ (processor.getBinauralLatency(), 96);
    clickAide();
    expectTheTexts ("2.0");
}

INSTANTIATE_TEST_SUITE_P (PreparedOrNot, WindowTooltipTest,
                          ::testing::Values (HostCase { 48000.0, "2.0" }, HostCase { 0.0, "0.0" }),
                          [] (const auto& testCase) {
                              // GoogleTest accepts only letters, digits and underscores in these
                              // suffixes, and they must differ, so the rate is turned into a word.
                              return std::string (testCase.param.sampleRate > 0.0 ? "prepared48k" : "unprepared");
                          });

TEST (ShellTextsTest, HintLineAndCaptions)
{
    // Four parts between bullets, each bullet with exactly four blanks on either side.
    const auto parts = juce::StringArray::fromTokens (orvane::shellTexts::hintLine(), juce::String::fromUTF8 ("•"), {});
    const char* expected[] { "D : DRAW LOCK", "PATH : DURÉE", "LIVE : GESTE CHRONOMÉTRÉ", "DAW : AUTOMATION" };
    // Three bullets make four parts; another count stops the test before the parts are compared
    // one by one.
    ASSERT_EQ (parts.size(), 4);

    for (int i = 0; i < 4; ++i)
    {
        // Splitting keeps the blanks, so the outer ends must have none and the inner parts four on
        // both sides: part 1 is "PATH : DURÉE" with four blanks before and four after, part 0 has
        // them only after.
        const auto before = i == 0 ? juce::String() : juce::String ("    ");
        const auto after = i == 3 ? juce::String() : juce::String ("    ");
        EXPECT_EQ (parts[i], before + juce::String::fromUTF8 (expected[i]) + after) << i;
    }

    EXPECT_EQ (orvane::shellTexts::sourceCaption (true), "SOURCE: PATH");
    EXPECT_EQ (orvane::shellTexts::sourceCaption (false), "SOURCE: DAW");
    EXPECT_EQ (orvane::shellTexts::presetPrompt(), "PRESETS");
}

/*
 * Describes the window's controls in one compile-time table, so that identity, kind, position and
 * hover text sit in a single row. A Control's numeric value is the index of its row: rowOf goes
 * from one to the other without a search, and the tooltips start from that row. Rectangles are not
 * stored; a row names an EditorLayout member, to be read from a layout at hand. The static_asserts
 * at the end stop the build when enum and table drift apart, so a new control goes into both at
 * the same position.
 */
#pragma once

#include "EditorLayout.h"
#include "OrvaneLookAndFeel.h"

#include <cstddef>
#include <iterator>

namespace orvane
{
// What a control is to the user: how it is operated, and what tests find it as.
enum class ControlKind
{
    decoration, // drawn, never operated
    comboBox,
    toggleButton,
    textButton,
    slider,
    caption, // a label naming the control beside it, in the captions' font
    label,
    canvas
};

// Every part of the window the editor places, in the order they are added: a later one
// lies above an earlier one.
enum class Control
{
    // Value 0, and the rest count up from it: giving an enumerator an explicit value would break
    // its use as a table index.
    logo,
    workflowGroup,
    drawModeBox,
    lengthBox,
    triggerBox,
    presetBox,
    displayScaleBox,
    sourceButton,
    loopButton,
    smoothButton,
    helpButton,
    binauralButton,
    binauralMenuButton,
    savePresetButton,
    undoButton,
    clearButton,
    replayButton,
    canvas,
    smoothAmountSlider,
    smoothAmountLabel,
    heightSlider,
    heightLabel,
    dryWetSlider,
    dryWetLabel,
    hintLabel // stays last: the table's size is checked against it
};

// Holds only constants and a pointer to member, so the table can be checked at compile time.
// layout.*row.place gives the rectangle in that particular layout. The explanations are UTF-8 and
// need juce::String::fromUTF8.
struct ControlRow
{
    // Repeats the row's own position: rowOf picks by index and does not read it, but
    // rowsFollowTheEnum compares the two to catch a misplaced row.
    Control control;
    const char* componentId;
    ControlKind kind;
    juce::Rectangle<int> EditorLayout::*place;
    // The French explanation shown on hover, or none.
    const char* explanation;
};

// Where the binaural toggle's explanation states the latency, and where the library
// button's states what the factory sets really hold.
inline constexpr const char* latencyMarker = "{latency}";
// textFor matches both markers literally, so the spelling inside an explanation must agree with
// the constant; a mistyped one would reach the user as it stands.
inline constexpr const char* factorySetsMarker = "{factory sets}";

// One constant for the slider and its caption, so both show the same text.
inline constexpr const char* smoothAmountExplanation =
    "Rayon des angles arrondis, de 0 à 100 %. Ce réglage ne moyenne plus tout le tracé.";

// The window's controls, one row each, in the order of Control.
inline constexpr ControlRow windowControls[] {
    { Control::logo, "logo", ControlKind::decoration, &EditorLayout::logo, nullptr },
    { Control::workflowGroup, "workflow-group", ControlKind::decoration, &EditorLayout::workflowGroup, nullptr },
    { Control::drawModeBox, "draw-mode", ControlKind::comboBox, &EditorLayout::drawModeBox,
      "PATH DRAW : dessinez une forme, puis le plugin la parcourt sur la durée choisie. "
      "LIVE DRAW : dessinez pendant la lecture ; la forme et le rythme exact du geste sont enregistrés. "
      "Le DAW peut aussi enregistrer automatiquement les coordonnées si l'automation de la piste est armée." },
    { Control::lengthBox, "length", ControlKind::comboBox, &EditorLayout::lengthBox,
      "Durée du trajet en PATH DRAW. En LIVE DRAW, définit la période de répétition à partir de "
      "l'instant exact où le geste a commencé. FULL TAKE utilise toute la durée réellement "
      "enregistrée et ne tronque jamais le geste." },
    { Control::triggerBox, "trigger", ControlKind::comboBox, &EditorLayout::triggerBox,
      "Moment de départ d'un trajet PATH DRAW : immédiatement, au prochain temps ou au début de la "
      "prochaine mesure. LIVE DRAW conserve toujours le départ réel du geste." },
    { Control::presetBox, "presets", ControlKind::comboBox, &EditorLayout::presetBox,
      "Charge un mouvement d'usine ou un preset personnel. Le trajet chargé reste modifiable." },
    { Control::displayScaleBox, "display-scale", ControlKind::comboBox, &EditorLayout::displayScaleBox,
      "Taille d'affichage prédéfinie. La fenêtre reste également redimensionnable librement." },
    { Control::sourceButton, "source", ControlKind::toggleButton, &EditorLayout::sourceButton,
      "SOURCE: PATH lit le trajet interne de Orvane. SOURCE: DAW lit les automations X, Y et Z "
      "enregistrées dans le DAW. En SOURCE: PATH, ces trois automations n'influencent pas le moteur "
      "pendant la lecture. Pour Y : -1 = AVANT et +1 = ARRIÈRE." },
    { Control::loopButton, "loop", ControlKind::toggleButton, &EditorLayout::loopButton,
      "Répète le mouvement selon la durée choisie. Désactivé, le son reste à la fin du trajet." },
    { Control::smoothButton, "smooth", ControlKind::toggleButton, &EditorLayout::smoothButton,
      "Arrondit localement les changements de direction. Les lignes droites, le départ, l'arrivée "
      "et l'étendue générale du dessin restent inchangés." },
    { Control::helpButton, "help", ControlKind::toggleButton, &EditorLayout::helpButton,
      "Affiche ou masque toutes les explications au survol." },
    { Control::binauralButton, OrvaneLookAndFeel::binauralToggleId, ControlKind::toggleButton,
      &EditorLayout::binauralButton,
      "Moteur casque utilisant des réponses HRTF mesurées : différences interaurales, indices arrière "
      "et élévation. Latence déclarée au DAW : {latency} ms. Désactivez-le pour le monitoring enceintes "
      "sans latence." },
    { Control::binauralMenuButton, OrvaneLookAndFeel::binauralMenuId, ControlKind::textButton,
      &EditorLayout::binauralMenuButton,
      "Ouvre la bibliothèque HRTF : SADIE II KU100/KEMAR, FABIAN, HUTUBS Small/Medium/Large et "
      "import AES69/SOFA. Le profil peut être présélectionné lorsque BINAURAL HQ est désactivé. {factory sets}" },
    { Control::savePresetButton, "save-preset", ControlKind::textButton, &EditorLayout::savePresetButton,
      "Enregistre le tracé et les réglages actuels dans un preset personnel réutilisable." },
    { Control::undoButton, "undo", ControlKind::textButton, &EditorLayout::undoButton, "Restaure le trajet précédent." },
    { Control::clearButton, "clear", ControlKind::textButton, &EditorLayout::clearButton, "Efface le trajet actuel." },
    { Control::replayButton, "replay", ControlKind::textButton, &EditorLayout::replayButton,
      "Auditionne immédiatement le Live Take depuis son début. Son ancrage original dans le morceau "
      "reste conservé pour la lecture normale." },
    { Control::canvas, "canvas", ControlKind::canvas, &EditorLayout::canvas,
      "Cliquez-glissez pour dessiner, ou appuyez sur D pour verrouiller le dessin : déplacez alors la "
      "souris sans maintenir le clic, puis appuyez à nouveau sur D pour terminer. Échap termine "
      "également le tracé. La molette règle la hauteur." },
    { Control::smoothAmountSlider, "smooth-amount", ControlKind::slider, &EditorLayout::smoothAmountSlider,
      smoothAmountExplanation },
    { Control::smoothAmountLabel, "smooth-amount-label", ControlKind::caption, &EditorLayout::smoothAmountLabel,
      smoothAmountExplanation },
    { Control::heightSlider, "height", ControlKind::slider, &EditorLayout::heightSlider,
      "Élévation : -1 en bas, 0 au niveau des oreilles, +1 en haut. Le mode stéréo utilise une "
      "coloration volontairement audible ; BINAURAL HQ ajoute les indices casque." },
    { Control::heightLabel, "height-label", ControlKind::caption, &EditorLayout::heightLabel,
      "Position verticale du son : -1 en bas, 0 au centre, +1 en haut." },
    { Control::dryWetSlider, "dry-wet", ControlKind::slider, &EditorLayout::dryWetSlider,
      "Mélange final : 0 % conserve le signal original, 100 % utilise uniquement la spatialisation. "
      "En BINAURAL HQ, le signal dry est retardé pour rester aligné." },
    { Control::dryWetLabel, "dry-wet-label", ControlKind::caption, &EditorLayout::dryWetLabel,
      "Mélange final entre le signal original et le signal spatialisé." },
    { Control::hintLabel, "hint", ControlKind::label, &EditorLayout::hintLabel, nullptr },
};

inline constexpr size_t controlCount = std::size (windowControls);

// A plain array access with no range check: Control::loopButton is 8 and gives the ninth row. It
// relies on the static_asserts below and on the value being a real enumerator. The reference stays
// valid for the program's life.
constexpr const ControlRow& rowOf (Control control) { return windowControls[(size_t) control]; }

namespace controlTableChecks
{
// Compares characters, because == on two const char* would compare addresses and std::strcmp is
// not constexpr.
constexpr bool sameText (const char* a, const char* b)
{
    // Stops at the end of a or at the first difference; a shorter b differs there by its
    // terminator, so neither is read past its end.
    for (; *a != '\0' && *a == *b; ++a, ++b) {}
    // Equal only if both ended together: "height" against "height-label" stops at the terminator
    // against '-', giving false.
    return *a == *b;
}

constexpr bool rowsFollowTheEnum()
{
    // Row i must hold the enumerator of value i: swapping the undo (14) and clear (15) rows fails
    // at i = 14.
    for (size_t i = 0; i < controlCount; ++i)
        if ((size_t) windowControls[i].control != i)
            return false;
    // The loop alone would accept a table cut short at its end: 24 correct rows pass it, but
    // hintLabel + 1 is 25. An enumerator added after hintLabel would escape this check, and rowOf
    // would then read past the table.
    return controlCount == (size_t) Control::hintLabel + 1;
}

constexpr bool everyRowHasAPlaceAndItsOwnId()
{
    for (size_t i = 0; i < controlCount; ++i)
    {
        // A null place would name no rectangle. A null componentId needs no test: reading its
        // first character during constant evaluation is itself a compile error.
        if (windowControls[i].place == nullptr || windowControls[i].componentId[0] == '\0')
            return false;
        // Looking at earlier rows is enough, since each pair is then met once, at its later row:
        // 300 pairs for 25 rows.
        for (size_t j = 0; j < i; ++j)
            if (sameText (windowControls[i].componentId, windowControls[j].componentId))
                return false;
    }
    return true;
}
} // namespace controlTableChecks

// Evaluated wherever this header is included, at no cost at run time.
static_assert (controlTableChecks::rowsFollowTheEnum(), "windowControls needs one row per Control, in its order");
static_assert (controlTableChecks::everyRowHasAPlaceAndItsOwnId(),
               "every control needs a place in EditorLayout and a component id of its own");
} // namespace orvane

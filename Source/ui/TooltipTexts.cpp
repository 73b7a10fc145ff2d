#include "TooltipTexts.h"

#include "hrtf/FactoryHrtfSets.h"

namespace tooltips
{
namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

const char* fixedText (Control control)
{
    switch (control)
    {
        case Control::drawModeBox:
            return "PATH DRAW : dessinez une forme, puis le plugin la parcourt sur la durée choisie. "
                   "LIVE DRAW : dessinez pendant la lecture ; la forme et le rythme exact du geste sont enregistrés. "
                   "Le DAW peut aussi enregistrer automatiquement les coordonnées si l'automation de la piste est armée.";
        case Control::lengthBox:
            return "Durée du trajet en PATH DRAW. En LIVE DRAW, définit la période de répétition à partir de "
                   "l'instant exact où le geste a commencé. FULL TAKE utilise toute la durée réellement "
                   "enregistrée et ne tronque jamais le geste.";
        case Control::triggerBox:
            return "Moment de départ d'un trajet PATH DRAW : immédiatement, au prochain temps ou au début de la "
                   "prochaine mesure. LIVE DRAW conserve toujours le départ réel du geste.";
        case Control::sourceButton:
            return "SOURCE: PATH lit le trajet interne de Orvane. SOURCE: DAW lit les automations X, Y et Z "
                   "enregistrées dans le DAW. En SOURCE: PATH, ces trois automations n'influencent pas le moteur "
                   "pendant la lecture. Pour Y : -1 = AVANT et +1 = ARRIÈRE.";
        case Control::loopButton:
            return "Répète le mouvement selon la durée choisie. Désactivé, le son reste à la fin du trajet.";
        case Control::smoothButton:
            return "Arrondit localement les changements de direction. Les lignes droites, le départ, l'arrivée "
                   "et l'étendue générale du dessin restent inchangés.";
        case Control::smoothAmountSlider:
        case Control::smoothAmountLabel:
            return "Rayon des angles arrondis, de 0 à 100 %. Ce réglage ne moyenne plus tout le tracé.";
        case Control::heightSlider:
            return "Élévation : -1 en bas, 0 au niveau des oreilles, +1 en haut. Le mode stéréo utilise une "
                   "coloration volontairement audible ; BINAURAL HQ ajoute les indices casque.";
        case Control::heightLabel:
            return "Position verticale du son : -1 en bas, 0 au centre, +1 en haut.";
        case Control::binauralButton:
            return ""; // composed with the latency by binauralText
        case Control::binauralMenuButton:
            return "Ouvre la bibliothèque HRTF : SADIE II KU100/KEMAR, FABIAN, HUTUBS Small/Medium/Large et "
                   "import AES69/SOFA. Le profil peut être présélectionné lorsque BINAURAL HQ est désactivé.";
        case Control::dryWetSlider:
            return "Mélange final : 0 % conserve le signal original, 100 % utilise uniquement la spatialisation. "
                   "En BINAURAL HQ, le signal dry est retardé pour rester aligné.";
        case Control::dryWetLabel:
            return "Mélange final entre le signal original et le signal spatialisé.";
        case Control::displayScaleBox:
            return "Taille d'affichage prédéfinie. La fenêtre reste également redimensionnable librement.";
        case Control::presetBox:
            return "Charge un mouvement d'usine ou un preset personnel. Le trajet chargé reste modifiable.";
        case Control::savePresetButton:
            return "Enregistre le tracé et les réglages actuels dans un preset personnel réutilisable.";
        case Control::undoButton:
            return "Restaure le trajet précédent.";
        case Control::clearButton:
            return "Efface le trajet actuel.";
        case Control::replayButton:
            return "Auditionne immédiatement le Live Take depuis son début. Son ancrage original dans le morceau "
                   "reste conservé pour la lecture normale.";
        case Control::canvas:
            return "Cliquez-glissez pour dessiner, ou appuyez sur D pour verrouiller le dessin : déplacez alors la "
                   "souris sans maintenir le clic, puis appuyez à nouveau sur D pour terminer. Échap termine "
                   "également le tracé. La molette règle la hauteur.";
        case Control::helpButton:
            return "Affiche ou masque toutes les explications au survol.";
    }

    return "";
}

juce::String binauralText (BinauralLatency latency)
{
    return utf8 ("Moteur casque utilisant des réponses HRTF mesurées : différences interaurales, indices arrière "
                 "et élévation. Latence déclarée au DAW : ")
         + latencyMilliseconds (latency)
         + utf8 (" ms. Désactivez-le pour le monitoring enceintes sans latence.");
}
} // namespace

juce::String latencyMilliseconds (BinauralLatency latency)
{
    const auto milliseconds = (float) latency.samples * 1000.0f / (float) juce::jmax (latency.sampleRate, 1.0);
    return juce::String (milliseconds, 1);
}

juce::String textFor (Control control, BinauralLatency latency)
{
    if (control == Control::binauralButton)
        return binauralText (latency);

    if (control == Control::binauralMenuButton)
        return utf8 (fixedText (control)) + " " + factoryHrtfContentSentence();

    return utf8 (fixedText (control));
}

juce::String factoryHrtfContentSentence()
{
    juce::StringArray parts;

    for (const auto& set : orvane::factoryHrtfSets)
        parts.add (utf8 (set.buttonName) + " contient " + utf8 (set.holds));

    return utf8 ("Contenu réel des profils d'usine : ") + parts.joinIntoString (" ; ") + ".";
}
} // namespace tooltips

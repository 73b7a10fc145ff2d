/*
 * Holds the wording of head tracking for the menu, the port dialog and the canvas badge. Items and
 * states are each turned into text by a switch, with an empty text after it for a value outside
 * the enum. Port limits and the default are put in from HeadTrackingSettings, so the sentences
 * follow those constants. status gives a full sentence and badge a short form of the same state,
 * while isFault says which states count as errors.
 */
#include "HeadTrackingTexts.h"

namespace orvane::headTrackingTexts
{
namespace
{
using State = HeadTracker::State;

// The plain juce::String constructor expects ASCII, so a literal with an accent, a guillemet or a
// \xc2 escape has to pass through here or it shows as garbage.
juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

// Gives a juce::String, so that + joins texts; an int added to a literal would move its pointer
// instead.
juce::String portNumber (int port) { return juce::String (port); }

// "de 1024 à 65535": the ports the receiver takes.
juce::String portRange()
{
    return "de " + portNumber (HeadTrackingSettings::lowestPort) + utf8 (" à ")
         + portNumber (HeadTrackingSettings::highestPort);
}

// Stand, in an explanation, for the ports the receiver takes and the one it starts on.
constexpr const char* portRangePlaceholder = "{portRange}";
constexpr const char* defaultPortPlaceholder = "{defaultPort}";

// "0,3 s" under a minute, then whole minutes: French decimals take a comma.
juce::String ageText (double seconds)
{
    // One decimal: 12.34 seconds give "12,3 s".
    if (seconds < 60.0)
        return juce::String (seconds, 1).replaceCharacter ('.', ',') + " s";

    // The cast drops the fraction, so 150 seconds give "2 min".
    return juce::String ((int) (seconds / 60.0)) + " min";
}

// Returns raw UTF-8 bytes that may still hold placeholders; explanation decodes and fills them, so
// texts for display must come from there.
const char* explanationText (Item item)
{
    switch (item)
    {
        case Item::enabled:
            return "Reçoit par OSC l'orientation d'un tracker de tête (application de téléphone, capteur DIY, webcam) : "
                   "en BINAURAL HQ, la scène reste en place quand vous tournez la tête. Sans effet en mode stéréo. "
                   "Réglage de cette machine, partagé par toutes les instances et jamais enregistré dans le projet.";
        case Item::port:
            return "Port UDP sur lequel Orvane écoute le tracker, {portRange} ({defaultPort} par défaut). Messages acceptés, "
                   "sous n'importe quel préfixe : /ypr, /yaw, /pitch et /roll en degrés, /quaternion ou /quat (w, x, y, z).";
        case Item::invertYaw:
            return "Inverse le sens du lacet pour un tracker qui l'envoie à l'envers. Convention d'Orvane : "
                   "tête tournée vers la gauche = lacet positif.";
        case Item::invertPitch:
            return "Inverse le sens du tangage pour un tracker qui l'envoie à l'envers. Convention d'Orvane : "
                   "tête levée = tangage positif.";
        case Item::invertRoll:
            return "Inverse le sens du roulis pour un tracker qui l'envoie à l'envers. Convention d'Orvane : "
                   "tête penchée vers l'épaule droite = roulis positif.";
        case Item::recentre:
            return "Fait de l'orientation actuelle de la tête le nouvel avant de la scène. Regardez vers l'avant de "
                   "votre écoute, puis choisissez RECENTRER.";
        case Item::inRenders:
            return "Applique aussi l'orientation de la tête aux rendus hors ligne (bounce, export). Désactivé, un rendu "
                   "ignore le tracker : un mouvement de tête ne finit jamais dans un export par accident.";
    }

    return "";
}
} // namespace

juce::String sectionHeader() { return "HEAD TRACKING"; }

// The captions also serve as keys in headTrackingExplanations, so no two items may share one: the
// second would overwrite the first one's explanation.
juce::String caption (Item item, int port)
{
    switch (item)
    {
        case Item::enabled: return "ENABLED";
        case Item::port: return "PORT " + portNumber (port) + "...";
        case Item::invertYaw: return "INVERT YAW";
        case Item::invertPitch: return "INVERT PITCH";
        case Item::invertRoll: return "INVERT ROLL";
        case Item::recentre: return "RECENTRER";
        case Item::inRenders: return "HEAD TRACKING IN RENDERS";
    }

    return {};
}

juce::String explanation (Item item)
{
    // Decoding comes first, then the placeholders are filled. Only the port's text has them; the
    // others pass through unchanged.
    return utf8 (explanationText (item))
        .replace (portRangePlaceholder, portRange())
        .replace (defaultPortPlaceholder, portNumber (HeadTrackingSettings::defaultPort));
}

// The blank before a colon does not break: a wrapped line never starts with one.
juce::String status (const HeadTracker::Status& s)
{
    const auto port = portNumber (s.port);

    switch (s.state)
    {
        case State::off:
            // \xc2\xa0 is the non-breaking space in UTF-8. A hex escape swallows any hex digit
            // after it, so the next character must not be 0 to 9 or a to f; a word starting with
            // such a letter needs a separate literal.
            return utf8 ("Réception arrêtée\xc2\xa0: cochez ENABLED pour écouter le tracker.");
        case State::listening:
            // A negative age means that no message has come yet. Otherwise port 9000 and 0.3
            // seconds end in "9000 · dernier message il y a 0,3 s".
            return utf8 ("À l'écoute sur le port ") + port + utf8 (" \xc2\xb7 ")
                 + (s.secondsSinceLastMessage < 0.0 ? utf8 ("aucun message reçu")
                                                    : "dernier message il y a " + ageText (s.secondsSinceLastMessage));
        case State::portInUse:
            return "Le port " + port + utf8 (" est déjà utilisé par un autre programme\xc2\xa0: fermez-le ou choisissez un "
                                             "autre port, et réglez le même dans le tracker.");
        case State::portNotAllowed:
            // Gives the allowed range because this state asks for another port, and portOfText
            // would refuse one outside it.
            return utf8 ("Le système refuse l'accès au port ") + port
                 + utf8 ("\xc2\xa0: choisissez un autre port ") + portRange() + utf8 (", et réglez le même dans le tracker.");
        case State::portFailed:
            return "Le port " + port + utf8 (" n'a pas pu être ouvert\xc2\xa0: vérifiez la connexion réseau ou choisissez un "
                                             "autre port.");
        case State::fixedPose:
            // Names no port, since the tracker is not listened to in this state.
            return utf8 ("Orientation fixe imposée par ORVANE_HEAD_YPR\xc2\xa0: le tracker n'est pas écouté.");
    }

    return {};
}

bool isFault (HeadTracker::State state) noexcept
{
    // off and fixedPose are states in their own right, not errors, so the menu's status line keeps
    // its normal colour for them. A new failure state must be added here to get the warning
    // colour.
    return state == State::portInUse || state == State::portNotAllowed || state == State::portFailed;
}

juce::String badge (const HeadTracker::Status& s)
{
    // Built for all states, though off and fixedPose return without it.
    const auto head = utf8 ("HEAD TRACKING \xc2\xb7 PORT ") + portNumber (s.port);

    switch (s.state)
    {
        // An empty text stands for no badge.
        case State::off: return {};
        case State::listening:
            // With port 9000 and a message 0.3 seconds old this reads "HEAD TRACKING · PORT 9000 ·
            // 0,3 s".
            return head + utf8 (" \xc2\xb7 ")
                 + (s.secondsSinceLastMessage < 0.0 ? juce::String ("AUCUN MESSAGE")
                                                    : ageText (s.secondsSinceLastMessage));
        // The failures continue the phrase without a dot: "PORT 9000 OCCUPÉ".
        case State::portInUse: return head + utf8 (" OCCUPÉ");
        case State::portNotAllowed: return head + " INTERDIT";
        case State::portFailed: return head + " INDISPONIBLE";
        case State::fixedPose: return utf8 ("HEAD TRACKING \xc2\xb7 ORIENTATION FIXE");
    }

    return {};
}

juce::String portDialogTitle() { return "HEAD TRACKING"; }

juce::String portDialogMessage()
{
    // States the range before the user types, in the same words that portRefusal uses afterwards.
    return utf8 ("Port UDP sur lequel Orvane écoute le tracker, ") + portRange() + utf8 (". Réglez le même dans le tracker.");
}

juce::String portRefusal (const juce::String& typed)
{
    // Quotes the entry trimmed, which is the form portOfText judged: " 80 " is shown as « 80 ». An
    // empty entry leaves the quotes empty, and the example port at the end then shows what is
    // wanted.
    return utf8 ("Port refusé\xc2\xa0: «\xc2\xa0") + typed.trim() + utf8 ("\xc2\xa0» n'est pas un nombre entier ") + portRange()
         + ". Entrez par exemple " + portNumber (HeadTrackingSettings::defaultPort) + ".";
}
} // namespace orvane::headTrackingTexts

/*
 * Turns an import refusal into a French sentence, an English line and a stable code, and prints
 * the same texts as Markdown. One constant table is reached by the reason's position, the other is
 * searched by libmysofa's error number. A message takes its row from the first, has the import
 * limits written in, then libmysofa's own reason where the row asks for it. Nothing here changes
 * at run time, so calls need no order.
 */
#include "ImportMessages.h"

#include "hrtf/SampleRateRange.h"
#include "hrtf/SofaImportLimits.h"

#include <mysofa.h>

#include <iterator>

namespace orvane::importMessages
{
namespace
{
using Reason = SofaImportReason;

// Stands, in a text, for libmysofa's own reason (the second table).
constexpr const char* libraryPlaceholder = "{libmysofa}";

// Stand, in a text, for the limits the import checks.
constexpr const char* largestFilePlaceholder = "{largestFileMiB}";
// A placeholder must be spelt the same here and in the tables: a misspelt one is not replaced and
// reaches the user as it stands.
constexpr const char* longestResponsePlaceholder = "{longestResponse}";
constexpr const char* lowestRatePlaceholder = "{lowestRateKHz}";
constexpr const char* highestRatePlaceholder = "{highestRateKHz}";

// The two sentences are UTF-8 and may hold placeholders, so they pass through withLimits before
// they are shown.
struct Message
{
    // The lookup goes by position and does not read this; it lets the compile-time check prove
    // that the row sits where find looks.
    Reason reason;
    // Plain ASCII without placeholders, since it is shown as it stands.
    const char* code;
    const char* french;
    const char* english;
};

// One row per refusal, in the order of the reasons.
constexpr Message messages[] = {
    { Reason::notARegularFile, "sofa-not-a-file", "Le fichier SOFA n'existe pas ou n'est pas un fichier normal.",
      "the SOFA file does not exist or is not a regular file" },
    { Reason::wrongExtension, "sofa-extension", "L'extension du fichier doit être .sofa.",
      "the file's extension must be .sofa" },
    { Reason::emptyOrTooLarge, "sofa-size", "Le fichier SOFA est vide ou dépasse la limite de {largestFileMiB} Mo.",
      "the SOFA file is empty or over the {largestFileMiB} MB limit" },
    { Reason::incompleteRead, "sofa-incomplete-read", "Le fichier SOFA n'a pas pu être lu complètement.",
      "the SOFA file could not be read completely" },
    { Reason::libraryRefusedFile, "sofa-library-refused", "Import refusé : {libmysofa}.",
      "libmysofa refuses the file: {libmysofa}" },
    { Reason::notFirDimensions, "sofa-not-fir", "Import refusé : dimensions M/C/E/N incompatibles avec une HRTF FIR.",
      "the M/C/E/N dimensions do not fit a FIR HRTF" },
    { Reason::tooFewReceivers, "sofa-receivers", "Import refusé : le fichier doit contenir au moins deux récepteurs.",
      "the file must hold at least two receivers" },
    { Reason::responsesTooLong, "sofa-response-length",
      "Import refusé : les réponses impulsionnelles dépassent {longestResponse} échantillons.",
      "the impulse responses are longer than {longestResponse} samples" },
    { Reason::dataIrSize, "sofa-data-ir-size", "Import refusé : la taille de Data.IR ne correspond pas à M x R x N.",
      "the size of Data.IR is not M x R x N" },
    { Reason::sourcePositionSize, "sofa-source-position-size",
      "Import refusé : la taille de SourcePosition ne correspond pas à M x C.",
      "the size of SourcePosition is not M x C" },
    { Reason::samplingRateNotSingle, "sofa-rate-count",
      "Import refusé : Data.SamplingRate doit contenir une fréquence unique.",
      "Data.SamplingRate must hold a single rate" },
    { Reason::samplingRateUnsupported, "sofa-rate", "Import refusé : fréquence d'échantillonnage non prise en charge.",
      "the sampling rate is not supported ({lowestRateKHz} to {highestRateKHz} kHz)" },
    { Reason::nonFiniteValues, "sofa-not-finite", "Import refusé : le fichier contient des valeurs NaN ou infinies.",
      "the file holds NaN or infinite values" },
    { Reason::readerTimedOut, "sofa-endless", "Import refusé : la lecture du fichier SOFA ne se termine pas.",
      "reading the SOFA file never ends" },
    { Reason::readerDamaged, "sofa-damaged", "Import refusé : le fichier SOFA est endommagé et n'a pas pu être lu.",
      "the SOFA file is damaged and could not be read" },
    { Reason::readerMissing, "sofa-reader-missing",
      "Import impossible : le lecteur de fichiers SOFA de l'extension est introuvable.",
      "the plug-in's SOFA reader (orvane-sofa-reader) is missing" },
    { Reason::noResources, "sofa-no-resources",
      "Import impossible : le système ne donne plus de ressources pour lire le fichier.",
      "the system gives no more resources to read the file" },
    { Reason::libraryRefusedConversion, "sofa-conversion-refused", "Conversion refusée : {libmysofa}.",
      "libmysofa cannot convert the file: {libmysofa}" },
    { Reason::resampledTooLong, "sofa-resampled-length",
      "La réponse rééchantillonnée dépasse la limite de {longestResponse} points.",
      "the resampled response is longer than {longestResponse} taps" },
    { Reason::frontalDelaysInvalid, "sofa-frontal-delays", "Les délais de la direction frontale sont invalides.",
      "the delays of the frontal direction are invalid" },
    { Reason::frontalReferenceInvalid, "sofa-frontal-reference", "Le délai de référence frontal est invalide.",
      "the frontal reference delay is invalid" },
    { Reason::interpolatedDelayInvalid, "sofa-interpolated-delay", "Le fichier contient un délai interpolé invalide.",
      "an interpolated delay is invalid" },
    { Reason::interpolatedResponseInvalid, "sofa-interpolated-response",
      "Le fichier produit une réponse interpolée invalide.", "an interpolated response is invalid" },
    { Reason::frontalSilent, "sofa-frontal-silent", "La réponse frontale est silencieuse ou inutilisable.",
      "the frontal response is silent or unusable" },
    { Reason::normalisationFailed, "sofa-normalisation", "La normalisation du profil a échoué.",
      "normalising the profile failed" },
    { Reason::levelsBeyondMeasuredHeads, "sofa-levels",
      "Import refusé : certaines directions sont bien plus fortes que celles d'une tête mesurée.",
      "some directions are far louder than those of any measured head" },
    { Reason::profileInvalid, "sofa-profile-invalid", "Le profil interne généré n'a pas passé sa validation.",
      "the generated runtime profile failed its validation" },
    { Reason::stopped, "sofa-stopped", "Import interrompu.", "the import was stopped" },
    { Reason::transportRunning, "sofa-transport-running",
      "L'import SOFA est disponible uniquement lorsque le transport est arrêté.",
      "a SOFA import is possible only while the transport is stopped" },
    { Reason::cancelledByAudioStart, "sofa-cancelled",
      "Import annulé car le transport ou l'initialisation audio a démarré.",
      "the import was cancelled because the transport or the audio preparation started" },
    { Reason::preparationFailed, "sofa-preparation-failed",
      "Le profil SOFA est valide mais sa préparation audio a échoué.",
      "the SOFA profile is valid but preparing it for playback failed" },
};

// Proves that find may turn a reason into a row by subtraction. Swapping two rows, or adding a
// reason without its texts, makes this false and stops the build.
constexpr bool holdsEveryRefusalInOrder()
{
    // The value 0 has no row, hence one row fewer than count: a count of 5 would need 4 rows, for
    // the values 1 to 4.
    if (std::size (messages) != (size_t) Reason::count - 1)
        return false;

    // The right number of rows is not enough: two swapped rows would keep it and show the wrong
    // sentence. Index 0 must hold the value 1, index 1 the value 2.
    for (size_t i = 0; i < std::size (messages); ++i)
        if ((size_t) messages[i].reason != i + 1)
            return false;

    return true;
}

static_assert (holdsEveryRefusalInOrder(), "every refusal reason needs its row, in the order of the reasons");

// These rows are found by comparing the code, so their order is free and several codes may share a
// text, as the three on receiver positions do.
struct LibraryMessage
{
    int error;
    const char* french;
    const char* english;
};

// libmysofa's error codes (mysofa.h); any other is named by its number.
constexpr LibraryMessage libraryMessages[] = {
    { MYSOFA_INVALID_FORMAT, "format SOFA invalide", "invalid SOFA format" },
    { MYSOFA_UNSUPPORTED_FORMAT, "convention SOFA non prise en charge", "unsupported SOFA convention" },
    { MYSOFA_NO_MEMORY, "mémoire insuffisante", "out of memory" },
    { MYSOFA_READ_ERROR, "lecture SOFA impossible", "the SOFA data cannot be read" },
    { MYSOFA_INVALID_ATTRIBUTES, "métadonnées AES69 invalides", "invalid AES69 attributes" },
    { MYSOFA_INVALID_DIMENSIONS, "dimensions SOFA invalides", "invalid SOFA dimensions" },
    { MYSOFA_INVALID_DIMENSION_LIST, "liste de dimensions SOFA invalide", "invalid SOFA dimension list" },
    { MYSOFA_INVALID_COORDINATE_TYPE, "coordonnées SOFA invalides", "invalid SOFA coordinates" },
    { MYSOFA_ONLY_EMITTER_WITH_ECI_SUPPORTED, "configuration d'émetteur non prise en charge",
      "unsupported emitter layout" },
    { MYSOFA_ONLY_DELAYS_WITH_IR_OR_MR_SUPPORTED, "dimensions de délai non prises en charge",
      "unsupported delay dimensions" },
    { MYSOFA_ONLY_THE_SAME_SAMPLING_RATE_SUPPORTED, "plusieurs fréquences d'échantillonnage non prises en charge",
      "several sampling rates are not supported" },
    { MYSOFA_RECEIVERS_WITH_RCI_SUPPORTED, "positions des récepteurs non prises en charge",
      "unsupported receiver positions" },
    { MYSOFA_RECEIVERS_WITH_CARTESIAN_SUPPORTED, "positions des récepteurs non prises en charge",
      "unsupported receiver positions" },
    { MYSOFA_INVALID_RECEIVER_POSITIONS, "positions des récepteurs non prises en charge",
      "unsupported receiver positions" },
    { MYSOFA_ONLY_SOURCES_WITH_MC_SUPPORTED, "positions des sources non prises en charge",
      "unsupported source positions" },
};

// The error number follows directly, so both texts end with a space.
constexpr const char* otherLibraryFrench = "erreur libmysofa ";
constexpr const char* otherLibraryEnglish = "libmysofa error ";

// The tables hold accented letters as UTF-8 bytes, while juce::String's constructor from a plain
// char pointer expects ASCII.
juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

// "8" for 8000 Hz, "44.1" for 44100 Hz.
juce::String kiloHertz (double hertz)
{
    // Three decimals, less the trailing zeros, less a bare point: 8000 gives "8.000", then "8.",
    // then "8". The point stops the first trim, so 10000 gives "10" and not "1".
    return juce::String (hertz / 1000.0, 3).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}

// A table's text with the limits written in.
juce::String withLimits (const char* text)
{
    // A text without placeholders comes out unchanged, so every row can take this path. The
    // {libmysofa} placeholder is left for the caller to fill.
    return utf8 (text)
        .replace (largestFilePlaceholder, juce::String (SofaImportLimits::largestFileMiB))
        .replace (longestResponsePlaceholder, juce::String (SofaImportLimits::longestResponse))
        .replace (lowestRatePlaceholder, kiloHertz (SampleRateRange::lowest))
        .replace (highestRatePlaceholder, kiloHertz (SampleRateRange::highest));
}

// Null for the value 0 and for values past the last row; otherwise a pointer into the constant
// table, valid for the whole run.
const Message* find (Reason reason)
{
    const auto index = (size_t) reason;

    // Must come before the subtraction below: index is unsigned, so 0 - 1 would wrap to a huge
    // index.
    if (index < 1 || index > std::size (messages))
        return nullptr;

    return &messages[index - 1];
}

// Null for a code without a row, which libraryReason then names by its number.
const LibraryMessage* findLibraryMessage (int error)
{
    for (const auto& m : libraryMessages)
        if (m.error == error)
            return &m;

    return nullptr;
}

juce::String libraryReason (int error, bool inFrench)
{
    if (const auto* m = findLibraryMessage (error))
        return utf8 (inFrench ? m->french : m->english);

    // An unlisted code 77 gives "libmysofa error 77" in English.
    return (inFrench ? otherLibraryFrench : otherLibraryEnglish) + juce::String (error);
}

// libraryError matters only for the two rows that hold {libmysofa}; for the others its value
// changes nothing.
juce::String text (Reason reason, int libraryError, bool inFrench)
{
    const auto* m = find (reason);
    jassert (m != nullptr); // a success has no message

    // The jassert does nothing in a release build, so this test is what keeps a reason without a
    // row from being read through null there.
    if (m == nullptr)
        return {};

    return withLimits (inFrench ? m->french : m->english)
        .replace (libraryPlaceholder, libraryReason (libraryError, inFrench));
}

// Cells are not escaped: a pipe sign or a line break inside one would break the Markdown table.
juce::String row (const juce::StringArray& cells) { return "| " + cells.joinIntoString (" | ") + " |\n"; }

// Markdown wants as many groups here as the header row has cells, so a fourth column needs a
// fourth group.
constexpr const char* divider = "|---|---|---|\n";
} // namespace

juce::String french (Reason reason, int libraryError) { return text (reason, libraryError, true); }

juce::String english (Reason reason, int libraryError)
{
    // With reason libraryRefusedFile and MYSOFA_NO_MEMORY this gives "import refused
    // (sofa-library-refused): libmysofa refuses the file: out of memory".
    return "import refused (" + code (reason) + "): " + text (reason, libraryError, false);
}

juce::String code (Reason reason)
{
    const auto* m = find (reason);
    // A reason without a row gives an empty name, and no assertion.
    return m != nullptr ? juce::String (m->code) : juce::String();
}

// Walks the same arrays the messages come from, so a new or changed row appears here without
// further work.
juce::String markdownTables()
{
    juce::String tables = row ({ "Code", "French (the window)", "English (orvane-host, orvane-hrtf-convert)" }) + divider;

    // Only the limits are written in: {libmysofa} stays visible in these rows, and the second
    // table's header refers to it by that name.
    for (const auto& m : messages)
        tables += row ({ "`" + juce::String (m.code) + "`", withLimits (m.french), withLimits (m.english) });

    // The empty line ends the first table; without it Markdown would take the next header for one
    // more row.
    tables += "\n" + row ({ juce::String ("libmysofa error, for ") + libraryPlaceholder, "French", "English" }) + divider;

    for (const auto& m : libraryMessages)
        tables += row ({ juce::String (m.error), utf8 (m.french), utf8 (m.english) });

    // This row covers the codes findLibraryMessage does not know, with the same prefixes that
    // libraryReason puts before the number.
    return tables + row ({ "any other N", juce::String (otherLibraryFrench) + "N", juce::String (otherLibraryEnglish) + "N" });
}
} // namespace orvane::importMessages

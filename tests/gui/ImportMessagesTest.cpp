/*
 * Checks the texts shown for a refused SOFA import: the French sentence of the window, the short
 * code, the English line of the tools and the Markdown tables for the readme. A hand-written table
 * fixes the French sentences, while a list generated from the reason enum drives the checks that
 * must hold for each refusal. Comparing the two shows when a new reason has no expected sentence
 * yet. The table rows are then rebuilt from the same functions the window and tools use, so the
 * readme cannot drift from them.
 */
#include "hrtf/ImportMessages.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <mysofa.h>

#include <set>
#include <vector>

namespace
{
using R = orvane::SofaImportReason;

using orvane::test::utf8;

// One expected sentence for a pair of reason and libmysofa error. The error is 0 except for the
// two library reasons, whose sentence depends on it.
struct WindowText
{
    R reason;
    int libraryError;
    // UTF-8 bytes written as escapes. A hex escape swallows each hex digit that follows, so a
    // literal is split wherever the next letter is one of a to f: without the break in "r\xc3\xa9"
    // "cepteurs", the c and e would become part of the escape.
    const char* french;
};

// What the window's message box says for each refusal, byte for byte as it always has.
const WindowText windowTexts[] = {
    { R::notARegularFile, 0, "Le fichier SOFA n'existe pas ou n'est pas un fichier normal." },
    { R::wrongExtension, 0, "L'extension du fichier doit \xc3\xaatre .sofa." },
    { R::emptyOrTooLarge, 0, "Le fichier SOFA est vide ou d\xc3\xa9passe la limite de 512 Mo." },
    { R::incompleteRead, 0, "Le fichier SOFA n'a pas pu \xc3\xaatre lu compl\xc3\xa8tement." },
    { R::notFirDimensions, 0, "Import refus\xc3\xa9 : dimensions M/C/E/N incompatibles avec une HRTF FIR." },
    { R::tooFewReceivers, 0, "Import refus\xc3\xa9 : le fichier doit contenir au moins deux r\xc3\xa9" "cepteurs." },
    { R::responsesTooLong, 0, "Import refus\xc3\xa9 : les r\xc3\xa9ponses impulsionnelles d\xc3\xa9passent 8192 \xc3\xa9" "chantillons." },
    { R::dataIrSize, 0, "Import refus\xc3\xa9 : la taille de Data.IR ne correspond pas \xc3\xa0 M x R x N." },
    { R::sourcePositionSize, 0, "Import refus\xc3\xa9 : la taille de SourcePosition ne correspond pas \xc3\xa0 M x C." },
    { R::samplingRateNotSingle, 0, "Import refus\xc3\xa9 : Data.SamplingRate doit contenir une fr\xc3\xa9quence unique." },
    { R::samplingRateUnsupported, 0, "Import refus\xc3\xa9 : fr\xc3\xa9quence d'\xc3\xa9" "chantillonnage non prise en charge." },
    { R::nonFiniteValues, 0, "Import refus\xc3\xa9 : le fichier contient des valeurs NaN ou infinies." },
    { R::readerTimedOut, 0, "Import refus\xc3\xa9 : la lecture du fichier SOFA ne se termine pas." },
    { R::readerDamaged, 0, "Import refus\xc3\xa9 : le fichier SOFA est endommag\xc3\xa9 et n'a pas pu \xc3\xaatre lu." },
    { R::readerMissing, 0, "Import impossible : le lecteur de fichiers SOFA de l'extension est introuvable." },
    { R::noResources, 0, "Import impossible : le syst\xc3\xa8me ne donne plus de ressources pour lire le fichier." },
    { R::resampledTooLong, 0, "La r\xc3\xa9ponse r\xc3\xa9\xc3\xa9" "chantillonn\xc3\xa9" "e d\xc3\xa9passe la limite de 8192 points." },
    { R::frontalDelaysInvalid, 0, "Les d\xc3\xa9lais de la direction frontale sont invalides." },
    { R::frontalReferenceInvalid, 0, "Le d\xc3\xa9lai de r\xc3\xa9" "f\xc3\xa9rence frontal est invalide." },
    { R::interpolatedDelayInvalid, 0, "Le fichier contient un d\xc3\xa9lai interpol\xc3\xa9 invalide." },
    { R::interpolatedResponseInvalid, 0, "Le fichier produit une r\xc3\xa9ponse interpol\xc3\xa9" "e invalide." },
    { R::frontalSilent, 0, "La r\xc3\xa9ponse frontale est silencieuse ou inutilisable." },
    { R::normalisationFailed, 0, "La normalisation du profil a \xc3\xa9" "chou\xc3\xa9." },
    { R::levelsBeyondMeasuredHeads, 0, "Import refus\xc3\xa9 : certaines directions sont bien plus fortes que celles d'une t\xc3\xaate mesur\xc3\xa9" "e." },
    { R::profileInvalid, 0, "Le profil interne g\xc3\xa9n\xc3\xa9r\xc3\xa9 n'a pas pass\xc3\xa9 sa validation." },
    { R::stopped, 0, "Import interrompu." },
    { R::transportRunning, 0, "L'import SOFA est disponible uniquement lorsque le transport est arr\xc3\xaat\xc3\xa9." },
    { R::cancelledByAudioStart, 0, "Import annul\xc3\xa9 car le transport ou l'initialisation audio a d\xc3\xa9marr\xc3\xa9." },
    { R::preparationFailed, 0, "Le profil SOFA est valide mais sa pr\xc3\xa9paration audio a \xc3\xa9" "chou\xc3\xa9." },
    { R::libraryRefusedFile, MYSOFA_INVALID_FORMAT, "Import refus\xc3\xa9 : format SOFA invalide." },
    { R::libraryRefusedFile, MYSOFA_UNSUPPORTED_FORMAT, "Import refus\xc3\xa9 : convention SOFA non prise en charge." },
    { R::libraryRefusedFile, MYSOFA_NO_MEMORY, "Import refus\xc3\xa9 : m\xc3\xa9moire insuffisante." },
    { R::libraryRefusedFile, MYSOFA_READ_ERROR, "Import refus\xc3\xa9 : lecture SOFA impossible." },
    { R::libraryRefusedFile, MYSOFA_INVALID_ATTRIBUTES, "Import refus\xc3\xa9 : m\xc3\xa9tadonn\xc3\xa9" "es AES69 invalides." },
    { R::libraryRefusedFile, MYSOFA_INVALID_DIMENSIONS, "Import refus\xc3\xa9 : dimensions SOFA invalides." },
    { R::libraryRefusedFile, MYSOFA_INVALID_DIMENSION_LIST, "Import refus\xc3\xa9 : liste de dimensions SOFA invalide." },
    { R::libraryRefusedFile, MYSOFA_INVALID_COORDINATE_TYPE, "Import refus\xc3\xa9 : coordonn\xc3\xa9" "es SOFA invalides." },
    { R::libraryRefusedFile, MYSOFA_ONLY_EMITTER_WITH_ECI_SUPPORTED, "Import refus\xc3\xa9 : configuration d'\xc3\xa9metteur non prise en charge." },
    { R::libraryRefusedFile, MYSOFA_ONLY_DELAYS_WITH_IR_OR_MR_SUPPORTED, "Import refus\xc3\xa9 : dimensions de d\xc3\xa9lai non prises en charge." },
    { R::libraryRefusedFile, MYSOFA_ONLY_THE_SAME_SAMPLING_RATE_SUPPORTED, "Import refus\xc3\xa9 : plusieurs fr\xc3\xa9quences d'\xc3\xa9" "chantillonnage non prises en charge." },
    { R::libraryRefusedFile, MYSOFA_RECEIVERS_WITH_RCI_SUPPORTED, "Import refus\xc3\xa9 : positions des r\xc3\xa9" "cepteurs non prises en charge." },
    { R::libraryRefusedFile, MYSOFA_RECEIVERS_WITH_CARTESIAN_SUPPORTED, "Import refus\xc3\xa9 : positions des r\xc3\xa9" "cepteurs non prises en charge." },
    { R::libraryRefusedFile, MYSOFA_INVALID_RECEIVER_POSITIONS, "Import refus\xc3\xa9 : positions des r\xc3\xa9" "cepteurs non prises en charge." },
    { R::libraryRefusedFile, MYSOFA_ONLY_SOURCES_WITH_MC_SUPPORTED, "Import refus\xc3\xa9 : positions des sources non prises en charge." },
    { R::libraryRefusedFile, -3, "Import refus\xc3\xa9 : erreur libmysofa -3." },
    { R::libraryRefusedConversion, MYSOFA_NO_MEMORY, "Conversion refus\xc3\xa9" "e : m\xc3\xa9moire insuffisante." },
    { R::libraryRefusedConversion, 10015, "Conversion refus\xc3\xa9" "e : erreur libmysofa 10015." },
};

// Walks the enum values strictly between imported and count. This needs the values to be
// contiguous, with imported just before the first refusal and count after the last; a reason
// placed outside that range would escape the tests below.
std::vector<R> everyRefusal()
{
    std::vector<R> reasons;
    for (int r = (int) R::imported + 1; r < (int) R::count; ++r)
        reasons.push_back ((R) r);
    return reasons;
}
} // namespace

TEST (ImportMessagesTest, EachRefusalShowsItsFrenchSentence)
{
    // A set, because libraryRefusedFile and libraryRefusedConversion fill several rows and must
    // count once each.
    std::set<R> covered;

    for (const auto& t : windowTexts)
    {
        SCOPED_TRACE (t.french);
        // Error numbers without a sentence of their own, such as -3 and 10015, are expected to
        // appear as plain numbers in the text.
        EXPECT_EQ (orvane::importMessages::french (t.reason, t.libraryError), utf8 (t.french));
        covered.insert (t.reason);
    }

    // Equal sizes mean each refusal has at least one row, so adding a reason to the enum fails
    // here until its sentence is added to the table.
    EXPECT_EQ (covered.size(), everyRefusal().size()) << "a reason without its expected sentence here";
}

TEST (ImportMessagesTest, EachRefusalHasItsOwnCode)
{
    std::set<juce::String> codes;

    for (const auto reason : everyRefusal())
    {
        const auto code = orvane::importMessages::code (reason);
        // Only lower-case letters and hyphens may appear, so a code needs no escaping in a table
        // cell and cannot contain the bracket that closes it in the English line.
        EXPECT_TRUE (code.startsWith ("sofa-") && code.containsOnly ("abcdefghijklmnopqrstuvwxyz-")) << code;
        // The insertion reports false when the code is already in the set, which means two reasons
        // share it.
        EXPECT_TRUE (codes.insert (code).second) << code << " names two reasons";
    }
}

TEST (ImportMessagesTest, ToolsPrintTheEnglishTextWithTheCode)
{
    struct Line { R reason; int libraryError; const char* english; };
    // A line is a fixed start, the code in brackets, then the sentence. The two library reasons
    // add the library's own reason after a second colon, by name when it is known and by number
    // otherwise.
    const Line lines[] = {
        { R::readerDamaged, 0, "import refused (sofa-damaged): the SOFA file is damaged and could not be read" },
        { R::wrongExtension, 0, "import refused (sofa-extension): the file's extension must be .sofa" },
        { R::libraryRefusedFile, MYSOFA_INVALID_FORMAT,
          "import refused (sofa-library-refused): libmysofa refuses the file: invalid SOFA format" },
        { R::libraryRefusedConversion, 10015,
          "import refused (sofa-conversion-refused): libmysofa cannot convert the file: libmysofa error 10015" },
    };

    for (const auto& l : lines)
        EXPECT_EQ (orvane::importMessages::english (l.reason, l.libraryError), l.english);

    // Every English line is plain ASCII, for any terminal.
    for (const auto reason : everyRefusal())
    {
        // A real library error is passed so that the two library reasons give a named text here,
        // not a number.
        const auto line = orvane::importMessages::english (reason, MYSOFA_NO_MEMORY);
        EXPECT_TRUE (line.startsWith ("import refused (" + orvane::importMessages::code (reason) + "): ")) << line;
        // The length counts characters and the other side counts bytes, so they are equal only
        // when each character takes one byte. A single é would give one character but two bytes.
        EXPECT_EQ ((size_t) line.length(), line.getNumBytesAsUTF8()) << line;
    }
}

TEST (ImportMessagesTest, TheReadmeTablesHoldEveryRefusalAndLibraryReason)
{
    // Split into lines because the array's contains compares whole elements: a row must match from
    // its first bar to its last.
    const auto tables = juce::StringArray::fromLines (orvane::importMessages::markdownTables());

    EXPECT_TRUE (tables.contains (utf8 ("| `sofa-damaged` | Import refus\xc3\xa9 : le fichier SOFA est endommag\xc3\xa9 et "
                                        "n'a pas pu \xc3\xaatre lu. | the SOFA file is damaged and could not be read |")));
    // The library reasons have one row each, with {libmysofa} where the library's reason goes;
    // those reasons are listed by error number in rows of their own.
    EXPECT_TRUE (tables.contains (utf8 ("| `sofa-library-refused` | Import refus\xc3\xa9 : {libmysofa}. | "
                                        "libmysofa refuses the file: {libmysofa} |")));
    EXPECT_TRUE (tables.contains ("| 10000 | format SOFA invalide | invalid SOFA format |"));
    EXPECT_TRUE (tables.contains ("| any other N | erreur libmysofa N | libmysofa error N |"));

    // The other rows are the very texts the window and the tools give.
    for (const auto reason : everyRefusal())
    {
        // These two rows hold the placeholder, while the functions would fill in the text for
        // error 0, so a rebuilt row could not match.
        if (reason == R::libraryRefusedFile || reason == R::libraryRefusedConversion)
            continue;
        // Keeps what follows the closing bracket of the code, without the bracket, colon and
        // space. Codes hold only letters and hyphens, so the first match is the end of the prefix.
        const auto englishText = orvane::importMessages::english (reason, 0).fromFirstOccurrenceOf ("): ", false, false);
        const auto row = "| `" + orvane::importMessages::code (reason) + "` | " + orvane::importMessages::french (reason, 0) + " | "
                       + englishText + " |";
        EXPECT_TRUE (tables.contains (row)) << row;
    }

    // The lookups above show that rows are present but not that there are no others. Counting them
    // catches a duplicate row or one left behind by a removed reason, and it also covers the
    // conversion row, which is not compared as text.
    int refusalRows = 0;
    for (const auto& line : tables)
        refusalRows += line.startsWith ("| `sofa-") ? 1 : 0;
    EXPECT_EQ (refusalRows, (int) everyRefusal().size());
}

#pragma once

#include "HrtfProfile.h"

#include <array>
#include <iterator>

namespace orvane
{
// Everything the plug-in knows about one factory HRTF set.
struct FactoryHrtfSet
{
    HrtfProfile choice;       // its hrtfProfile choice index, kept in saved projects
    const char* resourceName; // its compiled runtime profile: Resources/hrtf/<stem>.ovhrtf is "<stem>_ovhrtf"
    const char* hostName;     // the parameter choice the host shows
    const char* buttonName;   // the split button's name, also the tooltip's
    const char* menuText;     // the library menu's item
    bool startsMenuGroup;     // a separator comes before it in the menu
    const char* holds;        // what it really holds, in French, for the tooltip
    const char* licence;      // origin and licence of the data
};

// The factory library in menu order. A new set is appended at the end, with the next
// choice index after the custom set's (the static_asserts below say which), and its
// profile goes into Resources/hrtf.
inline constexpr FactoryHrtfSet factoryHrtfSets[] {
    { HrtfProfile::sadieKu100, "sadie_ku100_ovhrtf", "SADIE II - KU100", "SADIE II - KU100", "SADIE II - KU100    LIB",
      false,
      "la tête artificielle Neumann KU100 mesurée par la TH Köln (Bernschütz 2013), et non SADIE II",
      "B. Bernschütz, TH Köln (2013), CC BY-SA 3.0" },
    { HrtfProfile::sadieKemar, "sadie_kemar_ovhrtf", "SADIE II - KEMAR", "SADIE II - KEMAR", "SADIE II - KEMAR    LIB",
      false,
      "le mannequin KEMAR du MIT Media Lab, pavillon normal (Gardner et Martin 1994), et non SADIE II",
      "W. G. Gardner and K. D. Martin, MIT Media Lab (1994), terms of MIT's KEMAR distribution" },
    { HrtfProfile::fabian, "fabian_ovhrtf", "FABIAN", "FABIAN", "FABIAN    LIB", false,
      "le simulateur tête et torse FABIAN de la TU Berlin (Brinkmann et al. 2017), plans horizontal et médian "
      "uniquement",
      "F. Brinkmann et al., Audio Communication Group, TU Berlin (2017), CC BY 4.0" },
    { HrtfProfile::hutubsSmall, "hutubs_small_ovhrtf", "HUTUBS - Small", "HUTUBS - SMALL",
      "HUTUBS - SMALL  |  PETITE MORPHOLOGIE    LIB", true,
      "le sujet pp91 de HUTUBS (TU Berlin, Brinkmann et al. 2019), comprimé dans le temps d'un facteur 0,92",
      "F. Brinkmann et al., HUTUBS, TU Berlin (2019), CC BY 4.0; time-scaled by 0.92" },
    { HrtfProfile::hutubsMedium, "hutubs_medium_ovhrtf", "HUTUBS - Medium", "HUTUBS - MEDIUM",
      "HUTUBS - MEDIUM  |  MORPHOLOGIE MOYENNE    LIB", false, "le sujet pp91 de HUTUBS tel que mesuré",
      "F. Brinkmann et al., HUTUBS, TU Berlin (2019), CC BY 4.0" },
    { HrtfProfile::hutubsLarge, "hutubs_large_ovhrtf", "HUTUBS - Large", "HUTUBS - LARGE",
      "HUTUBS - LARGE  |  GRANDE MORPHOLOGIE    LIB", false,
      "le sujet pp91 de HUTUBS, étiré dans le temps d'un facteur 1,08",
      "F. Brinkmann et al., HUTUBS, TU Berlin (2019), CC BY 4.0; time-scaled by 1.08" },
};

inline constexpr int embeddedHrtfProfileCount = (int) std::size (factoryHrtfSets);
inline constexpr int hrtfProfileCount = embeddedHrtfProfileCount + 1;

// The imported set's names where the factory sets have theirs.
inline constexpr const char* customHrtfHostName = "Custom SOFA";
inline constexpr const char* customHrtfButtonName = "CUSTOM SOFA";

// Choice indices only grow: the sets that existed with the custom set keep the indices
// below it, every later one takes the next index after it.
constexpr HrtfProfile appendOnlyChoiceOf (int factoryPosition)
{
    return HrtfProfile { factoryPosition < (int) HrtfProfile::customSofa ? factoryPosition : factoryPosition + 1 };
}

constexpr bool choicesAreAppendOnly()
{
    for (int k = 0; k < embeddedHrtfProfileCount; ++k)
        if (factoryHrtfSets[k].choice != appendOnlyChoiceOf (k))
            return false;

    return true;
}

static_assert (embeddedHrtfProfileCount >= (int) HrtfProfile::customSofa, "a factory set was removed");
static_assert (choicesAreAppendOnly(), "a factory set's choice index would renumber saved projects");

// The position in factoryHrtfSets of a choice index, -1 for the custom set or no set.
constexpr int factoryPositionOf (int choice)
{
    for (int k = 0; k < embeddedHrtfProfileCount; ++k)
        if ((int) factoryHrtfSets[k].choice == choice)
            return k;

    return -1;
}

// The hrtfProfile parameter's choices, by choice index.
constexpr std::array<const char*, hrtfProfileCount> hrtfProfileHostNames()
{
    std::array<const char*, hrtfProfileCount> names {};

    for (int choice = 0; choice < hrtfProfileCount; ++choice)
    {
        const int k = factoryPositionOf (choice);
        names[(size_t) choice] = k < 0 ? customHrtfHostName : factoryHrtfSets[k].hostName;
    }

    return names;
}
} // namespace orvane

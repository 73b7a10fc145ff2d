/*
 * Turns a snapshot of the HRTF state into the library's popup menu, a menu result back into a
 * choice, and the selected set into the split button's label. The functions keep no state: a
 * caller builds the menu from an HrtfMenuState, then passes the id the menu returns to
 * hrtfProfileOfMenuResult. Import and interpolation have ids of their own, outside the range of
 * the choices, so a caller compares those itself.
 */
#include "HrtfProfileMenu.h"

#include "hrtf/FactoryHrtfSets.h"

namespace orvane
{
namespace
{
juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

constexpr int customChoice = (int) HrtfProfile::customSofa;

// A popup menu returns 0 when it is dismissed, so choice 0 must not use that id: it becomes 1.
// hrtfProfileOfMenuResult takes the 1 off again, and the two must change together.
int menuIdOf (int choice) { return choice + 1; }

// A custom set restored with an empty name still needs a name to be chosen by.
juce::String customItemText (const HrtfMenuState& state)
{
    if (! state.customInstalled)
        return utf8 ("AUCUN PROFIL SOFA IMPORT\xc3\x89");

    return (state.customName.isNotEmpty() ? state.customName : juce::String (customHrtfHostName)) + "    SOFA";
}
} // namespace

juce::PopupMenu buildHrtfProfileMenu (const HrtfMenuState& state)
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("FACTORY LIBRARY");

    for (const auto& set : factoryHrtfSets)
    {
        if (set.startsMenuGroup)
            menu.addSeparator();

        // The id follows the set's choice, not its place in the table, so reordering the table
        // moves items without changing what they select.
        const int choice = (int) set.choice;
        menu.addItem (menuIdOf (choice), utf8 (set.menuText), true, state.selected == choice);
    }

    menu.addSectionHeader ("CUSTOM");
    // Without an installed set this item only informs: it shows the placeholder caption and cannot
    // be clicked.
    menu.addItem (menuIdOf (customChoice), customItemText (state), state.customInstalled,
                  state.selected == customChoice);
    menu.addItem (importItemId, state.importInProgress ? "IMPORT SOFA EN COURS..." : "IMPORT SOFA...", state.importAllowed,
                  false);

    // How every set, factory or custom, is heard between its grid points.
    menu.addSeparator();
    menu.addItem (alignedInterpolationItemId, alignedInterpolationCaption(), true, state.alignedInterpolation);
    return menu;
}

juce::String alignedInterpolationCaption() { return "ALIGNED INTERPOLATION"; }

juce::String alignedInterpolationExplanation()
{
    return utf8 ("Interpolation alignée dans le temps, en BINAURAL HQ : entre les points mesurés, les réponses "
                 "sont alignées sur leur arrivée avant d'être mélangées, puis placées au retard interpolé. "
                 "Évite le filtrage en peigne dans les aigus quand la source passe entre deux points. "
                 "Sans effet sur un jeu sans attaque nette (réponses égalisées en champ diffus). "
                 "Désactivée : l'interpolation d'origine. Enregistrée avec le projet.");
}

std::map<juce::String, juce::String> hrtfLibraryExplanations()
{
    // Keyed by the same function that captions the menu item, because the tooltip is looked up by
    // exact caption.
    return { { alignedInterpolationCaption(), alignedInterpolationExplanation() } };
}

int hrtfProfileOfMenuResult (int result)
{
    // A dismissed menu gives -1. The import id 1001 gives 1000, which is refused as long as
    // hrtfProfileCount is at most 1000.
    const int choice = result - 1;
    return choice >= 0 && choice < hrtfProfileCount ? choice : -1;
}

int selectedHrtfProfile (float rawValue)
{
    return juce::jlimit (0, hrtfProfileCount - 1, (int) std::round (rawValue));
}

juce::String binauralSplitLabel (int selected, OutputMode mode, const juce::String& customName)
{
    selected = juce::jlimit (0, hrtfProfileCount - 1, selected);
    // A negative position means the choice is not in the factory table, and is taken as the custom
    // set. The table is indexed only when the position is not negative.
    const int position = factoryPositionOf (selected);
    const bool custom = position < 0;
    const auto name = ! custom                 ? juce::String (factoryHrtfSets[position].buttonName)
                      : customName.isNotEmpty() ? customName
                                                : juce::String (customHrtfButtonName);
    const auto separator = utf8 (" \xc2\xb7 ");
    const auto use = rendersThroughHrtfSet (mode) ? "ACTIF" : "PR\xc3\x89S\xc3\x89L.";
    return utf8 (use) + separator + name + separator + (custom ? "SOFA" : "LIB");
}
} // namespace orvane

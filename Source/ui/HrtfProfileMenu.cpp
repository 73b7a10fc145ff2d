#include "HrtfProfileMenu.h"

#include "hrtf/HrtfProfile.h"

namespace orvane
{
namespace
{
juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

// The split button's names of the sets, in HrtfProfile order.
const char* const splitNames[hrtfProfileCount] = {
    "SADIE II - KU100", "SADIE II - KEMAR", "FABIAN", "HUTUBS - SMALL", "HUTUBS - MEDIUM", "HUTUBS - LARGE", "CUSTOM SOFA"
};

void addFactoryItem (juce::PopupMenu& menu, int profile, const char* text, int selected)
{
    menu.addItem (profile + 1, utf8 (text), true, selected == profile);
}
} // namespace

juce::PopupMenu buildHrtfProfileMenu (const HrtfMenuState& state)
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("FACTORY LIBRARY");
    addFactoryItem (menu, 0, "SADIE II - KU100    LIB", state.selected);
    addFactoryItem (menu, 1, "SADIE II - KEMAR    LIB", state.selected);
    addFactoryItem (menu, 2, "FABIAN    LIB", state.selected);
    menu.addSeparator();
    addFactoryItem (menu, 3, "HUTUBS - SMALL  |  PETITE MORPHOLOGIE    LIB", state.selected);
    addFactoryItem (menu, 4, "HUTUBS - MEDIUM  |  MORPHOLOGIE MOYENNE    LIB", state.selected);
    addFactoryItem (menu, 5, "HUTUBS - LARGE  |  GRANDE MORPHOLOGIE    LIB", state.selected);

    menu.addSectionHeader ("CUSTOM");
    const bool hasCustom = state.customName.isNotEmpty();
    menu.addItem (7, hasCustom ? state.customName + "    SOFA" : utf8 ("AUCUN PROFIL SOFA IMPORT\xc3\x89"), hasCustom,
                  state.selected == 6);
    menu.addItem (importItemId, state.importInProgress ? "IMPORT SOFA EN COURS..." : "IMPORT SOFA...", state.importAllowed,
                  false);
    return menu;
}

int selectedHrtfProfile (float rawValue)
{
    return juce::jlimit (0, hrtfProfileCount - 1, (int) std::round (rawValue));
}

juce::String binauralSplitLabel (int selected, bool binauralOn, const juce::String& customName)
{
    selected = juce::jlimit (0, hrtfProfileCount - 1, selected);
    const bool custom = selected == (int) HrtfProfile::customSofa;
    const auto name = custom && customName.isNotEmpty() ? customName : juce::String (splitNames[selected]);
    const auto separator = utf8 (" \xc2\xb7 ");
    return utf8 (binauralOn ? "ACTIF" : "PR\xc3\x89S\xc3\x89L.") + separator + name + separator + (custom ? "SOFA" : "LIB");
}
} // namespace orvane

/*
 * Checks the HRTF library menu line by line, and the text of the binaural split button. Most tests
 * fill a menu state by hand, or take it from a real processor, build the popup menu from it and
 * read the items back, either by item id or in display order. Two numberings run side by side: a
 * set's index starts at 0 and its menu id is that index plus 1, so the custom set is index 6 and
 * id 7.
 */
#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "shell/PluginProcessor.h"
#include "ui/HrtfProfileMenu.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace
{
struct Item
{
    juce::String text;
    bool enabled, ticked;
};

// Copies the items out, so the result stays valid after a temporary menu is gone. Id 0, which JUCE
// gives to headers and separators, is left out, and a repeated id keeps its last item. Indexing
// the returned map with an absent id adds an entry with empty text and both flags false, so a
// missing line fails as a wrong text.
std::map<int, Item> itemsOf (const juce::PopupMenu& menu)
{
    std::map<int, Item> items;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.itemID != 0)
            items[item.itemID] = { item.text, item.isEnabled, item.isTicked };
    }
    return items;
}

using orvane::test::utf8;

// Every line of the menu in order: section headers as "# TEXT", separators as "---".
std::vector<juce::String> layoutOf (const juce::PopupMenu& menu)
{
    std::vector<juce::String> lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        lines.push_back (item.isSectionHeader ? "# " + item.text : item.isSeparator ? juce::String ("---") : item.text);
    }
    return lines;
}

// Takes the set's index, counted from 0, not its menu id. Fields not assigned here keep the
// defaults of the state type.
orvane::HrtfMenuState menuState (int selected, const char* customName, bool customInstalled)
{
    orvane::HrtfMenuState state;
    state.selected = selected;
    state.customName = utf8 (customName);
    state.customInstalled = customInstalled;
    return state;
}
} // namespace

TEST (HrtfProfileMenu, KeepsItsSectionsGroupsAndTexts)
{
    const std::vector<juce::String> expected {
        "# FACTORY LIBRARY",
        "SADIE II - KU100    LIB",
        "SADIE II - KEMAR    LIB",
        "FABIAN    LIB",
        "---",
        "HUTUBS - SMALL  |  PETITE MORPHOLOGIE    LIB",
        "HUTUBS - MEDIUM  |  MORPHOLOGIE MOYENNE    LIB",
        "HUTUBS - LARGE  |  GRANDE MORPHOLOGIE    LIB",
        "# CUSTOM",
        utf8 ("AUCUN PROFIL SOFA IMPORT\xc3\x89"),
        "IMPORT SOFA...",
        "---",
        "ALIGNED INTERPOLATION",
    };
    // An empty state means no custom set and no import under way. Comparing whole vectors also
    // catches a line that was added, dropped or moved.
    EXPECT_EQ (layoutOf (orvane::buildHrtfProfileMenu ({})), expected);
}

TEST (HrtfProfileMenu, MenuResultsSelectTheSetOfTheirChoiceIndex)
{
    for (int id = 1; id <= orvane::hrtfProfileCount; ++id)
        EXPECT_EQ (orvane::hrtfProfileOfMenuResult (id), id - 1) << id;

    // Ids that stand for no set give -1. Among them is 0, which JUCE returns when a menu is closed
    // without a choice.
    for (int id : { 0, orvane::hrtfProfileCount + 1, orvane::importItemId, orvane::alignedInterpolationItemId, -1 })
        EXPECT_EQ (orvane::hrtfProfileOfMenuResult (id), -1) << id;
}

// The custom item follows whether a set is installed, not whether it has a name.
TEST (HrtfProfileMenu, CustomItemFollowsTheInstalledSet)
{
    struct Case { const char* name; bool installed; const char* text; bool enabled; };
    // Name and installed flag vary independently: a leftover name without a set still gives the
    // disabled placeholder line, and an installed set without a name gets a default title.
    const Case cases[] = {
        { "", false, "AUCUN PROFIL SOFA IMPORT\xc3\x89", false },
        { "my_hrtf", true, "my_hrtf    SOFA", true },
        { "", true, "Custom SOFA    SOFA", true },
        { "stale", false, "AUCUN PROFIL SOFA IMPORT\xc3\x89", false },
    };
    for (const auto& c : cases)
    {
        // Index 6 is selected in each case, so id 7 must be ticked even in the cases where it is
        // disabled.
        auto items = itemsOf (orvane::buildHrtfProfileMenu (menuState (6, c.name, c.installed)));
        EXPECT_EQ (items[7].text, utf8 (c.text)) << c.name << c.installed;
        EXPECT_EQ (items[7].enabled, c.enabled) << c.name << c.installed;
        EXPECT_TRUE (items[7].ticked);
    }
}

// A restored set whose stored name is empty is in use: the menu offers it.
TEST (HrtfProfileMenu, ProcessorWithAnUnnamedRestoredSetEnablesTheCustomItem)
{
    // A saved custom set built by hand, with an empty name and a body of the length the format
    // asks for at 320, each value 0.01.
    juce::ValueTree custom ("CUSTOM_HRTF");
    custom.setProperty ("formatVersion", 1, nullptr);
    custom.setProperty ("displayName", "", nullptr);
    custom.setProperty ("sourceSha256", "", nullptr);
    custom.setProperty ("runtimeData",
                        orvane::encodeRuntimeProfile (
                            std::vector<float> (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.01f)),
                        nullptr);

    orvane::OrvaneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    // The set is appended to a copy of the state, so it can reach the processor only through the
    // restore call below.
    auto state = processor.getParameterState().copyState();
    state.appendChild (custom, nullptr);
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), bytes);
    processor.setStateInformation (bytes.getData(), (int) bytes.getSize());

    // Stops the test here if the restore failed, since the menu checks below would then say
    // nothing about an unnamed set.
    ASSERT_TRUE (processor.isCustomHrtfInstalled());
    EXPECT_TRUE (processor.isHrtfProfileAvailable (6));
    EXPECT_EQ (processor.getCustomHrtfName(), "");

    auto items = itemsOf (orvane::buildHrtfProfileMenu (orvane::hrtfMenuStateOf (processor, 6)));
    EXPECT_TRUE (items[7].enabled);
    EXPECT_TRUE (items[7].ticked);
    EXPECT_EQ (items[7].text, "Custom SOFA    SOFA");

    // Without a custom set the item is disabled again.
    auto plain = processor.getParameterState().copyState();
    // Nothing is stripped from the copied state, so this step relies on the parameter tree itself
    // holding no CUSTOM_HRTF child after the first restore.
    juce::MemoryBlock withoutCustom;
    juce::AudioProcessor::copyXmlToBinary (*plain.createXml(), withoutCustom);
    processor.setStateInformation (withoutCustom.getData(), (int) withoutCustom.getSize());
    items = itemsOf (orvane::buildHrtfProfileMenu (orvane::hrtfMenuStateOf (processor, 6)));
    EXPECT_FALSE (processor.isCustomHrtfInstalled());
    EXPECT_FALSE (items[7].enabled);
}

TEST (HrtfProfileMenu, TicksTheSelectedSetAndOffersTheCustomOneOnlyWhenItExists)
{
    auto items = itemsOf (orvane::buildHrtfProfileMenu (menuState (3, "", false)));
    // Seven sets plus the import line and the interpolation switch make nine items. The size is
    // checked before the map is indexed, because indexing an absent id would add it.
    ASSERT_EQ (items.size(), (size_t) orvane::hrtfProfileCount + 2);
    // Index 3 was selected, so id 4 is the one ticked item among the sets.
    for (int id = 1; id <= orvane::hrtfProfileCount; ++id)
        EXPECT_EQ (items[id].ticked, id == 4) << id;
    EXPECT_EQ (items[4].text, "HUTUBS - SMALL  |  PETITE MORPHOLOGIE    LIB");
    EXPECT_EQ (items[7].text, utf8 ("AUCUN PROFIL SOFA IMPORT\xc3\x89"));
    EXPECT_FALSE (items[7].enabled);
    EXPECT_EQ (items[1001].text, "IMPORT SOFA...");
    EXPECT_TRUE (items[1001].enabled);

    // A running import changes and disables its own line only; the custom set already in use stays
    // enabled and ticked.
    auto importing = menuState (6, "my_hrtf", true);
    importing.importInProgress = true;
    importing.importAllowed = false;
    items = itemsOf (orvane::buildHrtfProfileMenu (importing));
    EXPECT_EQ (items[7].text, "my_hrtf    SOFA");
    EXPECT_TRUE (items[7].enabled);
    EXPECT_TRUE (items[7].ticked);
    EXPECT_EQ (items[1001].text, "IMPORT SOFA EN COURS...");
    EXPECT_FALSE (items[1001].enabled);
}

// The switch is ticked while the option is on, for factory and custom sets alike.
TEST (HrtfProfileMenu, AlignedInterpolationIsATickedSwitchForEverySet)
{
    for (const bool on : { false, true })
        for (const int selected : { 0, 6 })
        {
            auto state = menuState (selected, "my_hrtf", true);
            state.alignedInterpolation = on;
            // The map is a temporary, so the item must be copied out of it; a reference would
            // dangle after this statement.
            const auto item = itemsOf (orvane::buildHrtfProfileMenu (state))[orvane::alignedInterpolationItemId];
            EXPECT_EQ (item.text, "ALIGNED INTERPOLATION");
            EXPECT_TRUE (item.enabled);
            EXPECT_EQ (item.ticked, on) << selected;
        }

    // Explanations are looked up by the item's text, so the key has to match the menu line
    // exactly.
    EXPECT_EQ (orvane::hrtfLibraryExplanations(),
               (std::map<juce::String, juce::String> { { "ALIGNED INTERPOLATION", orvane::alignedInterpolationExplanation() } }));
}

TEST (HrtfProfileMenu, SplitLabelNamesStateSetAndSource)
{
    using orvane::OutputMode;
    struct Case { int selected; OutputMode mode; const char* custom; const char* expected; };
    // Stereo mode gives the preselected wording and binaural the active one. The custom name
    // counts only at index 6: the row with index 5 ignores my_hrtf. An empty name there falls back
    // to a title in capitals, unlike the menu's own.
    const Case cases[] = {
        { 0, OutputMode::stereo, "", "PR\xc3\x89S\xc3\x89L. \xc2\xb7 SADIE II - KU100 \xc2\xb7 LIB" },
        { 0, OutputMode::binaural, "", "ACTIF \xc2\xb7 SADIE II - KU100 \xc2\xb7 LIB" },
        { 5, OutputMode::binaural, "my_hrtf", "ACTIF \xc2\xb7 HUTUBS - LARGE \xc2\xb7 LIB" },
        { 6, OutputMode::stereo, "my_hrtf", "PR\xc3\x89S\xc3\x89L. \xc2\xb7 my_hrtf \xc2\xb7 SOFA" },
        { 6, OutputMode::binaural, "", "ACTIF \xc2\xb7 CUSTOM SOFA \xc2\xb7 SOFA" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (orvane::binauralSplitLabel (c.selected, c.mode, c.custom), utf8 (c.expected));

    // The parameter value is rounded, then kept within the sets: 2.5 goes up to 3, 99 stops at the
    // last index and -1 at 0.
    EXPECT_EQ (orvane::selectedHrtfProfile (2.5f), 3);
    EXPECT_EQ (orvane::selectedHrtfProfile (99.0f), orvane::hrtfProfileCount - 1);
    EXPECT_EQ (orvane::selectedHrtfProfile (-1.0f), 0);
}

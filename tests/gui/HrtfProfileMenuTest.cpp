#include "ui/HrtfProfileMenu.h"

#include <gtest/gtest.h>

namespace
{
struct Item
{
    juce::String text;
    bool enabled, ticked;
};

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

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }
} // namespace

TEST (HrtfProfileMenu, TicksTheSelectedSetAndOffersTheCustomOneOnlyWhenItExists)
{
    auto items = itemsOf (orvane::buildHrtfProfileMenu ({ 3, {}, false, true }));
    ASSERT_EQ (items.size(), 8u);
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ (items[id].ticked, id == 4) << id;
    EXPECT_EQ (items[4].text, "HUTUBS - SMALL  |  PETITE MORPHOLOGIE    LIB");
    EXPECT_EQ (items[7].text, utf8 ("AUCUN PROFIL SOFA IMPORT\xc3\x89"));
    EXPECT_FALSE (items[7].enabled);
    EXPECT_EQ (items[1001].text, "IMPORT SOFA...");
    EXPECT_TRUE (items[1001].enabled);

    items = itemsOf (orvane::buildHrtfProfileMenu ({ 6, "my_hrtf", true, false }));
    EXPECT_EQ (items[7].text, "my_hrtf    SOFA");
    EXPECT_TRUE (items[7].enabled);
    EXPECT_TRUE (items[7].ticked);
    EXPECT_EQ (items[1001].text, "IMPORT SOFA EN COURS...");
    EXPECT_FALSE (items[1001].enabled);
}

TEST (HrtfProfileMenu, SplitLabelNamesStateSetAndSource)
{
    struct Case { int selected; bool on; const char* custom; const char* expected; };
    const Case cases[] = {
        { 0, false, "", "PR\xc3\x89S\xc3\x89L. \xc2\xb7 SADIE II - KU100 \xc2\xb7 LIB" },
        { 0, true, "", "ACTIF \xc2\xb7 SADIE II - KU100 \xc2\xb7 LIB" },
        { 5, true, "my_hrtf", "ACTIF \xc2\xb7 HUTUBS - LARGE \xc2\xb7 LIB" },
        { 6, false, "my_hrtf", "PR\xc3\x89S\xc3\x89L. \xc2\xb7 my_hrtf \xc2\xb7 SOFA" },
        { 6, true, "", "ACTIF \xc2\xb7 CUSTOM SOFA \xc2\xb7 SOFA" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (orvane::binauralSplitLabel (c.selected, c.on, c.custom), utf8 (c.expected));

    EXPECT_EQ (orvane::selectedHrtfProfile (2.5f), 3);
    EXPECT_EQ (orvane::selectedHrtfProfile (9.0f), 6);
    EXPECT_EQ (orvane::selectedHrtfProfile (-1.0f), 0);
}

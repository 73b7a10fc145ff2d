/*
 * Checks the head tracking part of the profile menu without showing a menu or opening a port. A
 * test makes settings and a receiver state by hand, builds the library menu with the section
 * added, and reads the lines back as plain values to compare. The other tests call the functions
 * behind the menu directly: from item to id and back, from a chosen item to the new settings, from
 * a status to its texts, and from typed text to a port.
 */
#include "HeadTrackingFixture.h"
#include "support/Utf8.h"

#include "ui/HeadTrackingMenu.h"
#include "ui/HeadTrackingPortDialog.h"
#include "ui/HrtfProfileMenu.h"

#include <gtest/gtest.h>

namespace
{
using orvane::headTrackingTexts::Item;
using State = orvane::HeadTracker::State;

using orvane::test::utf8;

// One menu line reduced to what the tests compare, so a whole section can be checked with a single
// equality.
struct Line
{
    juce::String text;
    int id;
    bool enabled, ticked;

    bool operator== (const Line& o) const { return text == o.text && id == o.id && enabled == o.enabled && ticked == o.ticked; }
};

// Found by GoogleTest through its argument type, so a failed comparison prints readable lines in
// place of raw bytes.
void PrintTo (const Line& l, std::ostream* os) { *os << l.text << " #" << l.id << (l.enabled ? "" : " disabled") << (l.ticked ? " ticked" : ""); }

// The menu's lines from its HEAD TRACKING header on: headers as "# TEXT", separators as "---".
std::vector<Line> sectionOf (const juce::PopupMenu& menu)
{
    std::vector<Line> lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        const auto text = item.isSectionHeader ? "# " + item.text : item.isSeparator ? juce::String ("---") : item.text;
        // Nothing is kept until the header is met; from then on the list is not empty, so each
        // later line is kept too. The match is on the whole text, so the item HEAD TRACKING IN
        // RENDERS cannot start the section.
        if (text == "# HEAD TRACKING" || ! lines.empty())
            lines.push_back ({ text, item.itemID, item.isEnabled, item.isTicked });
    }
    return lines;
}

// The port is copied from the settings into the status, so both parts of the state name the same
// one. The default age of -1 stands for no message received yet.
orvane::HeadTrackingMenuState stateOf (orvane::HeadTrackingSettings settings, State state, double age = -1.0)
{
    return { settings, { state, settings.port, age } };
}

// Adds the section to a library built from an empty state, the same one the plain menu is built
// from when the two are compared.
juce::PopupMenu libraryWithSection (const orvane::HeadTrackingMenuState& state)
{
    auto menu = orvane::buildHrtfProfileMenu ({});
    orvane::addHeadTrackingSection (menu, state, [] { return std::nullopt; });
    return menu;
}

int id (Item item) { return orvane::headTrackingItemId (item); }
} // namespace

// The section ends the library menu, whose own lines stay as they were.
TEST (HeadTrackingMenu, EndsTheLibraryWithItsCaptionsTicksAndStatus)
{
    orvane::HeadTrackingSettings settings;
    settings.enabled = true;
    settings.port = 9123;
    settings.invertPitch = true;
    settings.inRenders = true;

    const auto menu = libraryWithSection (stateOf (settings, State::listening));
    const std::vector<Line> expected {
        { "# HEAD TRACKING", 0, true, false },
        { "ENABLED", id (Item::enabled), true, true },
        { utf8 ("\xc3\x80 l'\xc3\xa9" "coute sur le port 9123 \xc2\xb7 aucun message re\xc3\xa7u"), -1, false, false }, // no result
        { "PORT 9123...", id (Item::port), true, false },
        { "---", 0, true, false },
        { "INVERT YAW", id (Item::invertYaw), true, false },
        { "INVERT PITCH", id (Item::invertPitch), true, true },
        { "INVERT ROLL", id (Item::invertRoll), true, false },
        { "RECENTRER", id (Item::recentre), true, false },
        { "---", 0, true, false },
        { "HEAD TRACKING IN RENDERS", id (Item::inRenders), true, true },
    };
    // Compares order, ids, ticks and enabled flags at once. Only the switches set above are
    // ticked, and the status line is disabled with the id -1, so it cannot be chosen.
    EXPECT_EQ (sectionOf (menu), expected);

    // Everything before the section is the library as the plain menu shows it.
    std::vector<juce::String> before, plain;
    // next() must come first in the condition, as it moves the iterator to the item that is then
    // read. The loop stops at the section's header.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next() && it.getItem().text != "HEAD TRACKING";)
        before.push_back (it.getItem().text);
    const auto library = orvane::buildHrtfProfileMenu ({});
    for (juce::PopupMenu::MenuItemIterator it (library); it.next();)
        plain.push_back (it.getItem().text);
    EXPECT_EQ (before, plain);
}

// Each switch is ticked by its own setting alone; RECENTRER needs a listening receiver.
TEST (HeadTrackingMenu, TicksFollowTheSettingsAndRecentreTheReceiver)
{
    // Pairs an item with a pointer to its member of the settings, so the test can set one flag at
    // a time.
    struct Case { Item item; bool orvane::HeadTrackingSettings::*flag; };
    const Case switches[] = {
        { Item::enabled, &orvane::HeadTrackingSettings::enabled },
        { Item::invertYaw, &orvane::HeadTrackingSettings::invertYaw },
        { Item::invertPitch, &orvane::HeadTrackingSettings::invertPitch },
        { Item::invertRoll, &orvane::HeadTrackingSettings::invertRoll },
        { Item::inRenders, &orvane::HeadTrackingSettings::inRenders },
    };

    for (const auto& c : switches)
    {
        orvane::HeadTrackingSettings settings;
        settings.*c.flag = true;
        // Covers every line and not only the switch itself: with one flag set, the lines of the
        // other items, the headers and the separators must stay without a tick.
        for (const auto& line : sectionOf (libraryWithSection (stateOf (settings, State::off))))
            EXPECT_EQ (line.ticked, line.id == id (c.item)) << line.text << " with " << orvane::headTrackingTexts::caption (c.item, 8000);
    }

    // With default settings and each receiver state in turn, RECENTRER is enabled for listening
    // alone; a fixed pose or a port fault leaves it disabled.
    for (const auto state : { State::off, State::listening, State::portInUse, State::portNotAllowed, State::portFailed, State::fixedPose })
        for (const auto& line : sectionOf (libraryWithSection (stateOf ({}, state))))
        {
            if (line.id == id (Item::recentre))
            {
                EXPECT_EQ (line.enabled, state == State::listening) << (int) state;
            }
        }
}

TEST (HeadTrackingMenu, ResultsToggleTheirOwnSettingOnly)
{
    for (const auto item : orvane::headTrackingTexts::allItems)
        EXPECT_EQ (orvane::headTrackingItemOf (id (item)), item);

    // Ids of the library itself and the two just outside the section's range must give no item.
    // The last one relies on inRenders having the highest id of the section.
    for (const int other : { 0, 1, 7, orvane::importItemId, orvane::firstHeadTrackingItemId - 1, id (Item::inRenders) + 1 })
        EXPECT_FALSE (orvane::headTrackingItemOf (other).has_value()) << other;

    orvane::HeadTrackingSettings start;
    start.port = 9001;
    // One switch starts on, so its case must turn it off; code that only ever set flags would fail
    // there.
    start.invertRoll = true;

    // Works on a copy of the start settings, so each expected value differs from them by one
    // change and keeps port 9001.
    const auto toggled = [&] (auto change) { auto s = start; change (s); return s; };
    const std::pair<Item, orvane::HeadTrackingSettings> cases[] = {
        { Item::enabled, toggled ([] (auto& s) { s.enabled = true; }) },
        { Item::invertYaw, toggled ([] (auto& s) { s.invertYaw = true; }) },
        { Item::invertPitch, toggled ([] (auto& s) { s.invertPitch = true; }) },
        { Item::invertRoll, toggled ([] (auto& s) { s.invertRoll = false; }) },
        { Item::inRenders, toggled ([] (auto& s) { s.inRenders = true; }) },
        { Item::port, start },
        { Item::recentre, start },
    };
    // The whole settings are compared, so a choice that also altered another field would fail.
    // PORT and RECENTRER must return them unchanged.
    for (const auto& [item, expected] : cases)
        EXPECT_TRUE (orvane::settingsAfterChoosing (start, item) == expected) << orvane::headTrackingTexts::caption (item, 9001);
}

TEST (HeadTrackingMenu, StatusSaysWhereItListensOrWhatToDo)
{
    // An age of -1 gives the text for no message. Otherwise the age is shown with one decimal and
    // a comma, so 12.04 becomes 12,0 s, and a long one in whole minutes: 185 seconds is 3 min.
    // Only the three port failures count as faults.
    struct Case { State state; double age; const char* status; const char* badge; bool fault; };
    const Case cases[] = {
        { State::off, -1.0, "R\xc3\xa9" "ception arr\xc3\xaat\xc3\xa9" "e\xc2\xa0: cochez ENABLED pour \xc3\xa9" "couter le tracker.", "", false },
        { State::listening, -1.0, "\xc3\x80 l'\xc3\xa9" "coute sur le port 8000 \xc2\xb7 aucun message re\xc3\xa7u",
          "HEAD TRACKING \xc2\xb7 PORT 8000 \xc2\xb7 AUCUN MESSAGE", false },
        { State::listening, 0.3, "\xc3\x80 l'\xc3\xa9" "coute sur le port 8000 \xc2\xb7 dernier message il y a 0,3 s",
          "HEAD TRACKING \xc2\xb7 PORT 8000 \xc2\xb7 0,3 s", false },
        { State::listening, 12.04, "\xc3\x80 l'\xc3\xa9" "coute sur le port 8000 \xc2\xb7 dernier message il y a 12,0 s",
          "HEAD TRACKING \xc2\xb7 PORT 8000 \xc2\xb7 12,0 s", false },
        { State::listening, 185.0, "\xc3\x80 l'\xc3\xa9" "coute sur le port 8000 \xc2\xb7 dernier message il y a 3 min",
          "HEAD TRACKING \xc2\xb7 PORT 8000 \xc2\xb7 3 min", false },
        { State::portInUse, -1.0, "Le port 8000 est d\xc3\xa9j\xc3\xa0 utilis\xc3\xa9 par un autre programme\xc2\xa0: fermez-le ou "
                                  "choisissez un autre port, et r\xc3\xa9glez le m\xc3\xaame dans le tracker.",
          "HEAD TRACKING \xc2\xb7 PORT 8000 OCCUP\xc3\x89", true },
        { State::portNotAllowed, -1.0, "Le syst\xc3\xa8me refuse l'acc\xc3\xa8s au port 8000\xc2\xa0: choisissez un autre port de 1024 "
                                       "\xc3\xa0 65535, et r\xc3\xa9glez le m\xc3\xaame dans le tracker.",
          "HEAD TRACKING \xc2\xb7 PORT 8000 INTERDIT", true },
        { State::portFailed, -1.0, "Le port 8000 n'a pas pu \xc3\xaatre ouvert\xc2\xa0: v\xc3\xa9rifiez la connexion r\xc3\xa9seau ou "
                                   "choisissez un autre port.",
          "HEAD TRACKING \xc2\xb7 PORT 8000 INDISPONIBLE", true },
        { State::fixedPose, -1.0, "Orientation fixe impos\xc3\xa9" "e par ORVANE_HEAD_YPR\xc2\xa0: le tracker n'est pas \xc3\xa9" "cout\xc3\xa9.",
          "HEAD TRACKING \xc2\xb7 ORIENTATION FIXE", false },
    };
    for (const auto& c : cases)
    {
        const orvane::HeadTracker::Status status { c.state, 8000, c.age };
        EXPECT_EQ (orvane::headTrackingTexts::status (status), utf8 (c.status));
        EXPECT_EQ (orvane::headTrackingTexts::badge (status), utf8 (c.badge));
        EXPECT_EQ (orvane::headTrackingTexts::isFault (c.state), c.fault);
    }
}

// Every item explains itself, by the very caption the menu shows for it.
TEST (HeadTrackingMenu, EveryItemHasItsOwnFrenchExplanation)
{
    orvane::HeadTrackingSettings settings;
    settings.port = 4242;
    const auto state = stateOf (settings, State::listening);
    const auto texts = orvane::headTrackingExplanations (state);

    std::set<juce::String> distinct;
    for (const auto& line : sectionOf (libraryWithSection (state)))
    {
        // Headers and separators have the id 0 and the status line -1; none of them is an item to
        // explain.
        if (line.id <= 0)
            continue;
        // The texts are looked up by caption, port number included, so the explanations must be
        // built from the same state as the menu.
        ASSERT_EQ (texts.count (line.text), 1u) << line.text;
        const auto& text = texts.at (line.text);
        EXPECT_GT (text.length(), 60) << line.text;
        EXPECT_TRUE (text.endsWithChar ('.')) << line.text;
        distinct.insert (text);
    }
    // A set drops duplicates, so its size equals the number of items only if each has a line in
    // the menu and no two share a text.
    EXPECT_EQ (distinct.size(), std::size (orvane::headTrackingTexts::allItems));
    EXPECT_TRUE (texts.at ("PORT 4242...").contains (utf8 ("de 1024 \xc3\xa0 65535")));
    EXPECT_TRUE (texts.at ("RECENTRER").contains ("nouvel avant"));
}

// Spaces around the number and leading zeros are accepted, so 09000 gives 9000. A sign, a decimal
// point, a space inside or a trailing letter refuses the whole text, even where the digits alone
// would be a valid port. Both ends of the range are tried with their neighbours: 1023 and 1024,
// 65535 and 65536.
TEST (HeadTrackingMenu, PortTextMustBeAWholeNumberFrom1024To65535)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        { "8000", 8000 },  { " 1024 ", 1024 }, { "65535", 65535 }, { "09000", 9000 }, { "80", std::nullopt },
        { "1023", std::nullopt }, { "65536", std::nullopt }, { "70000", std::nullopt }, { "123456", std::nullopt },
        { "", std::nullopt }, { "   ", std::nullopt }, { "huit mille", std::nullopt }, { "8000a", std::nullopt },
        { "-8000", std::nullopt }, { "+8000", std::nullopt }, { "8000.5", std::nullopt }, { "8 000", std::nullopt },
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ (orvane::portOfText (text), port) << '"' << text << '"';

    // The refusal quotes what was typed without the spaces around it: " 80 " appears as 80 between
    // the French quotation marks.
    EXPECT_EQ (orvane::headTrackingTexts::portRefusal (" 80 "),
               utf8 ("Port refus\xc3\xa9\xc2\xa0: \xc2\xab\xc2\xa0" "80\xc2\xa0\xc2\xbb n'est pas un nombre entier de 1024 \xc3\xa0 65535. "
                     "Entrez par exemple 8000."));
}

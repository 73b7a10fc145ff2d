/*
 * Builds the head tracking section of a popup menu and turns the menu's result back into an item.
 * A snapshot of settings and status fills the captions, ticks and enabled states; each item
 * travels through the menu as a number that headTrackingItemOf reverses. settingsAfterChoosing
 * only computes new settings and leaves applying them to the caller. After the menu is built only
 * the status line changes, by polling its source on a timer.
 */
#include "HeadTrackingMenu.h"

#include "Palette.h"

namespace orvane
{
namespace
{
using headTrackingTexts::Item;

bool isTicked (const HeadTrackingSettings& s, Item item)
{
    switch (item)
    {
        case Item::enabled: return s.enabled;
        case Item::invertYaw: return s.invertYaw;
        case Item::invertPitch: return s.invertPitch;
        case Item::invertRoll: return s.invertRoll;
        case Item::inRenders: return s.inRenders;
        // These two are actions with no on or off state, so they never carry a tick.
        case Item::port:
        case Item::recentre: return false;
    }

    return false;
}

// The receiver's status under its switch: a line of French in the menu's small print, in
// the warning colour when the port cannot be opened, refreshed while the menu is open.
class StatusLine : public juce::PopupMenu::CustomComponent,
                   private juce::Timer
{
public:
    // Passing false to the base class keeps a click on the line from choosing it and closing the
    // menu.
    StatusLine (HeadTracker::Status initial, HeadTrackingStatusSource source)
        : CustomComponent (false), status (initial), statusNow (std::move (source))
    {
        startTimer (refreshMs);
    }

    void getIdealSize (int& idealWidth, int& idealHeight) override
    {
        idealWidth = width;
        // The height follows the status held when the menu asks: 23 pixels for one line, 53 for
        // three.
        idealHeight = lineCount() * lineHeight + 8;
    }

    void paint (juce::Graphics& g) override
    {
        const auto fault = headTrackingTexts::isFault (status.state);
        g.setColour (fault ? palette::red.brighter (0.9f) : findColour (juce::PopupMenu::textColourId).withAlpha (0.62f));
        g.setFont (font());
        // The scale of 1 forbids squeezing the letters, so long text wraps, up to three lines.
        g.drawFittedText (headTrackingTexts::status (status), getLocalBounds().reduced (indent, 2), juce::Justification::centredLeft,
                          maxLines, 1.0f);
    }

private:
    static constexpr int refreshMs = 100, width = 390, lineHeight = 15, indent = 19, maxLines = 3;

    static juce::Font font() { return juce::Font (13.0f); }

    int lineCount() const
    {
        const auto textWidth = font().getStringWidthFloat (headTrackingTexts::status (status));
        // A line counts as 390 - 38 - 8 = 344 pixels, 8 less than paint's text area, as slack for
        // words that wrap early. A text 700 pixels wide gives 2.03 and so three lines. Even an
        // empty text keeps one line.
        return juce::jlimit (1, maxLines, (int) std::ceil (textWidth / (float) (width - 2 * indent - 8)));
    }

    void timerCallback() override
    {
        // With no status to be had, the line keeps showing the last one. Otherwise it repaints on
        // every tick, because the age of the last message grows even when the state stays the
        // same.
        if (const auto now = statusNow())
        {
            status = *now;
            repaint();
        }
    }

    HeadTracker::Status status;
    HeadTrackingStatusSource statusNow;
};
} // namespace

HeadTrackingMenuState headTrackingMenuStateOf (const HeadTracker& tracker)
{
    return { tracker.getSettings(), tracker.getStatus() };
}

// Must stay the exact counterpart of headTrackingItemOf, which calls it to compare ids.
int headTrackingItemId (Item item) { return firstHeadTrackingItemId + (int) item; }

std::optional<Item> headTrackingItemOf (int result)
{
    // Searching the known items, rather than subtracting the first id, makes any foreign result
    // come back empty: 0 from a dismissed menu, or an id of the library above.
    for (const auto item : headTrackingTexts::allItems)
        if (headTrackingItemId (item) == result)
            return item;

    return std::nullopt;
}

void addHeadTrackingSection (juce::PopupMenu& menu, const HeadTrackingMenuState& state, HeadTrackingStatusSource statusNow)
{
    const auto add = [&] (Item item, bool enabled) {
        menu.addItem (headTrackingItemId (item), headTrackingTexts::caption (item, state.settings.port), enabled,
                      isTicked (state.settings, item));
    };

    menu.addSectionHeader (headTrackingTexts::sectionHeader());
    add (Item::enabled, true);

    juce::PopupMenu::Item statusLine (headTrackingTexts::status (state.status));
    statusLine.setEnabled (false);
    // The menu item holds the line by reference count, so the line and its timer end when the menu
    // lets go of it. statusNow is moved from here and must not be used further down.
    statusLine.setCustomComponent (new StatusLine (state.status, std::move (statusNow)));
    menu.addItem (std::move (statusLine));

    add (Item::port, true);
    menu.addSeparator();
    add (Item::invertYaw, true);
    add (Item::invertPitch, true);
    add (Item::invertRoll, true);
    // Judged from the snapshot, so it does not switch on or off while the menu stays open.
    add (Item::recentre, state.status.state == HeadTracker::State::listening);
    menu.addSeparator();
    add (Item::inRenders, true);
}

// Works on its own copy, so the caller's settings stay untouched until it applies the result.
HeadTrackingSettings settingsAfterChoosing (HeadTrackingSettings s, Item item)
{
    switch (item)
    {
        case Item::enabled: s.enabled = ! s.enabled; break;
        case Item::invertYaw: s.invertYaw = ! s.invertYaw; break;
        case Item::invertPitch: s.invertPitch = ! s.invertPitch; break;
        case Item::invertRoll: s.invertRoll = ! s.invertRoll; break;
        case Item::inRenders: s.inRenders = ! s.inRenders; break;
        // Neither is a switch, so the settings come back unchanged.
        case Item::port:
        case Item::recentre: break;
    }

    return s;
}

std::map<juce::String, juce::String> headTrackingExplanations (const HeadTrackingMenuState& state)
{
    std::map<juce::String, juce::String> texts;

    for (const auto item : headTrackingTexts::allItems)
        texts[headTrackingTexts::caption (item, state.settings.port)] = headTrackingTexts::explanation (item);

    return texts;
}
} // namespace orvane

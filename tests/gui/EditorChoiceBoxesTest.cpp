#include "EditorFixture.h"

namespace
{
using EditorChoiceBoxesTest = EditorTest;

juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));
    return items;
}
} // namespace

// The boxes take their items from the parameters; these are the captions the window must show,
// and a choice picked in a box reaches its parameter as that choice's index.
TEST_F (EditorChoiceBoxesTest, BoxesShowTheCaptionsAndSetTheirParameter)
{
    struct Case { orvane::Control box; const char* id; juce::StringArray items; };
    const Case cases[] = {
        { orvane::Control::drawModeBox, orvane::ParamIds::drawMode, { "PATH DRAW", "LIVE DRAW" } },
        { orvane::Control::lengthBox, orvane::ParamIds::length, { "1 BEAT", "2 BEATS", "1 BAR", "2 BARS", "4 BARS", "8 BARS", "16 BARS", "32 BARS",
                                      "64 BARS", "128 BARS", "FULL TAKE" } },
        { orvane::Control::triggerBox, orvane::ParamIds::triggerMode, { "NOW", "NEXT BEAT", "NEXT BAR" } },
    };

    open();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto* box = control<juce::ComboBox> (c.box);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (itemsOf (*box), c.items);

        const int last = c.items.size() - 1;
        box->setSelectedItemIndex (last, juce::sendNotificationSync);
        EXPECT_EQ (processor.getParameterState().getRawParameterValue (c.id)->load(), (float) last);
    }
}

/*
 * Checks how a choice typed as text becomes the index of a parameter's choice, and how a refusal
 * is worded. A text that fits one choice gives its index and no error; one that fits several or
 * none gives -1 and a message that lists the candidates.
 */
#include "ChoiceArgument.h"

#include <gtest/gtest.h>

using namespace orvane::host;

TEST (ChoiceArgument, FindsAChoiceByItsNameOrWordsOfItsNameOnly)
{
    // Whole words count, in any order and case, and a plural s may be missing or extra: '4 bar'
    // finds 4 Bars and '1 bars' finds 1 Bar, while the fragment 'ba' fits nothing.
    const struct
    {
        const char* id;
        const char* text;
        int index;          // -1: refused
        const char* error;  // the start of the refusal
    } cases[] = {
        { "length", "4 Bars", 4, "" },
        { "length", "4 bars", 4, "" },
        { "length", "4 bar", 4, "" },
        { "length", "1 bars", 2, "" },
        { "length", "  Full   Take ", 10, "" },
        { "length", "full", 10, "" },
        { "length", "take full", 10, "" },
        { "length", "bar", -1, "'bar' fits several choices of 'length': 1 Bar, 2 Bars, 4 Bars, 8 Bars, 16 Bars" },
        { "length", "beat", -1, "'beat' fits several choices of 'length': 1 Beat, 2 Beats (give more of the name)" },
        { "length", "3 bars", -1, "unknown choice for 'length': '3 bars' (0 = 1 Beat, 1 = 2 Beats, 2 = 1 Bar," },
        { "length", "ba", -1, "unknown choice for 'length': 'ba'" },
        { "triggerMode", "bar", 2, "" },
        { "triggerMode", "BEATS", 1, "" },
        { "triggerMode", "now", 0, "" },
        { "triggerMode", "next", -1, "'next' fits several choices of 'triggerMode': Next Beat, Next Bar" },
        { "drawMode", "live", 1, "" },
        { "drawMode", "draw", -1, "'draw' fits several choices of 'drawMode': Path Draw, Live Draw" },
        { "hrtfProfile", "ku100", 0, "" },
        { "hrtfProfile", "HUTUBS - Medium", 4, "" },
        { "hrtfProfile", "sadie", -1, "'sadie' fits several choices" },
        { "hrtfProfile", "-", -1, "unknown choice for 'hrtfProfile': '-'" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " = '" + c.text + "'");
        juce::String error;
        EXPECT_EQ (choiceIndexFromName (c.id, choicesOfParameter (c.id), c.text, error), c.index);
        // An accepted row expects "", which any string starts with, so for those rows only the
        // next check proves that no error was set.
        EXPECT_TRUE (error.startsWith (c.error)) << error;
        EXPECT_EQ (error.isEmpty(), c.index >= 0) << error;
    }
}

TEST (ChoiceArgument, ListsTheChoicesOfChoiceParametersOnly)
{
    EXPECT_EQ (listOfChoices (choicesOfParameter ("triggerMode")), "0 = Now, 1 = Next Beat, 2 = Next Bar");
    // Eleven choices make 10 the last index, the one expected for Full Take above.
    EXPECT_EQ (choicesOfParameter ("length").size(), 11);
    EXPECT_TRUE (choicesOfParameter ("x").isEmpty());
    EXPECT_TRUE (choicesOfParameter ("loop").isEmpty());
}

#include "gui/WindowFixture.h"
#include "platform/RunningUnderWine.h"
#include "ui/VerticalBlankStandIn.h"

namespace
{
// Wine keeps its settings in the registry under its own name; Windows has no such key.
TEST (RunningUnderWineTest, AgreesWithTheRegistry)
{
    EXPECT_EQ (orvane::platform::runningUnderWine(),
               juce::WindowsRegistry::keyExists ("HKEY_LOCAL_MACHINE\\Software\\Wine\\"));
}

// Paints the number it was last asked to show.
class NumberWindow : public juce::Component
{
public:
    explicit NumberWindow (bool opaque)
    {
        setOpaque (opaque);
        setSize (240, 120);
    }

    void show (int number)
    {
        wanted = number;
        repaint();
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::darkslategrey);
        g.setColour (juce::Colours::white);
        g.drawText (juce::String (wanted), getLocalBounds(), juce::Justification::centred);
        shown = wanted;
    }

    int shown = -1;

private:
    int wanted = 0;
};

struct WindowKind
{
    const char* name;
    int styleFlags;
    bool opaque;
};

void PrintTo (const WindowKind& kind, std::ostream* out) { *out << kind.name; }

class VerticalBlankStandInTest : public WindowTest, public ::testing::WithParamInterface<WindowKind>
{
};

// After its first frame, a window paints each repaint it is asked for: on Windows at the
// display's vertical blank, under Wine through the stand-in. (Wine paints a new window twice
// by itself: one repaint alone proves nothing.)
TEST_P (VerticalBlankStandInTest, AWindowRepaintsAfterItsFirstFrame)
{
    const orvane::VerticalBlankStandIn standIn;
    NumberWindow window (GetParam().opaque);
    shown = &window;
    window.addToDesktop (GetParam().styleFlags);
    window.setVisible (true);
    ASSERT_TRUE (waitUntil ([&] { return window.shown == 0; })) << "no first frame";

    for (int number = 1; number <= 3; ++number)
    {
        window.show (number);
        ASSERT_TRUE (waitUntil ([&] { return window.shown == number; })) << "still showing " << window.shown;
    }
}

using Style = juce::ComponentPeer::StyleFlags;
INSTANTIATE_TEST_SUITE_P (
    Kinds, VerticalBlankStandInTest,
    // A program's window, and a see-through one, as orvane-host shows an editor: JUCE paints
    // those whole, through another route.
    ::testing::Values (WindowKind { "ProgramWindow", Style::windowHasTitleBar | Style::windowAppearsOnTaskbar, true },
                       WindowKind { "SeeThroughWindow", Style::windowIsTemporary, false }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace

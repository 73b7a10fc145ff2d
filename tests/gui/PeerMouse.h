#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Drives a component's window with mouse events through its peer, as the X event handler
// does: JUCE's own mouse source routes them, counts clicks and detects drags. Time is
// simulated, so presses are a double click only when a test asks for one.
class PeerMouse
{
public:
    explicit PeerMouse (juce::Component& c) : component (c) {}

    void press (juce::Point<float> p, juce::ModifierKeys::Flags button = juce::ModifierKeys::leftButtonModifier)
    {
        clock() += separateClickGapMs;
        buttons = button;
        send (p);
    }

    void dragTo (juce::Point<float> p) { send (p); }
    void moveTo (juce::Point<float> p) { send (p); }

    void release (juce::Point<float> p)
    {
        buttons = 0;
        send (p);
    }

    void click (juce::Point<float> p, juce::ModifierKeys::Flags button = juce::ModifierKeys::leftButtonModifier)
    {
        press (p, button);
        release (p);
    }

    void doubleClick (juce::Point<float> p)
    {
        click (p);
        buttons = juce::ModifierKeys::leftButtonModifier;
        send (p);
        release (p);
    }

    void wheel (juce::Point<float> p, float deltaY)
    {
        juce::MouseWheelDetails details {};
        details.deltaY = deltaY;
        peer().handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, toPeer (p), tick(), details);
    }

private:
    static constexpr juce::int64 separateClickGapMs = 1000;

    static juce::int64& clock()
    {
        static juce::int64 now = juce::Time::currentTimeMillis();
        return now;
    }

    juce::int64 tick() { return clock() += 16; }

    juce::ComponentPeer& peer() const
    {
        auto* p = component.getPeer();
        jassert (p != nullptr);
        return *p;
    }

    juce::Point<float> toPeer (juce::Point<float> p) const
    {
        return peer().getComponent().getLocalPoint (&component, p);
    }

    void send (juce::Point<float> p)
    {
        const juce::ModifierKeys mods (buttons);
        juce::ModifierKeys::currentModifiers = mods;
        peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, toPeer (p), mods,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, tick());
    }

    juce::Component& component;
    int buttons = 0;
};

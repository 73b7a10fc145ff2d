/*
 * Draws the badges, the progress bar and the centred boxes of the canvas straight from the scene,
 * keeping nothing between calls. canvasStatusOf picks the status text and colour by the first test
 * that holds, and paintStatusBadge draws them. The optional painters test their own condition and
 * return without drawing, so a caller may call them at every paint.
 */
#include "CanvasOverlays.h"

#include "Palette.h"
#include "motion/TakeCycle.h"

namespace orvane
{
namespace
{
juce::Colour recordingColour (bool blinkPhase)
{
    const auto red = palette::red.brighter (0.22f);
    return blinkPhase ? red.brighter (0.45f) : red;
}

// A box centred in the panel.
juce::Rectangle<float> centredBox (const CanvasScene& scene, float w, float h)
{
    // The 8 is the panel's own offset in the canvas: a box 150 wide in a panel of 500 starts at
    // 183.
    return { (scene.panelWidth() - w) / 2.0f + 8.0f, (scene.panelHeight() - h) / 2.0f + 8.0f, w, h };
}

} // namespace

// The order of the tests sets the priority: the user's hand on the position comes before a pending
// trigger, that before a stopped transport, and the path before the host's automation. A new state
// has to go in at its rank.
CanvasStatus canvasStatusOf (const CanvasScene& s)
{
    const auto bright = palette::accentBright;

    if (s.uiPositionActive)
    {
        // The escaped bytes are a bullet in UTF-8, which is why paintStatusBadge converts the text
        // with fromUTF8.
        if (s.drawLock)
            return { "DRAW LOCK  \xe2\x80\xa2  D TO STOP", bright };
        if (s.automationGestureActive)
            return { "REC AUTOMATION", recordingColour (s.blinkPhase) };
        return { s.liveDraw ? "LIVE CAPTURE" : "EDITING PATH", bright };
    }

    if (s.waitingForTrigger)
        return { s.pendingTriggerMode == TriggerMode::nextBar ? "WAITING FOR BAR" : "WAITING FOR BEAT", bright };
    if (! s.playing)
        return { "STOPPED", palette::dimChalk };
    if (s.pathOn)
        return { s.liveDraw ? "LIVE PATH" : "PATH PLAYING", bright };
    return { "DAW AUTOMATION", bright };
}

void paintStatusBadge (juce::Graphics& g, const CanvasScene& scene)
{
    const auto status = canvasStatusOf (scene);
    // Ends at 172, which leaves a gap of 8 before the head tracking badge at 180.
    const juce::Rectangle<float> badge (18.0f, 17.0f, 154.0f, 24.0f);

    g.setColour (palette::slate.withAlpha ((juce::uint8) 209));
    g.fillRoundedRectangle (badge, 4.0f);
    g.setColour (status.colour);
    g.drawRoundedRectangle (badge, 4.0f, 1.0f);
    g.setFont (juce::Font (10.5f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 (status.text), badge, juce::Justification::centred, true);
}

// The width follows the text, so the font must stay the same as in paintHeadTrackingBadge. The
// extra 28 leaves 14 on each side, and a text 71.3 wide gives a box of 100.
juce::Rectangle<float> headTrackingBadgeBox (const CanvasScene& scene)
{
    const auto width = juce::Font (10.5f, juce::Font::bold).getStringWidthFloat (scene.headTrackingBadge) + 28.0f;
    return { 180.0f, 17.0f, std::ceil (width), 24.0f };
}

void paintHeadTrackingBadge (juce::Graphics& g, const CanvasScene& scene)
{
    if (scene.headTrackingBadge.isEmpty())
        return;

    const auto badge = headTrackingBadgeBox (scene);
    const auto colour = scene.headTrackingFault ? palette::red.brighter (0.9f) : palette::accentBright;

    g.setColour (palette::slate.withAlpha ((juce::uint8) 209));
    g.fillRoundedRectangle (badge, 4.0f);
    g.setColour (colour);
    g.drawRoundedRectangle (badge, 4.0f, 1.0f);
    g.setFont (juce::Font (10.5f, juce::Font::bold));
    g.drawText (scene.headTrackingBadge, badge, juce::Justification::centred, true);
}

void paintProgressBar (juce::Graphics& g, const CanvasScene& scene)
{
    if (scene.path.points.size() < 2)
        return;

    const float pW = scene.panelWidth(), pH = scene.panelHeight();
    // Inset 14 from both sides of the panel, which itself starts at 8.
    const juce::Rectangle<float> track (22.0f, pH - 4.0f, pW - 28.0f, 6.0f);

    g.setColour (palette::slate.darker (0.25f));
    g.fillRoundedRectangle (track, 2.0f);

    const double take = takeBeatsOf (scene.path);
    // In LIVE DRAW a take of 6 beats in a cycle of 8 fills 0.75 of the track; the limit of 1 keeps
    // the fill inside it. Otherwise the whole track is filled.
    const double share = scene.liveDraw ? std::min (take / liveCycleBeats (scene.lengthIndex, take), 1.0) : 1.0;
    g.setColour (palette::accent.withAlpha ((juce::uint8) 107));
    g.fillRoundedRectangle (track.withWidth ((float) share * track.getWidth()), 2.0f);

    // Rounded to a whole coordinate for the thin play head. With a track 400 wide, a progress of
    // 0.5 puts it at 222; values outside 0 to 1 stop at the track's ends.
    const int head = juce::roundToInt (22.0f + track.getWidth() * std::clamp (scene.cycleProgress, 0.0f, 1.0f));
    g.setColour (palette::accentBright);
    // Reaches 2 beyond the track above and below.
    g.fillRect (juce::Rectangle<float> ((float) head, pH - 6.0f, 1.0f, 10.0f));

    if (scene.liveDraw)
    {
        g.setColour (palette::dimChalk.withAlpha ((juce::uint8) 209));
        g.setFont (juce::Font (10.0f, juce::Font::bold));
        // Counts four beats to the bar, so a take of 10 beats reads 2.5.
        g.drawText ("FULL TAKE  " + juce::String (take / 4.0, 1) + " BARS",
                    juce::Rectangle<float> (pW - 172.0f, 19.0f, 164.0f, 20.0f), juce::Justification::centredRight, true);
    }
}

void paintHeightReadout (juce::Graphics& g, const CanvasScene& scene)
{
    if (! scene.heightReadoutShown)
        return;

    // Shares its centre with the transport warning, so whichever is painted later covers the other
    // when both are shown.
    const auto box = centredBox (scene, 150.0f, 42.0f);
    g.setColour (palette::slate.withAlpha ((juce::uint8) 230));
    g.fillRoundedRectangle (box, 5.0f);
    g.setColour (palette::accentBright);
    g.drawRoundedRectangle (box, 5.0f, 1.0f);
    g.setFont (juce::Font (15.0f, juce::Font::bold));
    g.drawText ("HEIGHT " + juce::String (scene.heightParameter, 2), box, juce::Justification::centred, true);
}

void paintTransportWarning (juce::Graphics& g, const CanvasScene& scene)
{
    if (! scene.transportWarningShown)
        return;

    const auto box = centredBox (scene, 310.0f, 52.0f);
    const auto colour = palette::red.brighter (0.2f);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 230));
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (colour);
    g.drawRoundedRectangle (box, 4.0f, 1.2f);
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    g.drawText ("LANCEZ LE TRANSPORT POUR LIVE DRAW", box, juce::Justification::centred, true);
}
} // namespace orvane

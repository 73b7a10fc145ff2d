#pragma once

#include "CanvasHeadTracking.h"
#include "CanvasLayerCache.h"
#include "CanvasProjection.h"
#include "CanvasScene.h"
#include "PathHistory.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane
{
class ParameterValues;
class WindowProcessor;

// The surface on which the motion path is drawn, edited and erased and the source's
// height set. It edits its own copy of the path and publishes a new version to the
// processor after every change; while a gesture runs, the sound follows the pen.
class MotionCanvas : public juce::Component,
                     public juce::SettableTooltipClient,
                     private juce::Timer
{
public:
    explicit MotionCanvas (WindowProcessor& processor);
    ~MotionCanvas() override;

    // The path before the last edit comes back (up to 32 edits).
    void undo();
    // Removes every point; the take's anchor stays. Undoable.
    void clear();
    // Replaces the path by a ready-made shape anchored at the host's position. Undoable.
    void loadShape (std::vector<MotionPoint> points);
    // Takes over the path the processor holds (after a preset was loaded into it); the
    // history is emptied.
    void adoptPublishedPath();

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;

private:
    void timerCallback() override;

    CanvasProjection projection() const noexcept;
    CanvasScene sceneToPaint() const;
    MotionPoint* selectedPoint() noexcept;
    bool liveDraw() const noexcept;
    float heightParameter() const noexcept;
    double beatForNewPoint() const noexcept;

    void pushHistory();
    bool beginDrawing();
    void addPoint (const juce::MouseEvent& e);
    void removePointsNear (juce::Point<float> position);
    void insertPointAt (juce::Point<float> click);
    void selectOrBeginDrawing (const juce::MouseEvent& e);
    void endGesture();
    void endLockedDrawing();
    void restoreClickedOverPath();
    void steerSound (const MotionPoint& p);
    void setHeightParameter (float height);
    void sendHeightToHost();
    void publishWorkingPath();
    void publishEdit();

    WindowProcessor& processor;
    const ParameterValues& parameters;
    juce::RangedAudioParameter& heightParam;

    CanvasLayerCache layers;
    CanvasHeadTracking headTracking;
    MotionPath workingPath;
    PathHistory pathHistory;
    double liveStartPpq = 0.0;
    int selectedIndex = -1;
    MotionPoint penPosition; // where the running gesture last put the sound
    int heightOverlayTicks = 0;
    int transportWarningTicks = 0;
    bool drawing = false;
    bool drawLock = false;
    bool dKeyDown = false;
    bool draggingPoint = false;
    bool erasing = false;
    // The last click began a drawing of a single point over the previous path: a second
    // click of a double click puts that path back and inserts into it.
    bool clickReplacedPath = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MotionCanvas)
};
} // namespace orvane

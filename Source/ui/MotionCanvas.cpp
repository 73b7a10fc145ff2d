#include "MotionCanvas.h"

#include "CanvasOverlays.h"
#include "CanvasPathPainter.h"
#include "ListenerHead.h"
#include "PathEditing.h"
#include "WindowProcessor.h"
#include "parameters/Parameters.h"

namespace orvane
{
namespace
{
constexpr int repaintPeriodMs = 16;
constexpr int heightReadoutDuration = 75;      // ticks: 1.2 s
constexpr int transportWarningDuration = 120;  // ticks: 1.92 s
constexpr float pointHitRadius = 11.0f;
constexpr float eraserRadius = 18.0f;
constexpr float heightPerWheelStep = 0.24f;

// The capture filter: a new point closer than 0.005 to the last one is dropped, in LIVE
// DRAW only unless 0.01 beat has passed, which keeps the timing of slow passages.
constexpr float minimumStepSquared = 2.5e-5f;
constexpr double minimumLiveStepBeats = 0.01;

float squaredDistance (const MotionPoint& a, const MotionPoint& b) noexcept
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

juce::RangedAudioParameter& heightParameterOf (WindowProcessor& processor)
{
    auto* z = processor.getParameterState().getParameter (ParamIds::z);
    jassert (z != nullptr);
    return *z;
}

bool isDrawLockKeyHeld()
{
    return juce::KeyPress::isKeyCurrentlyDown ('d') || juce::KeyPress::isKeyCurrentlyDown ('D');
}

bool isDrawLockKey (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode()) == 'D'
        && ! (mods.isCtrlDown() || mods.isCommandDown() || mods.isAltDown());
}
} // namespace

MotionCanvas::MotionCanvas (WindowProcessor& p)
    : processor (p), parameters (p.getParameterValues()), heightParam (heightParameterOf (p))
{
    if (const auto published = processor.getPublishedPath())
        workingPath = *published;

    setMouseCursor (juce::MouseCursor::CrosshairCursor);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    startTimer (repaintPeriodMs);
}

// A window closed in the middle of a gesture must not leave the sound on the pen.
MotionCanvas::~MotionCanvas()
{
    if (drawing || draggingPoint || erasing)
        endGesture();
}

// --- Operations for the editor ------------------------------------------------------

void MotionCanvas::undo()
{
    auto previous = pathHistory.takeLatest();

    if (! previous)
        return;

    workingPath = std::move (*previous);
    selectedIndex = -1;
    clickReplacedPath = false;
    publishEdit();
    repaint();
}

void MotionCanvas::clear()
{
    pushHistory();
    workingPath.points.clear();
    selectedIndex = -1;
    publishEdit();
    repaint();
}

void MotionCanvas::loadShape (std::vector<MotionPoint> points)
{
    pushHistory();
    workingPath.points = std::move (points);
    workingPath.anchorPpq = processor.getEditorLink().getLastPpq();
    publishEdit();
    repaint();
}

void MotionCanvas::adoptPublishedPath()
{
    const auto published = processor.getPublishedPath();
    workingPath = published != nullptr ? *published : MotionPath {};
    pathHistory.clear();
    selectedIndex = -1;
    clickReplacedPath = false;
    repaint();
}

// --- Painting -----------------------------------------------------------------------

CanvasScene MotionCanvas::sceneToPaint() const
{
    const auto& link = processor.getEditorLink();
    const auto settings = parameters.playbackSettings();

    CanvasScene scene ((float) getWidth(), (float) getHeight(), workingPath);
    scene.selectedIndex = selectedIndex;
    scene.drawLock = drawLock;
    scene.heightReadoutShown = heightOverlayTicks > 0;
    scene.transportWarningShown = transportWarningTicks > 0;
    if (drawing || draggingPoint)
        scene.penPosition = penPosition;

    scene.pathOn = settings.pathOn;
    scene.liveDraw = settings.drawMode == DrawMode::liveDraw;
    scene.smoothOn = parameters.smoothOn();
    scene.smooth = settings.smooth;
    scene.lengthIndex = settings.lengthIndex;
    scene.heightParameter = heightParameter();

    scene.playing = link.isPlaying();
    scene.waitingForTrigger = link.isWaitingForTrigger();
    scene.pendingTriggerMode = link.getPendingTriggerMode();
    scene.uiPositionActive = link.isUiPositionActive();
    scene.automationGestureActive = processor.isAutomationGestureActive();
    scene.takeProgress = link.getTakeProgress();
    scene.cycleProgress = link.getCycleProgress();
    scene.currentPosition = link.getCurrentPosition();

    scene.blinkPhase = (juce::Time::getMillisecondCounter() / 320) % 2 == 0;
    scene.listenerImage = listenerHeadImage();
    headTracking.fill (scene, processor.getHeadTracker());
    return scene;
}

void MotionCanvas::paint (juce::Graphics& g)
{
    const auto scene = sceneToPaint();

    layers.paintUpToPath (g, scene);    // frame, floor, listener, the path and its markers
    paintCanvasSource (g, scene);
    layers.paintAbovePath (g, scene);   // sheen
    paintStatusBadge (g, scene);
    paintHeadTrackingBadge (g, scene);
    paintProgressBar (g, scene);
    paintHeightReadout (g, scene);
    paintTransportWarning (g, scene);
}

void MotionCanvas::timerCallback()
{
    heightOverlayTicks = std::max (heightOverlayTicks - 1, 0);
    transportWarningTicks = std::max (transportWarningTicks - 1, 0);
    headTracking.tick (processor.getHeadTracker());
    repaint(); // also moves the source along with playback
}

// --- Mouse ----------------------------------------------------------------------------

void MotionCanvas::mouseDown (const juce::MouseEvent& e)
{
    grabKeyboardFocus();
    const bool restorable = std::exchange (clickReplacedPath, false);
    const bool rightButton = e.mods.isRightButtonDown();

    if (drawLock && drawing)
    {
        if (rightButton)
            endGesture();
        else
            addPoint (e);
        return;
    }

    if (rightButton)
    {
        pushHistory();
        erasing = true;
        removePointsNear (e.position);
        return;
    }

    if (e.getNumberOfClicks() >= 2)
    {
        if (restorable)
            restoreClickedOverPath();

        if (workingPath.points.size() >= 2)
        {
            insertPointAt (e.position);
            return;
        }
    }

    selectOrBeginDrawing (e);
}

void MotionCanvas::mouseDrag (const juce::MouseEvent& e)
{
    if (erasing)
    {
        removePointsNear (e.position);
    }
    else if (auto* point = draggingPoint ? selectedPoint() : nullptr)
    {
        const auto moved = projection().fromScreen (e.position, heightParameter());
        point->x = moved.x;
        point->y = moved.y;
        steerSound (*point);
        publishWorkingPath();
        repaint();
    }
    else if (drawing)
    {
        addPoint (e);
    }
}

void MotionCanvas::mouseUp (const juce::MouseEvent& e)
{
    if (erasing || draggingPoint)
    {
        endGesture();
        return;
    }

    if (drawing && ! drawLock)
    {
        addPoint (e);
        const bool quickClick = ! e.mouseWasDraggedSinceMouseDown() && workingPath.points.size() == 1;
        endGesture();
        clickReplacedPath = quickClick;
    }
}

void MotionCanvas::mouseMove (const juce::MouseEvent& e)
{
    if (drawLock && drawing)
        addPoint (e);
}

void MotionCanvas::mouseEnter (const juce::MouseEvent&)
{
    grabKeyboardFocus();
}

void MotionCanvas::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const float newHeight = juce::jlimit (-1.0f, 1.0f, heightParameter() + heightPerWheelStep * wheel.deltaY);

    if (auto* selected = selectedPoint())
    {
        selected->z = newHeight;
        steerSound (*selected);
        publishEdit();
    }
    else if (drawing)
    {
        auto raised = workingPath.points.empty() ? projection().fromScreen (e.position, heightParameter())
                                                 : workingPath.points.back();
        raised.z = newHeight;
        raised.beat = beatForNewPoint();
        workingPath.points.push_back (raised);
        publishWorkingPath();
    }

    processor.getEditorLink().setUiHeight (newHeight);
    penPosition.z = newHeight;
    setHeightParameter (newHeight);
    heightOverlayTicks = heightReadoutDuration;
    repaint();
}

// --- Keys and focus -------------------------------------------------------------------

bool MotionCanvas::keyStateChanged (bool isKeyDown)
{
    if (! isDrawLockKeyHeld())
    {
        dKeyDown = false;
        return false;
    }

    if (! isKeyDown || dKeyDown)
        return true;

    dKeyDown = true;

    if (drawLock)
        endLockedDrawing();
    else if (drawing || beginDrawing())
    {
        drawLock = true;
        repaint();
    }

    return true;
}

// D itself is handled as a key state above; it is used here too, so that no host
// shortcut fires on it.
bool MotionCanvas::keyPressed (const juce::KeyPress& key)
{
    if (drawLock && key == juce::KeyPress::escapeKey)
    {
        endLockedDrawing();
        return true;
    }

    return isDrawLockKey (key);
}

void MotionCanvas::focusLost (FocusChangeType)
{
    dKeyDown = false;

    if (drawLock)
        endLockedDrawing();
}

// --- Editing ----------------------------------------------------------------------------

CanvasProjection MotionCanvas::projection() const noexcept
{
    return { (float) getWidth(), (float) getHeight() };
}

MotionPoint* MotionCanvas::selectedPoint() noexcept
{
    const bool valid = selectedIndex >= 0 && (size_t) selectedIndex < workingPath.points.size();
    return valid ? &workingPath.points[(size_t) selectedIndex] : nullptr;
}

bool MotionCanvas::liveDraw() const noexcept
{
    return parameters.drawMode() == DrawMode::liveDraw;
}

// The parameter's own value: during a stroke the wheel sets it before anyone is told.
float MotionCanvas::heightParameter() const noexcept
{
    return heightParam.convertFrom0to1 (heightParam.getValue());
}

// Beats since the drawing began in LIVE DRAW; the point's index for a drawn shape.
double MotionCanvas::beatForNewPoint() const noexcept
{
    if (liveDraw())
        return std::max (processor.getEditorLink().getLastPpq() - liveStartPpq, 0.0);

    return (double) workingPath.points.size();
}

void MotionCanvas::pushHistory()
{
    pathHistory.push (workingPath);
    clickReplacedPath = false;
}

bool MotionCanvas::beginDrawing()
{
    auto& link = processor.getEditorLink();

    if (liveDraw() && ! link.isPlaying())
    {
        transportWarningTicks = transportWarningDuration;
        repaint();
        return false;
    }

    pushHistory();
    workingPath.points.clear();
    selectedIndex = -1;
    drawing = true;
    drawLock = false;

    liveStartPpq = link.getLastPpq();
    workingPath.anchorPpq = liveStartPpq;

    processor.beginPositionGesture (true);
    // The sound goes to the pen at once, not to wherever the previous gesture left it.
    steerSound (projection().fromScreen (getMouseXYRelative().toFloat(), heightParameter()));
    return true;
}

void MotionCanvas::addPoint (const juce::MouseEvent& e)
{
    auto point = projection().fromScreen (e.position, heightParameter());
    point.beat = beatForNewPoint();

    if (! workingPath.points.empty())
    {
        const auto& last = workingPath.points.back();
        const bool tooClose = squaredDistance (point, last) < minimumStepSquared;
        const bool tooSoon = ! liveDraw() || point.beat - last.beat < minimumLiveStepBeats;

        if (tooClose && tooSoon)
            return;
    }

    workingPath.points.push_back (point);
    steerSound (point);
    publishWorkingPath();
    repaint();
}

void MotionCanvas::removePointsNear (juce::Point<float> position)
{
    PathEditing::removePointsNear (workingPath, projection(), position, eraserRadius);
    selectedIndex = -1;
    publishWorkingPath();
    repaint();
}

void MotionCanvas::insertPointAt (juce::Point<float> click)
{
    pushHistory();
    const auto insertion = PathEditing::insertionAt (workingPath, projection(), click, heightParameter());
    workingPath.points.insert (workingPath.points.begin() + (std::ptrdiff_t) insertion.index, insertion.point);
    selectedIndex = (int) insertion.index;
    publishEdit();
    repaint();
}

void MotionCanvas::selectOrBeginDrawing (const juce::MouseEvent& e)
{
    selectedIndex = PathEditing::findPointNear (workingPath, projection(), e.position, pointHitRadius);

    if (selectedIndex >= 0)
    {
        pushHistory();
        draggingPoint = true;
        processor.beginPositionGesture (false);
        steerSound (workingPath.points[(size_t) selectedIndex]);
        return;
    }

    if (beginDrawing())
        addPoint (e);
}

// The first click of a double click drew a single point in place of the path: the path
// comes back, so that the second click can insert into it.
void MotionCanvas::restoreClickedOverPath()
{
    if (auto previous = pathHistory.takeLatest())
    {
        workingPath = std::move (*previous);
        publishEdit();
    }
}

// Ends a drawing, a point drag or an erasure: the sound returns to the path, which
// restarts with its new shape.
void MotionCanvas::endGesture()
{
    const bool positionGesture = drawing || draggingPoint;
    drawing = drawLock = draggingPoint = erasing = false;

    if (positionGesture)
    {
        processor.endPositionGesture();
        sendHeightToHost();
    }

    publishEdit();
    repaint();
}

void MotionCanvas::endLockedDrawing()
{
    if (drawing)
    {
        endGesture();
        return;
    }

    drawLock = false;
    repaint();
}

void MotionCanvas::steerSound (const MotionPoint& p)
{
    penPosition = p;
    processor.setPositionFromUi (p);
}

void MotionCanvas::setHeightParameter (float height)
{
    const float normalised = heightParam.convertTo0to1 (height);

    // LIVE DRAW's open gesture on the position carries the height too.
    if (processor.isAutomationGestureActive())
    {
        heightParam.setValueNotifyingHost (normalised);
        return;
    }

    // During a stroke or a point drag the wheel only sets the value; the host hears it
    // when the gesture ends.
    if (processor.getEditorLink().isUiPositionActive())
    {
        heightParam.setValue (normalised);
        return;
    }

    heightParam.beginChangeGesture();
    heightParam.setValueNotifyingHost (normalised);
    heightParam.endChangeGesture();
}

// The parameter tree, the HEIGHT slider and the saved state learn a value only through the
// notification that also reaches the host: a height the wheel set silently goes to all of
// them in one host gesture.
void MotionCanvas::sendHeightToHost()
{
    if (heightParameter() == parameters.position().z)
        return;

    heightParam.beginChangeGesture();
    heightParam.setValueNotifyingHost (heightParam.getValue());
    heightParam.endChangeGesture();
}

void MotionCanvas::publishWorkingPath()
{
    workingPath.rebuildGeometry();
    processor.publishPath (std::make_shared<const MotionPath> (workingPath));
}

void MotionCanvas::publishEdit()
{
    publishWorkingPath();
    processor.getEditorLink().requestRestart();
}
} // namespace orvane

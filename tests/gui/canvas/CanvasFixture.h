#pragma once

#include "PeerMouse.h"
#include "WindowFixture.h"
#include "shell/ProcessorHarness.h"
#include "ui/CanvasProjection.h"
#include "ui/MotionCanvas.h"

#include <gtest/gtest.h>

#include <optional>

// Saves a picture of the canvas for review, as build/tests/gui-snapshots/canvas-NAME.png.
inline void saveCanvasPicture (const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File (ORVANE_GUI_SNAPSHOT_DIR).getChildFile ("canvas-" + name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

// The canvas in its own window at the size the editor gives it, on a processor driven
// block by block by a scripted host.
class CanvasTest : public WindowTest
{
protected:
    static constexpr int canvasWidth = 986;
    static constexpr int canvasHeight = 543;

    void SetUp() override
    {
        host.publish ({});
        canvas.emplace (host.processor);
        canvas->setSize (canvasWidth, canvasHeight);
        showOnDesktop (*canvas);
        mouse.emplace (*canvas);
        mouse->release ({ 1.0f, 1.0f }); // no button left held by an earlier window
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        mouse.reset();
        canvas.reset();
    }

    // A screen position of the canvas for a point of the listening space.
    static juce::Point<float> screenOf (float x, float y, float z = 0.0f)
    {
        return orvane::CanvasProjection ((float) canvasWidth, (float) canvasHeight).toScreen ({ x, y, z, 0.0 });
    }

    orvane::MotionPath published() const { return *host.processor.getPublishedPath(); }

    // With NEXT BAR as trigger, a restart request consumed by a playing block shows as a
    // wait for the bar. The block is followed by a stop, so that it can be asked again.
    bool takeRestartRequest()
    {
        host.setRaw ("triggerMode", 2);
        host.block (5.3);
        const bool requested = host.processor.getEditorLink().isWaitingForTrigger();
        host.block (5.3, false);
        return requested;
    }

    // A path set through the canvas itself, as a factory shape is.
    void loadPoints (std::vector<orvane::MotionPoint> points)
    {
        canvas->loadShape (std::move (points));
        takeRestartRequest();
    }

    PlayingProcessor host;
    std::optional<orvane::MotionCanvas> canvas;
    std::optional<PeerMouse> mouse;
};

#pragma once

#include "hrtf/ResponseForm.h"
#include "hrtf/SofaImportOutcome.h"
#include "motion/EditorLink.h"
#include "motion/MotionPath.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace orvane
{
class HeadTracker;
class ParameterValues;

// The processor as the window sees it: what the window reads and what it asks, all on the
// message thread. The window is built against this alone, below the processor that
// implements it.
class WindowProcessor
{
public:
    using PathPointer = std::shared_ptr<const MotionPath>;
    using ImportCompletion = std::function<void (SofaImportOutcome)>;
    using FormBuild = orvane::FormBuild;

    virtual ~WindowProcessor() = default;

    // The plug-in the window belongs to, its parameters and what its audio thread last played.
    virtual juce::AudioProcessor& getAudioProcessor() noexcept = 0;
    virtual juce::AudioProcessorValueTreeState& getParameterState() noexcept = 0;
    virtual const ParameterValues& getParameterValues() const noexcept = 0;
    virtual EditorLink& getEditorLink() noexcept = 0;
    virtual HeadTracker& getHeadTracker() noexcept = 0;

    // The project, as a user preset saves and restores it.
    virtual void getStateInformation (juce::MemoryBlock& destData) = 0;
    virtual bool restoreState (const void* data, int sizeInBytes) = 0;
    virtual bool hasUnreadHostState() = 0;

    // The drawn path, and the pen steering the sound while a gesture runs.
    virtual void publishPath (PathPointer path) = 0;
    virtual PathPointer getPublishedPath() const = 0;
    virtual void beginPositionGesture (bool mayWriteAutomation) = 0;
    virtual void endPositionGesture() = 0;
    virtual void setPositionFromUi (const MotionPoint& p) = 0;
    virtual bool isAutomationGestureActive() const noexcept = 0;

    // The custom HRTF set and the binaural renderer's timing and interpolation.
    virtual void importCustomSofaAsync (const juce::File& file, ImportCompletion completion) = 0;
    virtual juce::String getCustomHrtfName() const = 0;
    virtual bool isCustomHrtfInstalled() const = 0;
    virtual bool hasUnreadCustomHrtf() const = 0;
    virtual bool isPreparing() const noexcept = 0;
    virtual bool isSofaImportInProgress() const noexcept = 0;
    virtual int getBinauralLatency() const noexcept = 0;
    virtual double getCurrentSampleRate() const noexcept = 0;
    virtual void setAlignedInterpolation (bool on, FormBuild build) = 0;
    virtual bool isAlignedInterpolation() const noexcept = 0;
};
} // namespace orvane

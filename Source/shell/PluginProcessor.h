#pragma once

#include "RunningTransport.h"
#include "hrtf/CustomHrtfSlot.h"
#include "motion/EditorLink.h"
#include "motion/MotionPath.h"
#include "motion/MotionPlayback.h"
#include "parameters/Parameters.h"
#include "realtime/AtomicSharedSnapshot.h"
#include "render/RenderStage.h"
#include "state/UnreadHostState.h"
#include "tracking/HeadTracker.h"
#include "ui/WindowProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace orvane
{
// The plug-in the host talks to: it wires the host's transport, the published path, the
// render stage and the custom HRTF slot together, and stores and restores the project.
// The window reaches it through orvane::WindowProcessor.
class OrvaneAudioProcessor : public juce::AudioProcessor,
                             public WindowProcessor,
                             private juce::Timer
{
public:
    OrvaneAudioProcessor();
    ~OrvaneAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock& destData) override; // for the host and the window
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    // --- For the editor and the canvas (message thread) ---------------------------
    juce::AudioProcessor& getAudioProcessor() noexcept override { return *this; }
    juce::AudioProcessorValueTreeState& getParameterState() noexcept override { return parameterState; }
    const ParameterValues& getParameterValues() const noexcept override { return parameters; }
    EditorLink& getEditorLink() noexcept override { return link; }

    // Restores a state as setStateInformation does; false, with nothing changed, when the
    // bytes hold no state (a damaged or foreign preset file).
    bool restoreState (const void* data, int sizeInBytes) override;

    // A host gave this instance, before anything of the user's was in it, a state that
    // could not be read: it runs on defaults and saves hand the host's bytes back
    // unchanged, until the user changes something (a parameter, the path, the custom
    // set, a restored state or preset).
    bool hasUnreadHostState() override;

    void publishPath (PathPointer path) override;
    PathPointer getPublishedPath() const override { return pathSnapshot.load(); }

    void beginPositionGesture (bool mayWriteAutomation) override;
    void endPositionGesture() override;
    void setPositionFromUi (const MotionPoint& p) override;
    // A LIVE DRAW gesture is writing the position into the X, Y and Z parameters.
    bool isAutomationGestureActive() const noexcept override { return automationGestureActive.load(); }

    // Converts a SOFA file in the background and installs it as the custom HRTF set. The
    // completion gets the outcome's reason code; the window words it (hrtf/ImportMessages.h).
    void importCustomSofaAsync (const juce::File& file, ImportCompletion completion) override;
    juce::String getCustomHrtfName() const override { return customHrtf.getDisplayName(); }
    // A custom set is stored (and installed once prepared), even one with an empty name.
    bool isCustomHrtfInstalled() const override { return customHrtf.hasStored(); }
    // The last restored state's custom set could not be read: none is installed, and saves
    // hand its element back as it came, until a set is imported or another state restored.
    bool hasUnreadCustomHrtf() const override { return customHrtf.hasUnread(); }
    bool isPreparing() const noexcept override { return customHrtf.isPreparing(); }
    bool isSofaImportInProgress() const noexcept override { return customHrtf.isImportInProgress(); }
    // Whether a set is ready for the binaural renderer (an hrtfProfile choice index).
    bool isHrtfProfileAvailable (int profile) const;

    int getReportedLatency() const noexcept { return reportedLatency.load(); }
    // The prepared HRTF sets' latency (0 when none is prepared) and the host rate (44.1 kHz
    // until prepared), for the window's explanations.
    int getBinauralLatency() const noexcept override { return render.getHrtfEngine().getLatencySamples(); }
    double getCurrentSampleRate() const noexcept override { return currentSampleRate; }

    // BINAURAL HQ's time-aligned interpolation between the grid points of the sets; off
    // until turned on. Saved with the project only while on. The selected set's aligned
    // responses are built before this returns, or with FormBuild::inBackground (a click in
    // the window) all of them later, the sets sounding as before until theirs are ready.
    void setAlignedInterpolation (bool on, FormBuild build = FormBuild::asPrepared) override;
    bool isAlignedInterpolation() const noexcept override { return alignedInterpolation.load(); }

    // The process's head tracker, which every instance shares.
    HeadTracker& getHeadTracker() noexcept override { return *headTracker; }

private:
    void timerCallback() override;
    void reportLatency (int latency, bool evenIfUnchanged);
    void releaseRetiredVersions();
    RenderStage::BlockSettings renderSettings (bool nothingToPlay) const noexcept;
    void placeSource (int start, int count, const MotionPlayback::Sources& sources) noexcept;
    void restoreCustomHrtf (const juce::ValueTree& customTree, std::shared_ptr<const juce::XmlElement> customElement);
    void storeHeldParameterValues();
    juce::MemoryBlock userContent();
    juce::MemoryBlock stateBytes (const juce::ValueTree& values);

    static constexpr int positionChunk = 256;

    juce::AudioProcessorValueTreeState parameterState;
    AtomicSharedSnapshot<const MotionPath> pathSnapshot;
    ParameterValues parameters;
    EditorLink link;

    double currentSampleRate = 44100.0;
    RunningTransport hostTransport { transportSourceFor (wrapperType) };
    MotionPlayback playback;
    RenderStage render;
    CustomHrtfSlot customHrtf;
    std::shared_ptr<HeadTracker> headTracker = HeadTracker::shared();
    juce::MemoryBlock contentWhenCreated;
    std::atomic<bool> restoredSinceCreation { false };
    UnreadHostState unreadHostState;
    std::array<MotionPoint, positionChunk> positions {};
    MotionPlayback::Sample lastSample;

    // The option and the engine's form change together, from the window or a restored state;
    // a preparation keeps the engine's form.
    std::mutex responseFormMutex;
    std::atomic<bool> alignedInterpolation { false };

    std::mutex latencyMutex;
    std::atomic<int> reportedLatency { 0 };
    std::atomic<bool> automationGestureActive { false };
    std::array<juce::RangedAudioParameter*, 3> positionParameters {}; // xParam, yParam, zParam

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessor)
};
} // namespace orvane

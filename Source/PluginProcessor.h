/*
 * Connects the host, the audio thread and the editor through one processor object. The host drives
 * prepareToPlay and processBlock, while the message thread publishes paths, positions and custom
 * HRTF sets. Requests, positions and paths cross between them in atomics or an atomic snapshot,
 * and the custom set's bytes and names sit behind a mutex. Each rendered block leaves its last
 * position and progress in atomics for others to read.
 */
#pragma once

#include "DryDelay.h"
#include "LinearRamp.h"
#include "ParameterLayout.h"
#include "StereoSpatialiser.h"
#include "motion/AtomicSharedSnapshot.h"
#include "motion/MotionPath.h"
#include "motion/MotionPlayback.h"
#include "hrtf/HrtfEngine.h"

namespace orvane { struct SofaImportResult; }

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The Timer base is private: it serves only to pass latency changes on to the host outside
// processBlock.
class OrvaneAudioProcessor : public juce::AudioProcessor,
                             private juce::Timer
{
public:
    using PathPointer = std::shared_ptr<const orvane::MotionPath>;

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
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    // Message-thread operations used by the editor and the canvas.
    void publishPath (PathPointer path);
    // Each begin needs a matching endPositionGesture, which closes the host gestures and releases
    // the UI position.
    void beginPositionGesture (bool mayWriteAutomation);
    void endPositionGesture();
    void setPositionFromUi (const orvane::MotionPoint& p);

    // Converts a SOFA file in the background and installs it as the custom HRTF set.
    // The completion runs once on the message thread with (success, display name or message).
    using ImportCompletion = std::function<void (bool, juce::String)>;
    void importCustomSofaAsync (const juce::File& file, ImportCompletion completion);

    // The custom set's display name, empty when none is stored.
    juce::String getCustomHrtfName();

    // Declared before raw, whose constructor looks values up in it; members are built in
    // declaration order.
    juce::AudioProcessorValueTreeState parameterState;
    orvane::AtomicSharedSnapshot<const orvane::MotionPath> pathSnapshot;

    std::atomic<double> lastPpq { 0.0 };
    std::atomic<bool> isPlaying { false };
    std::atomic<float> takeProgress { 0.0f }, cycleProgress { 0.0f };
    std::atomic<bool> uiPositionActive { false };
    std::atomic<bool> automationGestureActive { false };
    // One-shot requests: processBlock clears them when it takes them, and only while the transport
    // plays.
    std::atomic<bool> pathChanged { false };
    std::atomic<bool> anchorCaptureRequested { false };
    std::atomic<bool> waitingForTrigger { false };
    std::atomic<int> pendingTriggerMode { 0 };
    // The position asked for by the UI, and below it the one last rendered, which returns to
    // playback as the held position.
    std::atomic<float> uiPositionX { 0.0f }, uiPositionY { 0.0f }, uiPositionZ { 0.0f };
    std::atomic<float> currentPositionX { 0.0f }, currentPositionY { 0.0f }, currentPositionZ { 0.0f };
    std::atomic<bool> preparing { false };
    // Counts preparations, so that an import can tell that one took place while it was converting.
    std::atomic<std::uint64_t> prepareGeneration { 0 };
    std::atomic<bool> sofaImportInProgress { false };

    int getReportedLatency() const noexcept { return reportedLatency; }

private:
    void timerCallback() override;
    orvane::PlaybackSettings readPlaybackSettings() const noexcept;
    orvane::MotionPlayback::Requests consumeRequests (bool playing) noexcept;
    orvane::MotionPlayback::Sources readPositionSources() const noexcept;
    void prepareHrtfEngine (double sampleRate, int selected);
    int selectedHrtfProfile() const noexcept;
    void updateBinauralMode (int selected) noexcept;
    void renderBlock (juce::AudioBuffer<float>& buffer, const orvane::MotionPlayback::Sources& sources,
                      int selected) noexcept;
    std::pair<float, float> renderBinaural (int selected, const orvane::MotionPoint& p, float mono) noexcept;
    void completeSofaImport (orvane::SofaImportResult result, std::uint64_t generation,
                             const ImportCompletion& completion);
    void publishBlockEnd (const orvane::MotionPlayback::Sample& last) noexcept;
    void restoreCustomHrtf (const juce::ValueTree& customTree);

    orvane::RawParameterValues raw;
    double currentSampleRate = 44100.0;
    orvane::MotionPlayback playback;
    orvane::StereoSpatialiser spatialiser;
    orvane::HrtfEngine hrtfEngine;
    orvane::DryDelay dryDelay;
    // In samples; 0 when the engine could not be prepared.
    int binauralLatency = 0;
    bool binauralInUse = false, hrtfResetPending = false;
    orvane::LinearRamp wetMix;
    int wetRampSamples = 0;

    // processBlock may change wantedLatency; reportedLatency is what the host was last told, and
    // processBlock leaves it alone.
    std::atomic<int> wantedLatency { 0 };
    int reportedLatency = 0;

    // Owned by parameterState; kept as parameter objects because gestures and host notification
    // need more than the raw value.
    juce::RangedAudioParameter* xParam = nullptr;
    juce::RangedAudioParameter* yParam = nullptr;
    juce::RangedAudioParameter* zParam = nullptr;
    std::atomic<float>* hrtfProfileValue = nullptr;

    juce::ThreadPool importPool { 1 };
    // Import callbacks hold their own share, so the flag can still be read after the processor is
    // gone.
    std::shared_ptr<std::atomic<bool>> aliveFlag;
    // Guards the three fields below and each install or clear of the engine's custom profile.
    std::mutex customHrtfMutex;
    // Empty means that no custom set is stored.
    juce::MemoryBlock customRuntimeData;
    juce::String customDisplayName;
    juce::String customSourceSha256;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessor)
};

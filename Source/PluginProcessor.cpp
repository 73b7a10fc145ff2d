#include "PluginProcessor.h"

#include "BlockTransport.h"
#include "ParameterLayout.h"
#include "PluginEditor.h"
#include "PluginState.h"

namespace
{
using orvane::MotionPath;

constexpr int latencyTimerMs = 50;
constexpr int importStopTimeoutMs = 5000;
} // namespace

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterState (*this, nullptr, "STATE", createParameterLayout()),
      pathSnapshot (std::make_shared<const MotionPath>()),
      raw (parameterState),
      aliveFlag (std::make_shared<std::atomic<bool>> (true))
{
    namespace ids = orvane::ParamIds;
    xParam = parameterState.getParameter (ids::x);
    yParam = parameterState.getParameter (ids::y);
    zParam = parameterState.getParameter (ids::z);
    hrtfProfileValue = parameterState.getRawParameterValue (ids::hrtfProfile);

    startTimer (latencyTimerMs);
}

OrvaneAudioProcessor::~OrvaneAudioProcessor()
{
    aliveFlag->store (false);
    importPool.removeAllJobs (true, importStopTimeoutMs);
    stopTimer();
}

const juce::String OrvaneAudioProcessor::getName() const { return "Orvane"; }

void OrvaneAudioProcessor::prepareToPlay (double sampleRate, int)
{
    preparing = true;
    ++prepareGeneration;
    currentSampleRate = sampleRate;
    spatialiser.prepare (sampleRate);

    wetRampSamples = (int) std::floor (sampleRate * 0.02);
    wetMix.jumpTo (raw.dryWet->load() / 100.0f);

    // No binaural renderer is prepared yet, so the plug-in renders in stereo without latency.
    const int latency = 0;
    reportedLatency = latency;
    wantedLatency = latency;
    setLatencySamples (latency);

    preparing = false;
}

void OrvaneAudioProcessor::releaseResources() {}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto transport = orvane::BlockTransport::read (getPlayHead(), lastPpq.load());
    lastPpq = transport.ppq;
    isPlaying = transport.playing;

    // Held for the whole block: a path published meanwhile is picked up by the next one.
    const auto path = pathSnapshot.load();
    playback.beginBlock (transport, currentSampleRate, readPlaybackSettings(), *path,
                         consumeRequests (transport.playing));
    waitingForTrigger = playback.isWaitingForTrigger();
    pendingTriggerMode = playback.getPendingTriggerMode();

    wetMix.setTarget (raw.dryWet->load() / 100.0f, wetRampSamples);
    renderBlock (buffer, readPositionSources());
}

orvane::PlaybackSettings OrvaneAudioProcessor::readPlaybackSettings() const noexcept
{
    orvane::PlaybackSettings s;
    s.pathOn = raw.pathOn->load() > 0.5f;
    s.live = (int) raw.drawMode->load() == 1;
    s.lengthIndex = (int) raw.length->load();
    s.smooth = raw.smoothOn->load() > 0.5f ? raw.smoothAmount->load() / 100.0f : 0.0f;
    s.loop = raw.loop->load() > 0.5f;
    s.triggerMode = (int) raw.triggerMode->load();
    return s;
}

orvane::MotionPlayback::Requests OrvaneAudioProcessor::consumeRequests (bool playing) noexcept
{
    // Requests wait for the transport: a path drawn while stopped restarts at the next play.
    if (! playing)
        return {};

    orvane::MotionPlayback::Requests r;
    r.anchorCapture = anchorCaptureRequested.exchange (false);
    r.pathChanged = pathChanged.exchange (false);
    return r;
}

orvane::MotionPlayback::Sources OrvaneAudioProcessor::readPositionSources() const noexcept
{
    orvane::MotionPlayback::Sources s;
    s.parameters = { raw.x->load(), raw.y->load(), raw.z->load() };
    s.uiActive = uiPositionActive.load();
    s.ui = { uiPositionX.load(), uiPositionY.load(), uiPositionZ.load() };
    s.held = { currentPositionX.load(), currentPositionY.load(), currentPositionZ.load() };
    return s;
}

void OrvaneAudioProcessor::renderBlock (juce::AudioBuffer<float>& buffer,
                                        const orvane::MotionPlayback::Sources& sources) noexcept
{
    const int numSamples = buffer.getNumSamples();

    if (numSamples == 0 || buffer.getNumChannels() < 2)
        return;

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);
    const bool monoInput = getTotalNumInputChannels() < 2;
    const bool nothingToPlay = playback.nothingToPlay();
    orvane::MotionPlayback::Sample sample;

    for (int i = 0; i < numSamples; ++i)
    {
        sample = playback.sampleAt (i, sources);
        const auto& p = sample.position;
        const float inL = left[i];
        const float inR = monoInput ? inL : right[i];

        const auto wet = spatialiser.process (p.x, p.y, p.z, inL, inR);
        const float w = wetMix.next();
        const bool atCentre = std::abs (p.x) < 1.0e-5f && std::abs (p.y) < 1.0e-5f && std::abs (p.z) < 1.0e-5f;

        if (nothingToPlay || atCentre)
        {
            left[i] = inL;
            right[i] = inR;
            continue;
        }

        left[i] = inL + w * (wet.level * wet.left - inL);
        right[i] = inR + w * (wet.level * wet.right - inR);
    }

    publishBlockEnd (sample);
}

void OrvaneAudioProcessor::publishBlockEnd (const orvane::MotionPlayback::Sample& last) noexcept
{
    currentPositionX = last.position.x;
    currentPositionY = last.position.y;
    currentPositionZ = last.position.z;
    takeProgress = last.takeProgress;
    cycleProgress = last.cycleProgress;
}

double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }
bool OrvaneAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor() { return new OrvaneAudioProcessorEditor (*this); }
bool OrvaneAudioProcessor::hasEditor() const { return true; }

int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}

// VST3 hosts reject a program without a name, so the single program has one.
const juce::String OrvaneAudioProcessor::getProgramName (int) { return "Default"; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    namespace ps = orvane::PluginState;
    auto state = parameterState.copyState();

    {
        const std::lock_guard<std::mutex> lock (customHrtfMutex);

        if (! customRuntimeData.isEmpty())
            state.appendChild (ps::customHrtfToTree (customRuntimeData, customDisplayName, customSourceSha256), nullptr);
    }

    state.appendChild (ps::pathToTree (*pathSnapshot.load()), nullptr);

    if (const auto xml = state.createXml())
        copyXmlToBinary (*xml, destData);
}

void OrvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    namespace ps = orvane::PluginState;
    auto state = ps::treeFromBytes (data, sizeInBytes);

    if (! state.isValid())
        return;

    state = state.createCopy();
    const auto pathTree = state.getChildWithName (ps::pathType);
    state.removeChild (pathTree, nullptr);
    const auto customTree = state.getChildWithName (ps::customHrtfType);
    state.removeChild (customTree, nullptr);

    restoreCustomHrtf (customTree);
    parameterState.replaceState (state);
    publishPath (std::make_shared<const MotionPath> (ps::pathFromTree (pathTree)));
}

void OrvaneAudioProcessor::restoreCustomHrtf (const juce::ValueTree& customTree)
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);

    if (! customTree.isValid())
    {
        customRuntimeData.reset();
        customDisplayName = {};
        customSourceSha256 = {};
        return;
    }

    // An unreadable set leaves the previous one in place.
    juce::MemoryBlock bytes;
    juce::String name, sha256;

    if (! orvane::PluginState::customHrtfFromTree (customTree, bytes, name, sha256))
        return;

    customRuntimeData.swapWith (bytes);
    customDisplayName = name;
    customSourceSha256 = sha256;
}

bool OrvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto in = layout.getMainInputChannelSet();
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
        && (in == juce::AudioChannelSet::mono() || in == juce::AudioChannelSet::stereo());
}

void OrvaneAudioProcessor::publishPath (PathPointer path)
{
    pathSnapshot.publish (path != nullptr ? std::move (path) : std::make_shared<const MotionPath>());
}

void OrvaneAudioProcessor::beginPositionGesture (bool mayWriteAutomation)
{
    uiPositionActive = true;

    const bool live = (int) raw.drawMode->load() == 1;

    if (mayWriteAutomation && live)
    {
        const bool playing = isPlaying.load();
        automationGestureActive = playing;

        if (playing)
            for (auto* p : { xParam, yParam, zParam })
                p->beginChangeGesture();

        return;
    }

    automationGestureActive = false;
}

void OrvaneAudioProcessor::endPositionGesture()
{
    if (automationGestureActive.exchange (false))
        for (auto* p : { xParam, yParam, zParam })
            p->endChangeGesture();

    uiPositionActive = false;
}

void OrvaneAudioProcessor::setPositionFromUi (const orvane::MotionPoint& p)
{
    uiPositionX = p.x;
    uiPositionY = p.y;
    uiPositionZ = p.z;

    if (! automationGestureActive.load())
        return;

    xParam->setValueNotifyingHost ((p.x + 1.0f) * 0.5f);
    yParam->setValueNotifyingHost ((p.y + 1.0f) * 0.5f);
    zParam->setValueNotifyingHost ((p.z + 1.0f) * 0.5f);
}

void OrvaneAudioProcessor::timerCallback()
{
    const int wanted = wantedLatency.load();

    if (wanted == reportedLatency)
        return;

    reportedLatency = wanted;
    setLatencySamples (wanted);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}

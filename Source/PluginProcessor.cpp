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
    const auto transport = orvane::BlockTransport::read (getPlayHead(), lastPpq.load());
    lastPpq = transport.ppq;
    isPlaying = transport.playing;

    // A mono input feeds both output sides.
    if (getTotalNumInputChannels() == 1 && buffer.getNumChannels() > 1)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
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
    auto state = parameterState.copyState();
    state.appendChild (orvane::PluginState::pathToTree (*pathSnapshot.load()), nullptr);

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
    auto pathTree = state.getChildWithName (ps::pathType);
    state.removeChild (pathTree, nullptr);

    parameterState.replaceState (state);
    publishPath (std::make_shared<const MotionPath> (ps::pathFromTree (pathTree)));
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

    const bool live = (int) rawParameter (orvane::ParamIds::drawMode) == 1;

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

float OrvaneAudioProcessor::rawParameter (const char* id) const
{
    return parameterState.getRawParameterValue (id)->load();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}

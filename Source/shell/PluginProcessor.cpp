#include "PluginProcessor.h"

#include "HostParameters.h"
#include "state/PluginState.h"
#include "ui/EditorFactory.h"

#include <cmath>

namespace orvane
{
namespace
{
constexpr int latencyTimerMs = 50;
constexpr double highestSampleRate = 10.0e6;

// A host may announce anything; what cannot be a sample rate keeps the previous one.
double usableSampleRate (double requested, double previous) noexcept
{
    return std::isfinite (requested) && requested >= 1.0 && requested <= highestSampleRate ? requested : previous;
}

bool hasNothingToPlay (bool pathOn, const MotionPath& path) noexcept
{
    return pathOn && path.points.size() < 2;
}
} // namespace

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterState (*this, nullptr, "STATE", createParameterLayout()),
      pathSnapshot (std::make_shared<const MotionPath>()),
      parameters (liveParameterValues (parameterState)),
      customHrtf (render.getHrtfEngine(), [this] { return link.isPlaying(); })
{
    namespace ids = ParamIds;
    positionParameters = { parameterState.getParameter (ids::x), parameterState.getParameter (ids::y),
                           parameterState.getParameter (ids::z) };
    contentWhenCreated = userContent();
    startTimer (latencyTimerMs);
}

OrvaneAudioProcessor::~OrvaneAudioProcessor()
{
    stopTimer();
}

const juce::String OrvaneAudioProcessor::getName() const { return "Orvane"; }

void OrvaneAudioProcessor::prepareToPlay (double sampleRate, int)
{
    currentSampleRate = usableSampleRate (sampleRate, currentSampleRate);
    // Playing live, only the selected set is built before the first block, and no aligned
    // form (a set is heard as it is until its own is built); a change to another set in the
    // moments after starts once it is built. An offline render must not depend on how fast
    // that is. The sets and aligned forms already built at this rate are kept.
    const auto readiness = isNonRealtime() ? HrtfSetStore::Readiness::everySet
                                           : HrtfSetStore::Readiness::selectedFirst;
    const int binauralLatency =
        customHrtf.prepareEngine (currentSampleRate, (HrtfProfile) parameters.hrtfProfile(), readiness);

    const bool nothingToPlay = hasNothingToPlay (parameters.pathOn(), *pathSnapshot.load());
    render.prepare (currentSampleRate, binauralLatency, renderSettings (nothingToPlay));

    // The host reads the latency as soon as preparation returns.
    reportLatency (render.getWantedLatency(), true);
}

void OrvaneAudioProcessor::releaseResources() {}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto transport = hostTransport.read (getPlayHead(), link.getLastPpq(), currentSampleRate, buffer.getNumSamples());
    link.publishTransport (transport.ppq, transport.playing);

    // Held for the whole block: a path published meanwhile is picked up by the next one.
    const auto path = pathSnapshot.readRealtime();
    playback.beginBlock (transport, currentSampleRate, parameters.playbackSettings(), *path,
                         link.consumeRequests (transport.playing));
    link.publishTrigger (playback.isWaitingForTrigger(), playback.getPendingTriggerMode());

    render.beginBlock (renderSettings (playback.nothingToPlay()));

    const int numSamples = buffer.getNumSamples();

    if (numSamples == 0 || buffer.getNumChannels() < 2)
        return;

    const auto sources = link.positionSources (parameters.position());
    const bool monoInput = getTotalNumInputChannels() < 2;

    for (int start = 0; start < numSamples; start += positionChunk)
    {
        const int count = std::min (positionChunk, numSamples - start);
        placeSource (start, count, sources);
        render.process (positions.data(), buffer.getWritePointer (0, start), buffer.getWritePointer (1, start),
                        monoInput, count);
    }

    link.publishBlockEnd (lastSample);
}

RenderStage::BlockSettings OrvaneAudioProcessor::renderSettings (bool nothingToPlay) const noexcept
{
    // The head is monitoring: an offline render ignores it unless the user asked otherwise.
    return { .outputMode = parameters.outputMode(),
             .hrtfProfile = parameters.hrtfProfile(),
             .dryWet = parameters.dryWet(),
             .nothingToPlay = nothingToPlay,
             .head = headTracker->poseForAudio (isNonRealtime()) };
}

void OrvaneAudioProcessor::placeSource (int start, int count, const MotionPlayback::Sources& sources) noexcept
{
    lastSample = playback.sampleRun (start, count, sources, positions.data());
}

double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }
bool OrvaneAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor() { return createOrvaneEditor (*this); }
bool OrvaneAudioProcessor::hasEditor() const { return true; }

int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}

// VST3 hosts reject a program without a name, so the single program has one.
const juce::String OrvaneAudioProcessor::getProgramName (int) { return "Default"; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (hasUnreadHostState() && unreadHostState.copyTo (destData))
        return;

    destData = stateBytes (parameterState.copyState());
}

// The host cannot be told that its state was refused: a refused state leaves the instance
// as it was, and one given to an instance with nothing of the user's in it is kept.
void OrvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (restoreState (data, sizeInBytes) || sizeInBytes <= 0 || restoredSinceCreation.load())
        return;

    if (userContent() == contentWhenCreated)
        unreadHostState.keep (data, sizeInBytes);
}

// The unread bytes stay only while the content is the one the instance was created with;
// the first difference lets them go for good.
bool OrvaneAudioProcessor::hasUnreadHostState()
{
    if (! unreadHostState.isHeld())
        return false;

    if (userContent() == contentWhenCreated)
        return true;

    unreadHostState.forget();
    return false;
}

// The state without the window's settings: what the user has put into the instance, the
// aligned interpolation included since it changes the sound.
juce::MemoryBlock OrvaneAudioProcessor::userContent()
{
    auto values = parameterState.copyState();
    values.removeAllProperties (nullptr);
    PluginState::markAlignedInterpolation (values, isAlignedInterpolation());
    return stateBytes (values);
}

juce::MemoryBlock OrvaneAudioProcessor::stateBytes (const juce::ValueTree& values)
{
    const auto custom = customHrtf.getSaved();
    return PluginState::write (values, custom.set, *pathSnapshot.load(), custom.unreadElement.get());
}

bool OrvaneAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    namespace ps = PluginState;
    const auto document = ps::read (data, sizeInBytes);

    if (! document.tree.isValid())
        return false;

    const auto parts = ps::split (document.tree);
    restoreCustomHrtf (parts.customHrtf, document.customHrtfElement);
    parameterState.replaceState (parts.parameters);
    storeHeldParameterValues();
    // A state loaded after preparation (a preset, a host that restores late) is heard with
    // its own set from the first block, as an export that follows at once must be.
    customHrtf.buildNow ((HrtfProfile) parameters.hrtfProfile());
    // A state saved before the option existed, or with it off, has no mark: off.
    setAlignedInterpolation (ps::hasAlignedInterpolation (parameterState.state));
    publishPath (std::make_shared<const MotionPath> (ps::pathFromTree (parts.path)));
    restoredSinceCreation = true;
    unreadHostState.forget();
    return true;
}

void OrvaneAudioProcessor::restoreCustomHrtf (const juce::ValueTree& customTree,
                                              std::shared_ptr<const juce::XmlElement> customElement)
{
    if (! customTree.isValid())
    {
        customHrtf.clear();
        return;
    }

    // A set that cannot be read or installed is kept as it came for the next save, and no
    // other set plays with the state's settings meanwhile.
    ImportedSofaProfile set;

    if (! PluginState::customHrtfFromTree (customTree, set) || ! customHrtf.restore (std::move (set)))
        customHrtf.keepUnread (std::move (customElement));
}

// A stored value the parameter had to clamp or round is saved as the value it holds: the
// framework writes a value back only when the parameter's value changed.
void OrvaneAudioProcessor::storeHeldParameterValues()
{
    for (auto param : parameterState.state)
    {
        const auto* held = parameterState.getRawParameterValue (param.getProperty ("id").toString());

        if (held != nullptr && (float) param.getProperty ("value") != held->load())
            param.setProperty ("value", held->load(), nullptr);
    }
}

void OrvaneAudioProcessor::setAlignedInterpolation (bool on, FormBuild build)
{
    const std::lock_guard<std::mutex> lock (responseFormMutex);
    alignedInterpolation = on;
    PluginState::markAlignedInterpolation (parameterState.state, on);
    customHrtf.setResponseForm (on ? ResponseForm::aligned : ResponseForm::grid,
                                (HrtfProfile) parameters.hrtfProfile(), build);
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
    link.setUiPositionActive (true);

    const bool writes = mayWriteAutomation && parameters.drawMode() == DrawMode::liveDraw && link.isPlaying();
    automationGestureActive = writes;

    if (writes)
        for (auto* p : positionParameters)
            p->beginChangeGesture();
}

void OrvaneAudioProcessor::endPositionGesture()
{
    if (automationGestureActive.exchange (false))
        for (auto* p : positionParameters)
            p->endChangeGesture();

    link.setUiPositionActive (false);
}

void OrvaneAudioProcessor::setPositionFromUi (const MotionPoint& p)
{
    link.setUiPosition (p);

    if (! automationGestureActive.load())
        return;

    const float values[] = { p.x, p.y, p.z };

    for (size_t i = 0; i < positionParameters.size(); ++i)
        positionParameters[i]->setValueNotifyingHost (positionParameters[i]->convertTo0to1 (values[i]));
}

void OrvaneAudioProcessor::importCustomSofaAsync (const juce::File& file, ImportCompletion completion)
{
    customHrtf.importAsync (file, std::move (completion));
}

bool OrvaneAudioProcessor::isHrtfProfileAvailable (int profile) const
{
    return render.getHrtfEngine().isAvailable (profile);
}

void OrvaneAudioProcessor::timerCallback()
{
    releaseRetiredVersions();
    reportLatency (render.getWantedLatency(), false);
}

// prepareToPlay runs on a thread of the host and the timer on the plug-in's own message
// thread: the lock keeps their comparisons and the framework's latency field in step.
void OrvaneAudioProcessor::reportLatency (int latency, bool evenIfUnchanged)
{
    const std::lock_guard<std::mutex> lock (latencyMutex);

    if (! evenIfUnchanged && latency == reportedLatency.load())
        return;

    reportedLatency = latency;
    setLatencySamples (latency);
}

// Versions the audio thread has let go of are freed here, never on the audio thread.
void OrvaneAudioProcessor::releaseRetiredVersions()
{
    pathSnapshot.releaseRetired();
    render.getHrtfEngine().releaseRetiredProfiles();
}

} // namespace orvane

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new orvane::OrvaneAudioProcessor();
}

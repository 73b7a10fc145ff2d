/*
 * Moves a mono or stereo source along a drawn path and renders it through stereo filters or an
 * HRTF engine. prepareToPlay sets up both renderers and the initial latency before the first
 * block. Each processBlock reads the transport, settings and current path, has the playback object
 * give a position for every sample, and mixes the rendered signal with the dry one. Latency
 * changes reach the host through a timer. SOFA files are converted on a pool thread, then
 * installed on the message thread.
 */
#include "PluginProcessor.h"

#include "BlockTransport.h"
#include "ParameterLayout.h"
#include "PluginEditor.h"
#include "PluginState.h"
#include "hrtf/Direction.h"
#include "hrtf/OrvaneHrtfData.h"
#include "hrtf/SofaImport.h"

namespace
{
using orvane::MotionPath;

// A latency change found by processBlock reaches the host at the next tick of this timer.
constexpr int latencyTimerMs = 50;
constexpr int importStopTimeoutMs = 5000;

const char* const importNeedsStoppedTransport =
    "L'import SOFA est disponible uniquement lorsque le transport est arr\xc3\xaat\xc3\xa9.";
const char* const importCancelled =
    "Import annul\xc3\xa9 car le transport ou l'initialisation audio a d\xc3\xa9marr\xc3\xa9.";
// The literal is split because a hex escape takes in every hex digit that follows: unsplit, the c
// of the next syllable would join the escape before it.
const char* const importPreparationFailed =
    "Le profil SOFA est valide mais sa pr\xc3\xa9paration audio a \xc3\xa9" "chou\xc3\xa9.";

orvane::EmbeddedHrtfProfile viewOf (const juce::MemoryBlock& block)
{
    return { block.getData(), block.getSize() };
}

// Clears a flag however the scope is left, exceptions included.
struct FlagDuringScope
{
    explicit FlagDuringScope (std::atomic<bool>& f) : flag (f) { flag = true; }
    ~FlagDuringScope() { flag = false; }
    std::atomic<bool>& flag;
};
} // namespace

// The path snapshot starts with an empty path, not null, because processBlock dereferences it
// without a check.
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
    // The order matters: the flag goes down first so that a completion already queued on the
    // message thread skips this object, and then the pool is told to stop its job and given up to
    // five seconds.
    aliveFlag->store (false);
    importPool.removeAllJobs (true, importStopTimeoutMs);
    stopTimer();
}

const juce::String OrvaneAudioProcessor::getName() const { return "Orvane"; }

void OrvaneAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // With the flag raised and the generation advanced first, an import begun earlier that
    // finishes during or after this preparation is refused in completeSofaImport.
    const FlagDuringScope duringPreparation (preparing);
    ++prepareGeneration;
    currentSampleRate = sampleRate;
    spatialiser.prepare (sampleRate);

    const int selected = selectedHrtfProfile();
    prepareHrtfEngine (sampleRate, selected);
    dryDelay.prepare (binauralLatency);

    // Settles the mode before the first block, so that the host gets the matching latency at once.
    // With the path on, at least two points are needed; with it off, the path is not considered.
    binauralInUse = raw.binauralHQ->load() > 0.5f && hrtfEngine.isAvailable (selected)
                 && (raw.pathOn->load() <= 0.5f || pathSnapshot.load()->points.size() >= 2);
    hrtfResetPending = binauralInUse;

    // 20 ms, which is 960 samples at 48 kHz.
    wetRampSamples = (int) std::floor (sampleRate * 0.02);
    wetMix.jumpTo (raw.dryWet->load() / 100.0f);

    const int latency = binauralInUse ? binauralLatency : 0;
    reportedLatency = latency;
    wantedLatency = latency;
    setLatencySamples (latency);
}

void OrvaneAudioProcessor::prepareHrtfEngine (double sampleRate, int selected)
{
    // processBlock does not take this mutex; it orders preparation against saving, restoring and
    // importing a custom set.
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    const bool ready = hrtfEngine.prepare (sampleRate, (orvane::HrtfProfile) selected,
                                           OrvaneHrtfData::embeddedProfiles());

    // A stored custom set comes back with every preparation.
    if (ready && ! customRuntimeData.isEmpty())
        hrtfEngine.installCustomProfile (viewOf (customRuntimeData));

    binauralLatency = ready ? hrtfEngine.getLatencySamples() : 0;
}

int OrvaneAudioProcessor::selectedHrtfProfile() const noexcept
{
    return hrtfProfileValue != nullptr ? std::clamp ((int) hrtfProfileValue->load(), 0, orvane::hrtfProfileCount - 1) : 0;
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

    const int selected = selectedHrtfProfile();
    // Follows beginBlock, because the mode depends on playback.nothingToPlay() for this block.
    updateBinauralMode (selected);
    wetMix.setTarget (raw.dryWet->load() / 100.0f, wetRampSamples);
    renderBlock (buffer, readPositionSources(), selected);
}

// Switches between stereo and binaural on block boundaries only. On a change, the dry delay is
// emptied so that samples from the last binaural stretch do not come back, and entering binaural
// mode also asks for a reset of the HRTF history.
void OrvaneAudioProcessor::updateBinauralMode (int selected) noexcept
{
    const bool inUse = raw.binauralHQ->load() > 0.5f && hrtfEngine.isReady()
                    && hrtfEngine.isAvailable (selected) && ! playback.nothingToPlay();

    if (inUse == binauralInUse)
        return;

    binauralInUse = inUse;
    dryDelay.clear();
    hrtfResetPending = inUse;
    wantedLatency = inUse ? binauralLatency : 0; // the timer tells the host
}

orvane::PlaybackSettings OrvaneAudioProcessor::readPlaybackSettings() const noexcept
{
    // Toggles are stored as 0 or 1 and choices as their index, both in floats. The smoothing
    // percentage becomes a fraction, so 45 gives 0.45, or 0 with Smooth off.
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
    // exchange reads and clears in one step, so a request raised at the same moment is kept for a
    // later block instead of being lost.
    r.anchorCapture = anchorCaptureRequested.exchange (false);
    r.pathChanged = pathChanged.exchange (false);
    return r;
}

orvane::MotionPlayback::Sources OrvaneAudioProcessor::readPositionSources() const noexcept
{
    // Taken once, so these values stay fixed for the whole block. held is where the previous block
    // ended, as left by publishBlockEnd.
    orvane::MotionPlayback::Sources s;
    s.parameters = { raw.x->load(), raw.y->load(), raw.z->load() };
    s.uiActive = uiPositionActive.load();
    s.ui = { uiPositionX.load(), uiPositionY.load(), uiPositionZ.load() };
    s.held = { currentPositionX.load(), currentPositionY.load(), currentPositionZ.load() };
    return s;
}

void OrvaneAudioProcessor::renderBlock (juce::AudioBuffer<float>& buffer,
                                        const orvane::MotionPlayback::Sources& sources, int selected) noexcept
{
    // An empty block, or one with fewer than two channels, is left as it is: the mix ramp does not
    // advance and no position is published.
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

        // The stereo filters run in every mode, so they are settled whenever stereo takes over.
        const auto stereo = spatialiser.process (p.x, p.y, p.z, inL, inR);
        float wetL = stereo.left, wetR = stereo.right, dryL = inL, dryR = inR;

        if (binauralInUse)
        {
            // Delays the dry signal by the engine's latency, so that it lines up with the wet one
            // in the mix.
            dryDelay.process (dryL, dryR);
            std::tie (wetL, wetR) = renderBinaural (selected, p, (inL + inR) * 0.5f);
        }

        // Stepped before the bypass test, so the ramp keeps its pace through bypassed samples.
        const float w = wetMix.next();
        const bool atCentre = std::abs (p.x) < 1.0e-5f && std::abs (p.y) < 1.0e-5f && std::abs (p.z) < 1.0e-5f;

        // The input passes through unaltered when there is nothing to play, or when the stereo
        // mode has the source at the centre. The binaural mode still renders a centred source.
        if (nothingToPlay || (! binauralInUse && atCentre))
        {
            left[i] = inL;
            right[i] = inR;
            continue;
        }

        // A linear crossfade in which the stereo stage's level scales the wet part in both modes:
        // with dry 0.5, wet 1.0, level 0.8 and w 0.25 the output is 0.5 + 0.25 * (0.8 - 0.5) =
        // 0.575.
        left[i] = dryL + w * (stereo.level * wetL - dryL);
        right[i] = dryR + w * (stereo.level * wetR - dryR);
    }

    publishBlockEnd (sample);
}

// The reset waits for the first sample after a switch because it needs the source's direction,
// which is only known then.
std::pair<float, float> OrvaneAudioProcessor::renderBinaural (int selected, const orvane::MotionPoint& p,
                                                              float mono) noexcept
{
    const auto direction = orvane::directionFromPosition (p.x, p.y, p.z);

    // Every entry into binaural mode starts from a clean history, already facing the source.
    if (hrtfResetPending)
    {
        hrtfEngine.reset ((orvane::HrtfProfile) selected, direction.azimuth, direction.elevation);
        hrtfResetPending = false;
    }

    return hrtfEngine.renderSample (selected, direction.azimuth, direction.elevation, mono);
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
    // copyState returns a detached copy, so the children added below go into the saved data and
    // not into the live tree.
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

    // ValueTree objects share their data, hence the copy. The path and custom set are taken out of
    // it so that they do not enter parameterState; the next save would otherwise append a second
    // PATH, and loading would find the older one first.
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
        // A state without a custom set removes the present one, whereas a state with an unreadable
        // set keeps it.
        customRuntimeData.reset();
        customDisplayName = {};
        customSourceSha256 = {};
        hrtfEngine.clearCustomProfile();
        return;
    }

    // An unreadable or refused set leaves the previous one in place. Before the first
    // preparation the bytes are only kept; preparing installs them.
    juce::MemoryBlock bytes;
    juce::String name, sha256;

    if (! orvane::PluginState::customHrtfFromTree (customTree, bytes, name, sha256))
        return;

    if (hrtfEngine.isReady() && ! hrtfEngine.installCustomProfile (viewOf (bytes)))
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
    // Null becomes an empty path, so the audio thread has one to dereference.
    pathSnapshot.publish (path != nullptr ? std::move (path) : std::make_shared<const MotionPath>());
}

// Gives the UI control of the position. Host gestures open only in Live Draw while the transport
// plays, and automationGestureActive remembers it, so the end matches the beginning even if the
// mode or transport changes in between.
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

    // The host expects 0 to 1: -1 becomes 0, 0 becomes 0.5 and 0.5 becomes 0.75.
    xParam->setValueNotifyingHost ((p.x + 1.0f) * 0.5f);
    yParam->setValueNotifyingHost ((p.y + 1.0f) * 0.5f);
    zParam->setValueNotifyingHost ((p.z + 1.0f) * 0.5f);
}

void OrvaneAudioProcessor::importCustomSofaAsync (const juce::File& file, ImportCompletion completion)
{
    if (isPlaying || preparing || sofaImportInProgress)
    {
        completion (false, juce::String::fromUTF8 (importNeedsStoppedTransport));
        return;
    }

    sofaImportInProgress = true;
    // Compared again on completion to spot a preparation that came and went during the conversion.
    const auto generation = prepareGeneration.load();
    auto alive = aliveFlag;

    auto job = orvane::makeSofaImportJob (file, [this, alive, generation, completion] (orvane::SofaImportResult result)
    {
        // callAsync needs a copyable callable; the shared pointer lets the lambda be copied
        // without copying the result.
        auto shared = std::make_shared<orvane::SofaImportResult> (std::move (result));
        const bool posted = juce::MessageManager::callAsync ([this, alive, generation, completion, shared]
        {
            if (alive->load())
                completeSofaImport (std::move (*shared), generation, completion);
        });

        // If the message could not be posted, completeSofaImport will not run, so the flag is
        // cleared here; otherwise every later import would be refused.
        if (! posted && alive->load())
            sofaImportInProgress = false;
    });

    importPool.addJob (job.release(), true);
}

void OrvaneAudioProcessor::completeSofaImport (orvane::SofaImportResult result, std::uint64_t generation,
                                               const ImportCompletion& completion)
{
    // Cleared before any completion call, so the callback may start another import.
    sofaImportInProgress = false;

    if (result.profile == nullptr)
    {
        completion (false, result.message);
        return;
    }

    bool installed = false;
    juce::String text;

    {
        const std::lock_guard<std::mutex> lock (customHrtfMutex);
        auto& profile = *result.profile;

        // The transport or audio setup may have changed since the import began, so the conditions
        // are tested again. With an unprepared engine the bytes are only stored, and
        // prepareHrtfEngine installs them later.
        if (isPlaying || preparing || prepareGeneration != generation)
            text = juce::String::fromUTF8 (importCancelled);
        else if (hrtfEngine.isReady() && ! hrtfEngine.installCustomProfile (viewOf (profile.runtimeData)))
            text = juce::String::fromUTF8 (importPreparationFailed);
        else
        {
            customRuntimeData.swapWith (profile.runtimeData);
            customDisplayName = profile.displayName;
            customSourceSha256 = profile.sourceSha256;
            installed = true;
            text = profile.displayName;
        }
    }

    // Called with the mutex released, so the callback may ask for getCustomHrtfName, which locks
    // the same non-recursive mutex.
    completion (installed, text);
}

juce::String OrvaneAudioProcessor::getCustomHrtfName()
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    return customRuntimeData.isEmpty() ? juce::String() : customDisplayName;
}

void OrvaneAudioProcessor::timerCallback()
{
    // setLatencySamples notifies the host, so it is called here on the message thread, and only
    // when the value differs.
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

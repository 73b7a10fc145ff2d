/*
 * Keeps at most one imported set, or an unread saved element in its place, and passes the set to
 * the engine. Calls into the engine are made while customHrtfMutex is held, so preparation,
 * installation and saving see a consistent pair of slot and engine. An import goes from
 * importAsync to a pool thread, is posted to the message thread, and ends in completeImport, which
 * installs the result only if no preparation has begun since the import started.
 */
#include "CustomHrtfSlot.h"

#include "OrvaneHrtfData.h"

#include <juce_events/juce_events.h>

namespace orvane
{
namespace
{
constexpr int importStopTimeoutMs = 5000;

SofaImportOutcome refusal (SofaImportReason reason, int libraryError = 0)
{
    SofaImportOutcome outcome;
    outcome.reason = reason;
    outcome.libraryError = libraryError;
    return outcome;
}

EmbeddedHrtfProfile viewOf (const juce::MemoryBlock& block)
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

CustomHrtfSlot::CustomHrtfSlot (HrtfEngine& engine, std::function<bool()> transportPlaying)
    : hrtfEngine (engine),
      isTransportPlaying (std::move (transportPlaying)),
      aliveFlag (std::make_shared<std::atomic<bool>> (true))
{
}

CustomHrtfSlot::~CustomHrtfSlot()
{
    // Completions already posted to the message thread see that the slot is gone.
    aliveFlag->store (false);
    // Waits up to 5000 ms for a running job while the members its callback uses still exist.
    if (importPool != nullptr)
        importPool->removeAllJobs (true, importStopTimeoutMs);
}

int CustomHrtfSlot::prepareEngine (double sampleRate, HrtfProfile selected, HrtfSetStore::Readiness readiness)
{
    // The flag and the counter change before the lock is requested, so a completion already
    // holding it can see that a preparation is waiting. The counter also catches one that has
    // finished: an import begun at generation 3 is cancelled once it reads 4, though preparing is
    // false again.
    const FlagDuringScope duringPreparation (preparing);
    ++prepareGeneration;

    const std::lock_guard<std::mutex> lock (customHrtfMutex);

    // A failed preparation leaves the stored set untouched, so a later successful one can still
    // install it.
    if (! hrtfEngine.prepare (sampleRate, selected, OrvaneHrtfData::embeddedProfiles(), readiness))
        return 0;

    // Its aligned form, when missing at this rate, is built as the factory sets' are.
    const auto alignedBuild = readiness == HrtfSetStore::Readiness::everySet ? HrtfSetStore::FormBuild::asPrepared
                                                                             : HrtfSetStore::FormBuild::inBackground;

    if (! stored.isEmpty())
        hrtfEngine.installCustomProfile (viewOf (*stored.runtimeData), alignedBuild);

    return hrtfEngine.getLatencySamples();
}

void CustomHrtfSlot::buildNow (HrtfProfile set)
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    hrtfEngine.buildNow (set);
}

void CustomHrtfSlot::setResponseForm (ResponseForm form, HrtfProfile selected, HrtfSetStore::FormBuild build)
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    hrtfEngine.setResponseForm (form, selected, build);
}

CustomHrtfSlot::Saved CustomHrtfSlot::getSaved() const
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    Saved saved;

    // The bytes are copied under the lock, so the result stays valid if the set is replaced
    // afterwards.
    if (! stored.isEmpty())
        saved.set = { *stored.runtimeData, stored.displayName, stored.sourceSha256 };
    else
        saved.unreadElement = unread;

    return saved;
}

bool CustomHrtfSlot::restore (ImportedSofaProfile set)
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    return install (set);
}

// The caller must hold customHrtfMutex, which is not recursive. The set's bytes are moved out even
// when the engine refuses them.
bool CustomHrtfSlot::install (ImportedSofaProfile& set, HrtfSetStore::FormBuild alignedBuild)
{
    auto bytes = SharedProfileBytes::ofProcess().keep (std::move (set.runtimeData));

    // Until the engine is ready the install is skipped and prepareEngine does it later. A refusal
    // returns before stored and unread are touched.
    if (hrtfEngine.isReady() && ! hrtfEngine.installCustomProfile (viewOf (*bytes), alignedBuild))
        return false;

    stored = { std::move (bytes), set.displayName, set.sourceSha256 };
    unread = nullptr;
    return true;
}

void CustomHrtfSlot::clear()
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    stored = {};
    unread = nullptr;
    hrtfEngine.clearCustomProfile();
}

void CustomHrtfSlot::keepUnread (std::shared_ptr<const juce::XmlElement> element)
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    // Only one of stored and unread is ever filled, which getSaved relies on.
    stored = {};
    unread = std::move (element);
    hrtfEngine.clearCustomProfile();
}

bool CustomHrtfSlot::hasUnread() const
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    return unread != nullptr;
}

juce::String CustomHrtfSlot::getDisplayName() const
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    return stored.isEmpty() ? juce::String() : stored.displayName;
}

bool CustomHrtfSlot::hasStored() const
{
    const std::lock_guard<std::mutex> lock (customHrtfMutex);
    return ! stored.isEmpty();
}

void CustomHrtfSlot::importAsync (const juce::File& file, ImportCompletion completion)
{
    if (isTransportPlaying() || preparing || sofaImportInProgress)
    {
        completion (refusal (SofaImportReason::transportRunning));
        return;
    }

    sofaImportInProgress = true;
    const auto generation = prepareGeneration.load();
    auto alive = aliveFlag;

    auto job = makeSofaImportJob (file, [this, alive, generation, completion] (SofaImportResult result)
    {
        // A std::function must be copyable, so the posted callback shares the result instead of
        // owning it.
        auto shared = std::make_shared<SofaImportResult> (std::move (result));
        const bool posted = juce::MessageManager::callAsync ([this, alive, generation, completion, shared]
        {
            if (alive->load())
                completeImport (std::move (*shared), generation, completion);
        });

        // Without a posted message completeImport never runs, and a flag left set would refuse
        // every later import.
        if (! posted && alive->load())
            sofaImportInProgress = false;
    });

    if (importPool == nullptr)
        importPool = std::make_unique<juce::ThreadPool> (1);

    // The pool takes ownership of the job and deletes it when it finishes.
    importPool->addJob (job.release(), true);
}

void CustomHrtfSlot::completeImport (SofaImportResult result, std::uint64_t generation,
                                     const ImportCompletion& completion)
{
    sofaImportInProgress = false;

    if (result.profile == nullptr)
    {
        completion (refusal (result.reason, result.libraryError));
        return;
    }

    SofaImportOutcome outcome;

    {
        const std::lock_guard<std::mutex> lock (customHrtfMutex);
        const auto name = result.profile->displayName;

        // Tested under the lock: a preparation that starts after this test waits, then installs
        // the newly stored set itself.
        if (isTransportPlaying() || preparing || prepareGeneration != generation)
            outcome.reason = SofaImportReason::cancelledByAudioStart;
        // An import is a click in the window: its aligned form must not hold the window.
        else if (! install (*result.profile, HrtfSetStore::FormBuild::inBackground))
            outcome.reason = SofaImportReason::preparationFailed;
        else
            outcome.displayName = name;
    }

    // Called after the lock is released, so the callback may use methods such as getDisplayName
    // without deadlock.
    completion (outcome);
}
} // namespace orvane

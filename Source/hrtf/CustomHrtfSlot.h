#pragma once

#include "HrtfEngine.h"
#include "SharedProfileBytes.h"
#include "SofaImport.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace orvane
{
// The user's imported HRTF set: its profile bytes, name and checksum (or, in their place,
// a restored state's set that could not be read), the lock that guards them together with
// the engine's preparation, and the background SOFA import.
// Everything here runs off the audio thread; the engine's renderer picks up what is
// installed by itself.
class CustomHrtfSlot
{
public:
    using ImportCompletion = std::function<void (SofaImportOutcome)>;

    CustomHrtfSlot (HrtfEngine& engine, std::function<bool()> isTransportPlaying);
    ~CustomHrtfSlot();

    // Prepares the factory sets at the rate and installs the stored set again.
    // Returns the engine's latency, 0 when the rate cannot be prepared.
    int prepareEngine (double sampleRate, HrtfProfile selected, HrtfSetStore::Readiness readiness);

    // Builds a factory set now if it is still being built in the background.
    void buildNow (HrtfProfile set);

    // How the renderer interpolates between grid points. The sets in that form are built as
    // the engine's preparation built the sets (the selected one before this returns), or
    // all in the background (a click in the window must not wait for them).
    void setResponseForm (ResponseForm form, HrtfProfile selected,
                          HrtfSetStore::FormBuild build = HrtfSetStore::FormBuild::asPrepared);

    // What a save stores: the stored set (empty runtimeData when there is none), or else
    // the unread element (null when there is none).
    struct Saved
    {
        ImportedSofaProfile set;
        std::shared_ptr<const juce::XmlElement> unreadElement;
    };

    Saved getSaved() const;

    // Takes a set from a restored state. Before the engine is prepared the bytes are only
    // kept; a set the engine refuses leaves the previous one in place.
    bool restore (ImportedSofaProfile set);
    void clear();

    // A restored state's custom set element that could not be read or installed: no set is
    // stored or installed in its place (the state's settings never play with a set that is
    // not theirs), and saves hand the element back as it came, until a set is restored or
    // imported, or clear() is called.
    void keepUnread (std::shared_ptr<const juce::XmlElement> element);
    bool hasUnread() const;

    // The stored set's display name, empty when none is stored.
    juce::String getDisplayName() const;
    bool hasStored() const;

    // Converts a SOFA file in the background and installs it. The completion runs once
    // on the message thread with the outcome: the set's name, or why it was refused.
    void importAsync (const juce::File& file, ImportCompletion completion);

    bool isPreparing() const noexcept { return preparing.load(); }
    std::uint64_t getPrepareGeneration() const noexcept { return prepareGeneration.load(); }
    bool isImportInProgress() const noexcept { return sofaImportInProgress.load(); }

private:
    bool install (ImportedSofaProfile& set, HrtfSetStore::FormBuild alignedBuild = HrtfSetStore::FormBuild::asPrepared);
    void completeImport (SofaImportResult result, std::uint64_t generation, const ImportCompletion& completion);

    HrtfEngine& hrtfEngine;
    std::function<bool()> isTransportPlaying;

    std::atomic<bool> preparing { false };
    std::atomic<std::uint64_t> prepareGeneration { 0 };
    std::atomic<bool> sofaImportInProgress { false };

    // Made at the first import: most instances never import, and a thread each adds up.
    std::unique_ptr<juce::ThreadPool> importPool;
    std::shared_ptr<std::atomic<bool>> aliveFlag;

    // The stored set: customRuntimeData (kept once per process), customDisplayName,
    // customSourceSha256.
    struct Stored
    {
        SharedProfileBytes::Bytes runtimeData;
        juce::String displayName, sourceSha256;

        bool isEmpty() const { return runtimeData == nullptr || runtimeData->isEmpty(); }
    };

    mutable std::mutex customHrtfMutex;
    Stored stored;
    std::shared_ptr<const juce::XmlElement> unread;
};
} // namespace orvane

#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace orvane
{
// Why a SOFA import ended as it did. The import says only which; the window and the
// command-line tools turn a code into a sentence (hrtf/ImportMessages.h).
enum class SofaImportReason : std::uint8_t
{
    imported,

    // The file itself.
    notARegularFile,
    wrongExtension,
    emptyOrTooLarge,
    incompleteRead,

    // libmysofa's load and check, then the checks it leaves to us.
    libraryRefusedFile,
    notFirDimensions,
    tooFewReceivers,
    responsesTooLong,
    dataIrSize,
    sourcePositionSize,
    samplingRateNotSingle,
    samplingRateUnsupported,
    nonFiniteValues,

    // The reader process.
    readerTimedOut,
    readerDamaged,
    readerMissing,
    noResources,

    // The conversion to the runtime profile.
    libraryRefusedConversion,
    resampledTooLong,
    frontalDelaysInvalid,
    frontalReferenceInvalid,
    interpolatedDelayInvalid,
    interpolatedResponseInvalid,
    frontalSilent,
    normalisationFailed,
    levelsBeyondMeasuredHeads,
    profileInvalid,
    stopped,

    // The installation on the message thread.
    transportRunning,
    cancelledByAudioStart,
    preparationFailed,

    count // not a reason: the number of them
};

// What an import's completion is told: the reason, libmysofa's own error code for the
// two library refusals, and the installed set's name on success.
struct SofaImportOutcome
{
    SofaImportReason reason = SofaImportReason::imported;
    int libraryError = 0;
    juce::String displayName;

    bool succeeded() const noexcept { return reason == SofaImportReason::imported; }
};
} // namespace orvane

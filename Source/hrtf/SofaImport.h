#pragma once

#include "ImportedSofaProfile.h"
#include "SofaImportOutcome.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace orvane
{
// The outcome of one conversion: a profile, or the reason it was refused (with
// libmysofa's error code when the library refused).
struct SofaImportResult
{
    std::unique_ptr<ImportedSofaProfile> profile;
    SofaImportReason reason = SofaImportReason::imported;
    int libraryError = 0;

    SofaImportResult() = default;
    SofaImportResult (SofaImportResult&&) = default;
    SofaImportResult& operator= (SofaImportResult&&) = default;
    SofaImportResult (const SofaImportResult&) = delete;
    SofaImportResult& operator= (const SofaImportResult&) = delete;
};

struct ConversionOptions
{
    // Stretches every response and delay in time by this factor, which approximates
    // the same head scaled in size by it. The plug-in's own import uses 1.
    double headScale = 1.0;
};

// Reads, checks and converts a SOFA file to a 48 kHz, 320-tap runtime profile. The
// library reads the file in a process of its own (IsolatedConversion.h): a file that
// crashes it or never ends is refused. shouldStop, when given, is polled while that
// process works; a stopped conversion fails.
SofaImportResult convertSofaFile (const juce::File& file,
                                  const ConversionOptions& options = {},
                                  const std::function<bool()>& shouldStop = {});

// The same conversion in this process, as the reader's own program does it.
SofaImportResult convertSofaFileHere (const juce::File& file, const ConversionOptions& options = {});

// The same conversion on the bytes of a SOFA file already read, in this process; name
// (cut to 48 characters) becomes the display name.
SofaImportResult convertSofaBytes (const juce::MemoryBlock& bytes,
                                   const juce::String& name,
                                   const ConversionOptions& options = {},
                                   const std::function<bool()>& shouldStop = {});

// A pool job ("Orvane SOFA import") that converts the file and hands the result to
// onFinished on the worker thread, unless the job was asked to stop.
std::unique_ptr<juce::ThreadPoolJob> makeSofaImportJob (const juce::File& file,
                                                        std::function<void (SofaImportResult)> onFinished);
} // namespace orvane

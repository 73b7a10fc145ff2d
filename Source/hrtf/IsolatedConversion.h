#pragma once

#include "SofaImport.h"
#include "platform/ResultChannel.h"

#include <functional>
#include <string>
#include <vector>

namespace orvane
{
// libmysofa crashes or never returns on some damaged files, so the plug-in never lets it
// read a file in its own process: a small program shipped beside the plug-in's binary
// (orvane-sofa-reader) converts the file and sends the result back through a pipe. A
// crash there becomes a refusal; a reader still working after timeLimitSeconds, or when
// shouldStop says so, is killed and the conversion refused. The calling thread waits for
// it, never the message or audio threads.
SofaImportResult convertInReader (const juce::File& sofaFile, const ConversionOptions& options,
                                  double timeLimitSeconds, const std::function<bool()>& shouldStop);

// The reader's program, beside the binary that holds this code (the plug-in's module,
// orvane-host, a test).
juce::File sofaReaderExecutable();

// Runs a program that writes a conversion result to its result channel
// (sendConversionResult) and brings the result back, under the same rules.
SofaImportResult runConversionProcess (const std::vector<std::string>& argv, double timeLimitSeconds,
                                       const std::function<bool()>& shouldStop);

// The reader's side: the result's reason code, then the profile as length-prefixed
// fields or libmysofa's error code, then an end marker.
bool sendConversionResult (const platform::ResultChannel& channel, const SofaImportResult& result);
} // namespace orvane

// The bytes of a SOFA file as the import reads them, libmysofa included: the conversion
// never crashes, hangs or leaks, and what it accepts is a valid runtime profile.
#include "FuzzSupport.h"
#include "hrtf/HrtfEngine.h"
#include "hrtf/SofaImport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const juce::MemoryBlock bytes (data, size);
    const auto result = orvane::convertSofaBytes (bytes, "fuzz");

    if (result.profile != nullptr)
    {
        const auto& runtime = result.profile->runtimeData;
        orvane::fuzz::require (orvane::HrtfEngine::validateRuntimeProfile ({ runtime.getData(), runtime.getSize() }),
                               "an accepted file gives a valid profile");
        orvane::fuzz::require (result.profile->sourceSha256.length() == 64, "an accepted file has its checksum");
    }
    else
    {
        orvane::fuzz::require (result.reason != orvane::SofaImportReason::imported, "a refused file has a reason");
    }

    return 0;
}

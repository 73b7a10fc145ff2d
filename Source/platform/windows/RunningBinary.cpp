#include "../RunningBinary.h"

#include <windows.h>

namespace orvane::platform
{
// The module whose code holds this function's address: the plug-in's DLL inside a host,
// the program itself otherwise.
juce::File binaryHoldingThisCode()
{
    HMODULE module = nullptr;
    const auto flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;

    if (::GetModuleHandleExW (flags, reinterpret_cast<LPCWSTR> (&binaryHoldingThisCode), &module) != 0)
    {
        std::wstring path (MAX_PATH, L'\0');

        for (;;)
        {
            const auto length = ::GetModuleFileNameW (module, path.data(), (DWORD) path.size());

            if (length == 0)
                break;

            if (length < path.size())
                return juce::File (juce::String (path.c_str(), (size_t) length));

            path.resize (path.size() * 2);
        }
    }

    return juce::File::getSpecialLocation (juce::File::currentExecutableFile);
}

juce::String programFileName (const juce::String& baseName)
{
    return baseName + ".exe";
}
} // namespace orvane::platform

#include "../RunningBinary.h"

#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <unistd.h>

namespace orvane::platform
{
// A plug-in's module is named by the path its host loaded it from. The program's own entry
// has no name, and the name it was started by (a bare command found through PATH) says
// nothing of its folder: the kernel knows.
juce::File binaryHoldingThisCode()
{
    Dl_info info {};
    link_map* module = nullptr;

    if (::dladdr1 ((void*) &binaryHoldingThisCode, &info, (void**) &module, RTLD_DL_LINKMAP) != 0
        && module != nullptr && module->l_name != nullptr && module->l_name[0] != '\0')
    {
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (module->l_name);
        return file.isSymbolicLink() ? file.getLinkedTarget() : file;
    }

    char path[PATH_MAX];
    const auto length = ::readlink ("/proc/self/exe", path, sizeof (path) - 1);

    if (length <= 0)
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile);

    return juce::File (juce::String::fromUTF8 (path, (int) length));
}

juce::String programFileName (const juce::String& baseName)
{
    return baseName;
}
} // namespace orvane::platform

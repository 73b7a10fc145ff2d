#pragma once

#include "hrtf/SofaImportOutcome.h"

#include <juce_core/juce_core.h>

// What a refused SOFA import tells the user, looked up by its reason code: the French
// sentence of the window and the English line of the command-line tools, side by side.
namespace orvane::importMessages
{
// The sentence the window's message box shows, e.g. "Import refusé : format SOFA invalide.".
juce::String french (SofaImportReason reason, int libraryError);

// The line orvane-host and orvane-hrtf-convert print, e.g.
// "import refused (sofa-damaged): the SOFA file is damaged and could not be read".
juce::String english (SofaImportReason reason, int libraryError);

// The reason's stable name, e.g. "sofa-damaged".
juce::String code (SofaImportReason reason);

// Every refusal, then libmysofa's own reasons, as the README's two Markdown tables.
juce::String markdownTables();
} // namespace orvane::importMessages

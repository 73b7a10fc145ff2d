// Compiled only by the engine_refuses_window_modules test, which expects it to fail.
#include <juce_gui_basics/juce_gui_basics.h>

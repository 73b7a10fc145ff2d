# What the LV2 and Standalone wrappers need beyond the VST3 one.

# Debian's JUCE 7.0.5 defines JucePlugin_LV2URI as the bare product name before it reads
# the URI given to juce_add_plugin; hosts refuse that relative URI. The shared code and
# every wrapper (the LV2 one above all) get the absolute one first.
target_compile_definitions(Orvane PUBLIC JucePlugin_LV2URI="${ORVANE_LV2_URI}")

# The Standalone app's audio devices and its window. The modules compile into the shared
# code once; the plug-in formats link only what they use of them.
target_link_libraries(Orvane PRIVATE juce::juce_audio_utils juce::juce_audio_devices)

# JACK and the LV2 bundle are Linux's.
if(WIN32)
    return()
endif()

# JACK (and PipeWire's JACK server) is loaded at run time; building it in needs the headers.
find_path(ORVANE_JACK_INCLUDE_DIR jack/jack.h)
if(ORVANE_JACK_INCLUDE_DIR)
    target_compile_definitions(Orvane PRIVATE JUCE_JACK=1)
    target_include_directories(Orvane PRIVATE ${ORVANE_JACK_INCLUDE_DIR})
else()
    message(STATUS "jack/jack.h not found: the Standalone app offers ALSA only (install libjack-jackd2-dev)")
endif()

# JUCE's helper writes the bundle's turtle files after the link; two of its mistakes are
# corrected right after it.
add_custom_command(TARGET Orvane_LV2 POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DTTL=$<TARGET_FILE_DIR:Orvane_LV2>/dsp.ttl
            -P ${CMAKE_CURRENT_LIST_DIR}/FixLv2Turtle.cmake
    VERBATIM)

orvane_allow_sanitizer_runtime_from_host(Orvane_LV2)

# The plug-in's layers, bottom up, one string each: its libraries, each with its folders.
# A folder includes headers of its own layer and the layers below only
# (tests/layers/include-graph.py reads this list), and a library links libraries of the
# layers below only (orvane_check_layers).
#   orvane_motion   free of JUCE; realtime/ is headers only
#   orvane_platform what the operating system provides (processes, files, sockets), with
#                   JUCE's core module; one implementation per system
#   orvane_engine   JUCE's core modules, no window module; parameters/ is the host
#                   parameters' table, hrtf/ also the import messages
#   orvane_presets  as the engine
#   orvane_tracking the engine and JUCE's OSC module
#   orvane_ui       the window, built against the processor's interface for it
#                   (ui/WindowProcessor.h)
#   Orvane          the processor, which implements that interface and creates the
#                   window; compiles JUCE's modules
set(ORVANE_LAYERS
    "orvane_motion:motion,realtime orvane_platform:platform"
    "orvane_engine:hrtf,render,state,parameters"
    "orvane_presets:presets orvane_tracking:tracking"
    "orvane_ui:ui"
    "Orvane:shell")
# Each folder lists its files in its own .cmake file (appending to ORVANE_SOURCES); a layer
# collects the lists of its folders, so that every file is listed once.
#
# JUCE's modules compile twice only: in the plug-in's shared code (Orvane) and in the
# host's library (orvane_hosting). The layers that use JUCE are object libraries built with
# the modules' headers only; their objects are archived into both.

function(orvane_collect_sources out_var)
    set(ORVANE_SOURCES)
    foreach(list_file IN LISTS ARGN)
        include(${list_file})
    endforeach()
    set(${out_var} ${ORVANE_SOURCES} PARENT_SCOPE)
endfunction()

# Compiled as the shared code compiles: same optimisation, warnings and visibility.
function(orvane_layer_flags target)
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN TRUE)
    target_link_libraries(${target} PRIVATE
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)
endfunction()

# The headers and settings of JUCE modules, without their sources.
function(orvane_use_juce_headers target)
    foreach(module IN LISTS ARGN)
        target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:juce::${module},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${target} PUBLIC $<TARGET_PROPERTY:juce::${module},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    target_compile_definitions(${target} PUBLIC ${ORVANE_JUCE_DEFINES} JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1)
endfunction()

# The engine and the presets build as if the window's modules did not exist: each of their
# headers is shadowed by one that stops the compile, even when reached through another module.
set(ORVANE_NO_WINDOW_DIR ${PROJECT_BINARY_DIR}/no-window-modules)
foreach(module juce_graphics juce_gui_basics juce_gui_extra juce_opengl juce_audio_processors juce_audio_utils)
    file(CONFIGURE OUTPUT ${ORVANE_NO_WINDOW_DIR}/${module}/${module}.h
        CONTENT "#error \"the engine and the presets are built without ${module}, a window module or one that brings them\"\n")
endforeach()

function(orvane_forbid_window_modules target)
    target_include_directories(${target} BEFORE PRIVATE ${ORVANE_NO_WINDOW_DIR})
endfunction()

orvane_collect_sources(ORVANE_MOTION_SOURCES ${CMAKE_CURRENT_LIST_DIR}/motion/motion.cmake)
add_library(orvane_motion STATIC ${ORVANE_MOTION_SOURCES})
target_include_directories(orvane_motion PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvane_motion PRIVATE hwy::hwy)
orvane_layer_flags(orvane_motion)

orvane_collect_sources(ORVANE_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform/platform.cmake)
add_library(orvane_platform OBJECT ${ORVANE_PLATFORM_SOURCES})
orvane_use_juce_headers(orvane_platform juce_core)
orvane_forbid_window_modules(orvane_platform)
orvane_layer_flags(orvane_platform)

orvane_collect_sources(ORVANE_ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hrtf/engine.cmake
    ${CMAKE_CURRENT_LIST_DIR}/hrtf/sofa.cmake
    ${CMAKE_CURRENT_LIST_DIR}/render/render.cmake
    ${CMAKE_CURRENT_LIST_DIR}/state/state.cmake
    ${CMAKE_CURRENT_LIST_DIR}/parameters/parameters.cmake)
add_library(orvane_engine OBJECT ${ORVANE_ENGINE_SOURCES})
orvane_use_juce_headers(orvane_engine juce_core juce_events juce_data_structures juce_cryptography)
orvane_forbid_window_modules(orvane_engine)
target_link_libraries(orvane_engine
    PUBLIC orvane_motion orvane_platform PkgConfig::MYSOFA OrvaneHrtfBlobs # the factory sets' table names its resources
    PRIVATE hwy::hwy)
orvane_layer_flags(orvane_engine)

orvane_collect_sources(ORVANE_PRESETS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/presets/presets.cmake)
add_library(orvane_presets OBJECT ${ORVANE_PRESETS_SOURCES})
orvane_forbid_window_modules(orvane_presets)
target_link_libraries(orvane_presets PUBLIC orvane_engine)
orvane_layer_flags(orvane_presets)

orvane_collect_sources(ORVANE_TRACKING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tracking/tracking.cmake)
add_library(orvane_tracking OBJECT ${ORVANE_TRACKING_SOURCES})
orvane_use_juce_headers(orvane_tracking juce_osc)
orvane_forbid_window_modules(orvane_tracking)
target_link_libraries(orvane_tracking PUBLIC orvane_engine)
orvane_layer_flags(orvane_tracking)

# The window uses JUCE's plug-in headers without the plug-in's JucePlugin_* definitions:
# on Linux those headers read only JucePlugin_Enable_ARA (0, as when undefined) and
# JucePlugin_Build_Standalone (in START_JUCE_APPLICATION, which the window does not use),
# so the classes they declare are the ones the shared code compiles.
orvane_collect_sources(ORVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/window.cmake
    ${CMAKE_CURRENT_LIST_DIR}/ui/ui.cmake
    ${CMAKE_CURRENT_LIST_DIR}/ui/canvas.cmake)
add_library(orvane_ui OBJECT ${ORVANE_UI_SOURCES})
orvane_use_juce_headers(orvane_ui juce_graphics juce_gui_basics juce_audio_basics juce_audio_processors)
target_link_libraries(orvane_ui PUBLIC orvane_presets orvane_tracking orvane_engine OrvaneImages)
orvane_layer_flags(orvane_ui)

orvane_collect_sources(ORVANE_SHELL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell/shell.cmake)

# Stops the configuration when a layer's library links a library of its own layer or one
# above. Called once the shared code's links are set.
function(orvane_check_layers)
    set(rank 0)
    foreach(layer IN LISTS ORVANE_LAYERS)
        string(REPLACE " " ";" libraries "${layer}")
        foreach(library IN LISTS libraries)
            string(REGEX REPLACE ":.*" "" library "${library}")
            set(rank_of_${library} ${rank})
            list(APPEND layer_libraries ${library})
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()
    foreach(library IN LISTS layer_libraries)
        get_target_property(links ${library} LINK_LIBRARIES)
        foreach(linked IN LISTS links)
            if(DEFINED rank_of_${linked} AND NOT rank_of_${linked} LESS rank_of_${library})
                message(FATAL_ERROR "${library} links ${linked}, which is not a layer below it (ORVANE_LAYERS)")
            endif()
        endforeach()
    endforeach()
endfunction()

# The plug-in's own sources, compiled into the shared-code library, by folder.
set(ORVANE_SOURCES
    # The plug-in shell: processor, parameters, state, the editor link.
    ${CMAKE_CURRENT_LIST_DIR}/shell/PluginProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/Parameters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/PluginState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/EditorLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/TransportReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/FileReplacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/RunningTransport.cpp
    # The render stage: positions and input in, the mixed output pair out.
    ${CMAKE_CURRENT_LIST_DIR}/render/RenderStage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/StereoSpatialiser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/StereoKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/DryDelay.cpp
    # The window.
    ${CMAKE_CURRENT_LIST_DIR}/ui/PluginEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/PluginEditorTooltips.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/PluginEditorHrtfLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/PluginEditorPresets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/WindowAtoms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/EditorLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/EditorSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/HrtfProfileMenu.cpp
    # The motion model.
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionPlayback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hrtf/RuntimeProfileFormat.cpp)

# Each area keeps its own list so that work on one does not touch the others.
include(${CMAKE_CURRENT_LIST_DIR}/hrtf/engine.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/hrtf/sofa.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/presets/presets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/ui.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/canvas.cmake)

# Vector kernels that round as the scalar arithmetic does: no fused multiply-adds.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/render/StereoKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionKernels.cpp
    PROPERTIES COMPILE_OPTIONS "-ffp-contract=off")

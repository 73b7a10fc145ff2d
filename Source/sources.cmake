# The plug-in's own sources, compiled into the shared-code library.
set(ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BlockTransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DryDelay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParameterLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StereoSpatialiser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionPlayback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motion/MotionPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hrtf/RuntimeProfileFormat.cpp)

# Each area keeps its own list so that work on one does not touch the others.
include(${CMAKE_CURRENT_LIST_DIR}/hrtf/engine.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/hrtf/sofa.cmake)

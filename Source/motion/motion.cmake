# The motion model: paths, playback and their kernels, and what the window and the audio
# thread tell each other about them. Free of JUCE.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MotionPlayback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MotionPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MotionKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorLink.cpp)

# Vector kernels that round as the scalar arithmetic does: no fused multiply-adds.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/MotionKernels.cpp
    PROPERTIES COMPILE_OPTIONS "-ffp-contract=off")

# The render stage: positions and input in, the mixed output pair out.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RenderStage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StereoSpatialiser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StereoKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DryDelay.cpp)

# Vector kernels that round as the scalar arithmetic does: no fused multiply-adds.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/StereoKernels.cpp
    PROPERTIES COMPILE_OPTIONS "-ffp-contract=off")

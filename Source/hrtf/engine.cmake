# HRTF engine sources (profile format, store, preparation, renderer) and the custom set's slot.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RuntimeProfileFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResponseLevels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Direction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadPose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HrtfEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfilePreparation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SharedPreparedSets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SharedProfileBytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HrtfSetStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BinauralRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BinauralKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatmullRomResampler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RadixTwoFft.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MinimumPhase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResponseOnset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FractionalDelayKernel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LowFrequencyDelay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlignedResponses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomHrtfSlot.cpp)

# The kernels must round exactly as the scalar code they replace: no fused multiply-adds
# other than the ones they ask for.
set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/BinauralKernels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatmullRomResampler.cpp
    PROPERTIES COMPILE_OPTIONS "-ffp-contract=off")

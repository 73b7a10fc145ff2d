# HRTF engine tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/hrtf/SyntheticHrtfProfile.cpp
    unit/hrtf/HrtfPreparationTest.cpp
    unit/hrtf/FactoryHrtfSetsTest.cpp
    unit/hrtf/HrtfCustomProfileTest.cpp
    unit/hrtf/SharedPreparedSetsTest.cpp
    unit/hrtf/HrtfGridInterpolationTest.cpp
    unit/hrtf/AlignedInterpolationTest.cpp
    unit/hrtf/AlignedPreparationTest.cpp
    unit/hrtf/HrtfExactLerpTest.cpp
    unit/hrtf/BinauralRendererTest.cpp
    unit/hrtf/FastRendererEquivalenceTest.cpp
    unit/hrtf/BinauralKernelsTest.cpp
    unit/hrtf/DirectionFromPositionTest.cpp
    unit/hrtf/HeadPoseTest.cpp)
list(APPEND ORVANE_UNIT_TESTS_NEEDING_LINUX unit/hrtf/BinauralAllocationTest.cpp)
# The preparation's signal processing, against known answers.
list(APPEND ORVANE_UNIT_TESTS
    unit/hrtf/RadixTwoFftTest.cpp
    unit/hrtf/MinimumPhaseTest.cpp
    unit/hrtf/ResponseOnsetTest.cpp
    unit/hrtf/LowFrequencyDelayTest.cpp
    unit/hrtf/FractionalDelayKernelTest.cpp
    unit/hrtf/CatmullRomResamplerTest.cpp)

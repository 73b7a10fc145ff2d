# HRTF engine tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/hrtf/SyntheticHrtfProfile.cpp
    unit/hrtf/HrtfPreparationTest.cpp
    unit/hrtf/FactoryHrtfSetsTest.cpp
    unit/hrtf/HrtfCustomProfileTest.cpp
    unit/hrtf/SharedPreparedSetsTest.cpp
    unit/hrtf/HrtfGridInterpolationTest.cpp
    unit/hrtf/AlignedInterpolationTest.cpp
    unit/hrtf/HrtfExactLerpTest.cpp
    unit/hrtf/BinauralRendererTest.cpp
    unit/hrtf/FastRendererEquivalenceTest.cpp
    unit/hrtf/BinauralKernelsTest.cpp
    unit/hrtf/BinauralAllocationTest.cpp
    unit/hrtf/DirectionFromPositionTest.cpp
    unit/hrtf/HeadPoseTest.cpp)

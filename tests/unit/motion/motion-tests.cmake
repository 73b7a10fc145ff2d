# Motion model tests: they link the JUCE-free motion library alone.
list(APPEND ORVANE_MOTION_TESTS
    unit/motion/MotionPathTest.cpp
    unit/motion/MotionPlaybackTest.cpp)

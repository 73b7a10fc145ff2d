# Head tracker tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/tracking/PoseMessageTest.cpp
    unit/tracking/HeadTrackerTest.cpp)

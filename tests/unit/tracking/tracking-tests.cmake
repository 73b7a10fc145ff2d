# Head tracker tests: its OSC datagrams and messages, the tracker and its settings.
list(APPEND ORVANE_UNIT_TESTS
    unit/tracking/OscDatagramTest.cpp
    unit/tracking/PoseMessageTest.cpp
    unit/tracking/HeadTrackerTest.cpp
    unit/tracking/HeadTrackerDatagramTest.cpp)

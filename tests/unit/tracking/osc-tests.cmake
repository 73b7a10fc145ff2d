# The head tracker's OSC datagrams: their reader, and what the tracker takes from them.
list(APPEND ORVANE_UNIT_TESTS
    unit/tracking/OscDatagramTest.cpp
    unit/tracking/HeadTrackerDatagramTest.cpp)

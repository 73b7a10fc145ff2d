# The head tracker's OSC datagram reader.
list(APPEND ORVANE_UNIT_TESTS
    unit/tracking/OscDatagramTest.cpp)

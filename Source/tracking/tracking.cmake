# The head tracker: its settings, the OSC messages it reads and the receiver every instance shares.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HeadTrackingSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OscDatagram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatagramListener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PoseMessage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadOrientation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadTracker.cpp)

# What the plug-in stores: the state bytes, their envelope, and files replaced whole.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PluginState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateEnvelope.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Crc32.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextNumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnreadHostState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LockedTemporaryFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileReplacement.cpp)

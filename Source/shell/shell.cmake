# The plug-in shell: processor, parameters, transport, the editor link.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PluginProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Parameters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransportReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunningTransport.cpp)

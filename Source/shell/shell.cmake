# The plug-in shell: the processor, its host parameters and the host's transport.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PluginProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostParameters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransportReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunningTransport.cpp)

# SOFA conversion sources, what a refused import tells the user, and the factory profile table.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SofaImport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IsolatedConversion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SofaLookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvaneHrtfData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImportMessages.cpp)

# SOFA conversion sources and the factory profile table.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SofaImport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SofaLookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvaneHrtfData.cpp)

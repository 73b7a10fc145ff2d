# HRTF engine sources (store, preparation, renderer).
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Direction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HrtfEngine.cpp)

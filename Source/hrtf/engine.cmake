# HRTF engine sources (store, preparation, renderer) and the custom set's slot.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Direction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HrtfEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomHrtfSlot.cpp)

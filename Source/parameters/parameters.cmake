# The host parameters' table: ids, names, choices and the typed reading of raw values.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Parameters.cpp)

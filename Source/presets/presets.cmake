# Preset sources (factory motions, user preset files).
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FactoryMotions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserPresets.cpp)

# Preset sources (factory motions).
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FactoryMotions.cpp)

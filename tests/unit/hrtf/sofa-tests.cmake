# SOFA conversion, runtime profile format and factory profile tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/hrtf/SofaTestSupport.cpp
    unit/hrtf/RuntimeProfileFormatTest.cpp
    unit/hrtf/HrtfDataTest.cpp
    unit/hrtf/SofaImportTest.cpp
    unit/hrtf/SofaLookupTest.cpp
    unit/hrtf/SofaFileCheckTest.cpp
    unit/hrtf/SofaHeadScaleTest.cpp
    unit/hrtf/SofaImportJobTest.cpp
    unit/hrtf/SofaFixtureRefusalTest.cpp)

# The shared HRTF sources live beside the clone (../shared/hrtf-sources), never in it.
set_property(SOURCE unit/hrtf/SofaTestSupport.cpp unit/hrtf/SofaFixtureRefusalTest.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

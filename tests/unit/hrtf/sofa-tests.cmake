# SOFA conversion, runtime profile format, response level and factory profile tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/hrtf/SofaTestSupport.cpp
    unit/hrtf/RuntimeProfileFormatTest.cpp
    unit/hrtf/ResponseLevelsTest.cpp
    unit/hrtf/HrtfDataTest.cpp
    unit/hrtf/SofaImportTest.cpp
    unit/hrtf/SofaLookupTest.cpp
    unit/hrtf/SofaFileCheckTest.cpp
    unit/hrtf/SofaHeadScaleTest.cpp
    unit/hrtf/SofaImportJobTest.cpp
    unit/hrtf/IsolatedConversionTest.cpp)
# Stand-in readers that are shell scripts, SOFA fixtures that Debian's Python writes.
list(APPEND ORVANE_UNIT_TESTS_NEEDING_LINUX
    unit/hrtf/StandInReaderTest.cpp
    unit/hrtf/SofaFixtureRefusalTest.cpp)

# The shared HRTF sources live beside the clone (../shared/hrtf-sources), never in it; the
# factory profiles are read from Resources/hrtf.
set_property(SOURCE unit/hrtf/SofaTestSupport.cpp unit/hrtf/SofaFixtureRefusalTest.cpp
                    unit/hrtf/IsolatedConversionTest.cpp unit/hrtf/HrtfDataTest.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

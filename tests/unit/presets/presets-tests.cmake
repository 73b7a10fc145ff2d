# Preset tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/presets/FactoryMotionsTest.cpp
    unit/presets/UserPresetsTest.cpp)

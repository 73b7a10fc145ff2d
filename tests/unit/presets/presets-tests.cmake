# Preset tests.
list(APPEND ORVANE_UNIT_TESTS
    unit/presets/FactoryMotionsTest.cpp)
# Refused writes are provoked with Linux's permissions and capabilities.
list(APPEND ORVANE_UNIT_TESTS_NEEDING_LINUX unit/presets/UserPresetsTest.cpp)

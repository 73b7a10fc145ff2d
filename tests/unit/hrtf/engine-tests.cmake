# HRTF engine tests.
list(APPEND ORVANE_UNIT_TESTS)

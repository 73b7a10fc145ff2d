# SOFA conversion tests.
list(APPEND ORVANE_UNIT_TESTS)

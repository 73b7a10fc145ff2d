# SOFA conversion sources.
list(APPEND ORVANE_SOURCES)

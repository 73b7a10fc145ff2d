# HRTF engine sources (store, preparation, renderer).
list(APPEND ORVANE_SOURCES)

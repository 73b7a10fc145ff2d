# The motion canvas: interaction, projection, undo history and painting.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MotionCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasProjection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasBackdrop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasLayerCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListenerHead.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListenerFacing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasPathPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasOverlays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasHeadTracking.cpp)

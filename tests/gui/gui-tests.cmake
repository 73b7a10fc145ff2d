# Window tests, by component.
list(APPEND ORVANE_GUI_TESTS
    gui/XKeyboard.cpp
    gui/canvas/CanvasGeometryTest.cpp
    gui/canvas/MotionCanvasEditingTest.cpp
    gui/canvas/MotionCanvasKeysTest.cpp
    gui/canvas/MotionCanvasLiveTest.cpp
    gui/canvas/MotionCanvasPaintTest.cpp)

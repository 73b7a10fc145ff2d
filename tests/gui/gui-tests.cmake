# Window tests, by component.
list(APPEND ORVANE_GUI_TESTS
    gui/EditorShellTest.cpp
    gui/HrtfProfileMenuTest.cpp)

# Window tests, by component.
list(APPEND ORVANE_GUI_TESTS
    gui/EditorShellTest.cpp
    gui/EditorLibraryTest.cpp
    gui/EditorChoiceBoxesTest.cpp
    gui/EditorSettingsTest.cpp
    gui/HrtfProfileMenuTest.cpp
    gui/HeadTrackingMenuTest.cpp
    gui/EditorHeadTrackingTest.cpp
    gui/EditorAlignedInterpolationTest.cpp
    gui/RackPanelTest.cpp
    gui/DecorationsTest.cpp
    gui/LookAndFeelTest.cpp
    gui/TooltipTextsTest.cpp
    gui/ImportMessagesTest.cpp
    gui/EditorUnreadStateTest.cpp
    gui/WindowSnapshotTest.cpp
    gui/EmbeddedImagesTest.cpp
    gui/XKeyboard.cpp
    gui/RealPointer.cpp
    TemporaryHomeForAll.cpp
    gui/canvas/CanvasGeometryTest.cpp
    gui/canvas/MotionCanvasEditingTest.cpp
    gui/canvas/MotionCanvasKeysTest.cpp
    gui/canvas/MotionCanvasLiveTest.cpp
    gui/canvas/MotionCanvasPaintTest.cpp
    gui/canvas/MotionCanvasPicturesTest.cpp
    gui/canvas/CanvasHeadTrackingTest.cpp)

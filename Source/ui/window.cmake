# The window itself: the editor, its layout, settings and menus, and the factory the
# processor creates it through.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditorControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditorTooltips.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditorHrtfLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditorPresets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowAtoms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VerticalBlankStandIn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HrtfProfileMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginEditorHeadTracking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadTrackingMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadTrackingPortDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuItemTooltips.cpp)

# The window's look: style, rack panel, decorations, embedded images and texts.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EmbeddedImages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RackPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvaneLookAndFeel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvaneLogo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MotionWorkflowGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TooltipTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadTrackingTexts.cpp)

# What orvane-host asks of the operating system, each concept behind one header in
# platform/, with one implementation per system: the build picks the folder.
if(WIN32)
    set(ORVANE_HOST_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/platform/windows)
else()
    set(ORVANE_HOST_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/platform/linux)
endif()

# The host's own sources; the plug-in's engine and presets come from their libraries.
list(APPEND ORVANE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HostedPlugin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostTransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SofaStateImport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterpolationStateOption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderJob.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GeneratedSignal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavChunks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignalSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginStateBytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateFileCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChoiceArgument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberArgument.cpp
    # What a run writes: its places checked first, its files put in place together at the end.
    ${ORVANE_HOST_PLATFORM_DIR}/Folders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutputNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutputPlaces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunOutputs.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/WritingProcess.cpp
    # Rendering as people use it, streamed from its input to its file: progress, summary,
    # batches, LV2 presets.
    ${CMAKE_CURRENT_LIST_DIR}/RenderRate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderTask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PassThroughCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderSummary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TerminalProgress.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/StandardError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchRender.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfoJson.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Lv2PresetBundle.cpp
    # Plots drawn with JUCE's graphics; paths sampled by the plug-in's own playback.
    ${CMAKE_CURRENT_LIST_DIR}/PathTimeline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathPlot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPlot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IldTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IldPlot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlotCommands.cpp
    # The factory motions, for --motion; screenshots of the plug-in's window.
    ${CMAKE_CURRENT_LIST_DIR}/FactoryMotionChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenWatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorScreenshot.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/ScreenPicture.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/ShownWindows.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/ScreenPointer.cpp
    # The process around the plug-in: its display, its environment, where the bundle's module is.
    ${ORVANE_HOST_PLATFORM_DIR}/DisplayPreparation.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/ProcessEnvironment.cpp
    ${ORVANE_HOST_PLATFORM_DIR}/Vst3Module.cpp)

# `orvane-host --version` prints the project's version.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/HostCommandLine.cpp PROPERTIES
    COMPILE_DEFINITIONS ORVANE_VERSION="${PROJECT_VERSION}")
# LV2 presets name the plug-in they apply to.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Lv2PresetBundle.cpp PROPERTIES
    COMPILE_DEFINITIONS ORVANE_LV2_URI="${ORVANE_LV2_URI}")

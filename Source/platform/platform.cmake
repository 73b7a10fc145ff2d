# What the operating system provides, each concept behind one small header here, with one
# implementation per system in linux/ and windows/: the build picks the folder.
if(WIN32)
    set(ORVANE_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
else()
    set(ORVANE_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/linux)
endif()

list(APPEND ORVANE_SOURCES
    # The running program and the module holding this code; programs started with a result pipe.
    ${ORVANE_PLATFORM_DIR}/RunningBinary.cpp
    ${ORVANE_PLATFORM_DIR}/ResultPipeProcess.cpp
    ${ORVANE_PLATFORM_DIR}/ResultChannel.cpp
    ${ORVANE_PLATFORM_DIR}/QuietCrash.cpp
    ${ORVANE_PLATFORM_DIR}/ProgramArguments.cpp
    # Blocks of megabytes, in huge pages where the system has them.
    ${ORVANE_PLATFORM_DIR}/LargeBlocks.cpp
    # Wine in place of Windows.
    ${ORVANE_PLATFORM_DIR}/RunningUnderWine.cpp
    # Files replaced in one step, temporary files beside them.
    ${ORVANE_PLATFORM_DIR}/OpenFile.cpp
    ${ORVANE_PLATFORM_DIR}/FileStatus.cpp
    ${ORVANE_PLATFORM_DIR}/UniquePaths.cpp
    ${ORVANE_PLATFORM_DIR}/FolderNames.cpp
    # Sockets bound to their port alone, and why a bind failed.
    ${ORVANE_PLATFORM_DIR}/PortBinding.cpp
    )

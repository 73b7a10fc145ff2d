# The Windows installer, made by NSIS from the built bundle and programs:
#   scripts/windows/build.sh   ->  build-win/Orvane-VERSION-win64-setup.exe (target orvane_installer)
# Its test installs and uninstalls it under Wine (tests/install/windows-installer.sh).

find_program(ORVANE_MAKENSIS makensis)
# The GPL's full text, which Windows does not keep anywhere (Debian's base-files does).
find_file(ORVANE_GPL_TEXT GPL-3 PATHS /usr/share/common-licenses NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVANE_MAKENSIS OR NOT ORVANE_GPL_TEXT)
    message(STATUS "No Windows installer: needs makensis (nsis) and /usr/share/common-licenses/GPL-3")
    return()
endif()

set(ORVANE_SETUP_EXE "${PROJECT_BINARY_DIR}/Orvane-${PROJECT_VERSION}-win64-setup.exe")
set(orvane_resources "${PROJECT_SOURCE_DIR}/Resources")
# What the installer holds is staged and stripped, as the Linux package's binaries are: the
# symbols make up a quarter to a half of each binary.
set(orvane_stage "${PROJECT_BINARY_DIR}/installer-files")
set(orvane_staged_module "${orvane_stage}/Orvane.vst3/Contents/x86_64-win/Orvane.vst3")
set(orvane_staged_programs Orvane.exe orvane-host.exe orvane-hrtf-convert.exe orvane-sofa-reader.exe)
list(TRANSFORM orvane_staged_programs PREPEND "${orvane_stage}/")
add_custom_command(OUTPUT "${ORVANE_SETUP_EXE}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${orvane_stage}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory
            "$<GENEX_EVAL:$<TARGET_PROPERTY:Orvane_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>" "${orvane_stage}/Orvane.vst3"
    COMMAND ${CMAKE_COMMAND} -E copy
            $<TARGET_FILE:Orvane_Standalone> $<TARGET_FILE:orvane-host> $<TARGET_FILE:orvane-hrtf-convert>
            $<TARGET_FILE:orvane-sofa-reader> "${orvane_stage}/"
    COMMAND "${CMAKE_STRIP}" "${orvane_staged_module}" "${orvane_stage}/Orvane.vst3/Contents/x86_64-win/orvane-sofa-reader.exe"
            ${orvane_staged_programs}
    COMMAND "${ORVANE_MAKENSIS}" -V2
            "-DVERSION=${PROJECT_VERSION}"
            "-DOUTFILE=${ORVANE_SETUP_EXE}"
            "-DBUNDLE=${orvane_stage}/Orvane.vst3"
            "-DSTANDALONE=${orvane_stage}/Orvane.exe"
            "-DHOST=${orvane_stage}/orvane-host.exe"
            "-DCONVERTER=${orvane_stage}/orvane-hrtf-convert.exe"
            "-DREADER=${orvane_stage}/orvane-sofa-reader.exe"
            "-DGPL_TEXT=${ORVANE_GPL_TEXT}"
            "${orvane_resources}/windows/installer.nsi"
    DEPENDS
        Orvane_VST3 Orvane_Standalone orvane-host orvane-hrtf-convert orvane-sofa-reader
        "${orvane_resources}/windows/installer.nsi" "${orvane_resources}/windows/orvane.ico"
        "${orvane_resources}/linux/copyright" "${orvane_resources}/hrtf/README.md" "${ORVANE_GPL_TEXT}"
    COMMENT "Making Orvane-${PROJECT_VERSION}-win64-setup.exe"
    VERBATIM)
# Part of every build, so that the installer is never older than what it installs.
add_custom_target(orvane_installer ALL DEPENDS "${ORVANE_SETUP_EXE}")

if(ORVANE_BUILD_TESTS)
    add_test(NAME windows_installer
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/windows-installer.sh "${ORVANE_SETUP_EXE}")
endif()

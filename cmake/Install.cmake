# Installs the plug-ins where hosts look for them and the programs beside them.
#
#   cmake --install build                    the user's ~/.vst3 and ~/.lv2, programs in ~/.local/bin
#   cmake --install build --prefix /usr      /usr/lib/vst3, /usr/lib/lv2 and /usr/bin (so does the .deb)
#
# Any prefix other than the user's ~/.local gets the system layout below it.
#
# The default prefix is the installing user's ~/.local, read from HOME when installing: a
# build configured as root (or by anyone) installs into the home of whoever installs it.

# A build configured before then holds the configuring user's home as its default.
get_property(orvane_prefix_help CACHE CMAKE_INSTALL_PREFIX PROPERTY HELPSTRING)
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR orvane_prefix_help STREQUAL "Install prefix: ~/.local installs for this user")
    # A string, not a path: CMake would expand the tilde at configure time.
    set(CMAKE_INSTALL_PREFIX "~/.local" CACHE STRING
        "Install prefix: ~/.local installs for the user who installs (read when installing)" FORCE)
endif()

# The bundle folders as JUCE builds them.
set(ORVANE_VST3_BUNDLE "$<GENEX_EVAL:$<TARGET_PROPERTY:Orvane_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")
set(ORVANE_LV2_BUNDLE "$<GENEX_EVAL:$<TARGET_PROPERTY:Orvane_LV2,JUCE_PLUGIN_ARTEFACT_FILE>>")

# The destination is decided when installing, so that --prefix chooses the layout.
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "~/.local")
        set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local")
    endif()
    if(CMAKE_INSTALL_PREFIX STREQUAL "$ENV{HOME}/.local")
        set(orvane_vst3_dir "$ENV{HOME}/.vst3")
        set(orvane_lv2_dir "$ENV{HOME}/.lv2")
    else()
        set(orvane_vst3_dir "${CMAKE_INSTALL_PREFIX}/lib/vst3")
        set(orvane_lv2_dir "${CMAKE_INSTALL_PREFIX}/lib/lv2")
    endif()
]])
install(CODE "
    file(INSTALL DESTINATION \"\${orvane_vst3_dir}\" TYPE DIRECTORY USE_SOURCE_PERMISSIONS
         FILES \"${ORVANE_VST3_BUNDLE}\")
    file(INSTALL DESTINATION \"\${orvane_lv2_dir}\" TYPE DIRECTORY USE_SOURCE_PERMISSIONS
         FILES \"${ORVANE_LV2_BUNDLE}\")
")

# The SOFA reader goes beside every program that imports (the bundles carry their own).
install(TARGETS orvane-host orvane-hrtf-convert orvane-sofa-reader RUNTIME DESTINATION bin)
# The Standalone app, under a command name that fits beside the others.
install(PROGRAMS $<TARGET_FILE:Orvane_Standalone> DESTINATION bin RENAME orvane)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../Resources/linux/orvane.desktop DESTINATION share/applications)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/../Resources/linux/icons/orvane-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME orvane.png)
endforeach()

# What a Debian system expects beside the programs: the copyright (with the factory HRTF
# sets' attributions), the changelog and a manual page per program, compressed as Debian
# does (gzip -9n: no name or time stamp, so a rebuild gives the same bytes).
set(orvane_linux_docs "${PROJECT_BINARY_DIR}/linux")
configure_file(${CMAKE_CURRENT_LIST_DIR}/../Resources/linux/changelog.in ${orvane_linux_docs}/changelog @ONLY)
set(orvane_compressed ${orvane_linux_docs}/changelog)
foreach(program orvane orvane-host orvane-hrtf-convert orvane-sofa-reader)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../Resources/linux/man/${program}.1 ${orvane_linux_docs}/${program}.1 @ONLY)
    list(APPEND orvane_compressed ${orvane_linux_docs}/${program}.1)
endforeach()
foreach(document ${orvane_compressed})
    execute_process(COMMAND gzip -9nf ${document} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../Resources/linux/copyright ${orvane_linux_docs}/changelog.gz
        DESTINATION share/doc/orvane)
install(FILES ${orvane_linux_docs}/orvane.1.gz ${orvane_linux_docs}/orvane-host.1.gz
              ${orvane_linux_docs}/orvane-hrtf-convert.1.gz ${orvane_linux_docs}/orvane-sofa-reader.1.gz
        DESTINATION share/man/man1)

# `--strip` (and the package) strips what install(TARGETS) does not reach.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(binary \"\${orvane_vst3_dir}/Orvane.vst3/Contents/${JUCE_TARGET_ARCHITECTURE}-linux/Orvane.so\"
                       \"\${orvane_vst3_dir}/Orvane.vst3/Contents/${JUCE_TARGET_ARCHITECTURE}-linux/orvane-sofa-reader\"
                       \"\${orvane_lv2_dir}/Orvane.lv2/libOrvane.so\" \"\${orvane_lv2_dir}/Orvane.lv2/orvane-sofa-reader\"
                       \"\${CMAKE_INSTALL_PREFIX}/bin/orvane\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${binary}\")
        endforeach()
    endif()
")

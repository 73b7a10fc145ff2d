# What the system gives the programs beyond JUCE's own modules.
#   orvane_image_libraries   the PNG and JPEG libraries Debian's JUCE reads images with
#                            (on Linux JUCE links them into the plug-in; on Windows, static)
#   orvane_screen_libraries  what orvane-host drives the screen and the pointer with
add_library(orvane_image_libraries INTERFACE)
add_library(orvane_screen_libraries INTERFACE)
if(WIN32)
    pkg_check_modules(ORVANE_WINDOWS_IMAGES REQUIRED IMPORTED_TARGET libpng libjpeg zlib)
    target_link_libraries(orvane_image_libraries INTERFACE PkgConfig::ORVANE_WINDOWS_IMAGES)
    target_link_libraries(orvane_screen_libraries INTERFACE gdi32 user32)
else()
    target_link_libraries(orvane_image_libraries INTERFACE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(orvane_screen_libraries INTERFACE X11 Xtst)
endif()

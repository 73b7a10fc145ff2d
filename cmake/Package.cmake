# A Debian package of everything `cmake --install` places, under /usr:
#   cmake --build build --target package    ->  build/orvane_VERSION_amd64.deb

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Kestrix")
set(CPACK_PACKAGE_CONTACT "Kestrix <support@kestrix.audio>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spatial audio effect: a sound moved along a drawn path (VST3, LV2, standalone)")
# Lines of the long description stay within 80 columns, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION "Orvane moves a sound through the space around the listener along a path
drawn in its window, in time with the host's tempo, through a stereo
spatialiser or binaurally for headphones with measured HRTF sets or a
personal SOFA file. This package holds the VST3 and LV2 plug-ins, the
standalone app (orvane), the command-line renderer orvane-host and the SOFA
converter orvane-hrtf-convert.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrix.audio")
# Linked libraries come from dpkg-shlibdeps (libx11-6 among them: the programs link it);
# the other X11 libraries JUCE opens at run time are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxext6, libxrandr2, libxcursor1, libxinerama1, libxrender1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# JACK for the standalone app (loaded when chosen), and the file dialogs JUCE prefers.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libjack-jackd2-0 | libjack0, zenity | kdialog, ardour | carla")

include(CPack)

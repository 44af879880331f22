# The Debian package: `cpack -G DEB` in a build directory. Its dependencies are
# read from the installed executables by dpkg-shlibdeps.
set(RESONAX_PACKAGE_CONTACT "resonax@quenbrook.example")
if(DEFINED CONTACT_EMAIL_ADDRESS)
  set(RESONAX_PACKAGE_CONTACT "${CONTACT_EMAIL_ADDRESS}")
endif()
set(RESONAX_PACKAGE_HOMEPAGE "https://www.quenbrook.example/resonax/")
if(DEFINED CONTACT_WEB_ADDRESS)
  set(RESONAX_PACKAGE_HOMEPAGE "${CONTACT_WEB_ADDRESS}")
endif()

set(CPACK_PACKAGE_NAME resonax)
set(CPACK_PACKAGE_VENDOR Quenbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Resonax calculates the stationary harmonic response of a single-degree-of-freedom\n"
  "mass-spring-damper system to a sinusoidal force on the mass or a sinusoidal\n"
  "acceleration of its base: phase angle, displacement, velocity and acceleration\n"
  "amplitudes, transfer magnitude, transmitted force ratio and transmissibility.\n"
  "The package holds the desktop program resonax and the command-line calculator\n"
  "resonax-calc.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Quenbrook <${RESONAX_PACKAGE_CONTACT}>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RESONAX_PACKAGE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so no library link shows them: the dialogs are
# laid out in the metrics of Liberation Sans standing in for their Arial (and
# DejaVu Sans Condensed for the About window's MS Sans Serif), and
# Qt finds its window-system plugins (X11, Wayland, offscreen) as plugins, which
# the Qt libraries only recommend.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-extra, qt6-qpa-plugins")

include(CPack)

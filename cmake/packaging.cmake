# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build directory. Its dependencies are
# read from the installed executables by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME resonax)
set(CPACK_PACKAGE_VENDOR Quenbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Resonax calculates the stationary harmonic response of a\n"
  "single-degree-of-freedom mass-spring-damper system to a sinusoidal force on\n"
  "the mass or a sinusoidal acceleration of its base: phase angle, displacement,\n"
  "velocity and acceleration amplitudes, transfer magnitude, transmitted force\n"
  "ratio and transmissibility. The package holds the desktop program resonax and\n"
  "the command-line calculator resonax-calc.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Quenbrook <${CONTACT_EMAIL_ADDRESS}>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CONTACT_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so no library link shows them: the dialogs are
# laid out in the metrics of Liberation Sans standing in for their Arial (and
# DejaVu Sans Condensed for the About window's MS Sans Serif), Qt's Wayland
# plugins (the X11 and offscreen ones come with libqt6gui6), and the X cursor
# library that Qt's X11 plugin opens for the pointer shapes of the cursor
# theme.
if(RESONAX_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-extra, qt6-wayland, libxcursor1")
endif()

# The Python module, when it is built, goes in this package too: one package
# holds the calculator in all its forms, as one install tree, and is checked
# as one; a package of its own would need every install rule split into
# components. What it costs is Python and NumPy wherever the package goes.
if(RESONAX_PYTHON_DEPENDS)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\nIt also holds the Python 3 module resonax, the same numbers for NumPy arrays.")
endif()
if(RESONAX_PYTHON_DEPENDS AND CPACK_DEBIAN_PACKAGE_DEPENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${RESONAX_PYTHON_DEPENDS}")
elseif(RESONAX_PYTHON_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${RESONAX_PYTHON_DEPENDS}")
endif()

include(CPack)

# CPack settings for the Debian package built by `make package`.
# dpkg-shlibdeps finds the Qt and C++ runtime libraries the executable links to,
# and libqt6gui6 among them holds the X11 platform plugin; the explicit
# dependencies cover what it cannot see: the window's layout expects the two
# font families. A Wayland session needs Qt's Wayland plugin, recommended, as the
# program still runs there through XWayland without it.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tochka")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "the tochka developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check whether a point lies inside a region on a plot")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The user types a scale M, a size R and the integer coordinates of a point.\n"
    "The program draws the axes, a region of size R and the point on a plot\n"
    "and says whether the point belongs to the region. The window is in Russian.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOCHKA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-paratype")
# Qt's own texts (the save dialog's buttons, for instance) in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same bytes from the same commit: file times from the last commit.
configure_file(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/SourceDateEpoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/SourceDateEpoch.cmake)

include(CPack)

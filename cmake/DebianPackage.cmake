# The Linux package, orvocal_<release>_amd64.deb, from the install rules (cpack -G DEB). Its
# dependencies are those of the libraries the binaries link (dpkg-shlibdeps), and the IPA Gothic
# font, which the chip's default face maps onto.
string(REGEX MATCH "^([^-]+)-(.+)$" release_parts "${ORVO_RELEASE}")
set(CPACK_PACKAGE_NAME orvocal)
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "OrvoCal developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "month calendars drawn by the OrvoCal chip plug-in, as PNG pictures")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "orvocal loads the month-calendar plug-in OrvoCalDxl and draws its chips, one\n"
  "month or a sheet of months, to PNG files. It prints and sets the settings of\n"
  "the plug-in's saved blocks and plays the plug-in's dialogs from scenarios.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_STRIP_FILES OFF)  # the release presets strip, keeping the debugging information
include(CPack)

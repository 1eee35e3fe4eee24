# `./dev package`: a Debian package of the install rules' system layout (CPack's DEB generator).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference for character and key codes")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # glyphwell_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Glyphwell maintainers <support@glyphwell.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://glyphwell.example.org)
# The long description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glyphwell shows the ASCII codes 0 to 255 with their decimal, hexadecimal,
octal and binary values, the HTML references of the codes 32 to 255 and the
Windows virtual-key codes. The selected row is copied to the clipboard in one
of 26 forms; a typed character or a pressed key finds its row; a table can be
exported to a text file or an HTML page.")
# The libraries' packages come from the binary (dpkg-shlibdeps); Wayland needs Qt's plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The Debian package: `cpack` in a build tree, or the `package` workflow
# preset, which configures a tree without the tests.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sinuvel)
set(CPACK_PACKAGE_CONTACT "Vostrand")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tracé de courbes planes, paramétriques et polaires")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The libraries it links are found by dpkg-shlibdeps; what no link shows is
# named here: the font that gives the buttons their metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-caladea")
include(CPack)

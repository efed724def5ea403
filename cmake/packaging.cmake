# The Debian package: `cpack` in a build tree, or the `package` workflow
# preset, which configures a tree without the tests.

# What Debian's policy asks of a package beside the program: its copyright,
# its changelog and its manual pages, one per language, the last compressed
# as lintian wants them (gzip -9, no name or time stamp). Each pair names a
# file and its folder: the package's doc folder (.) for the changelog, the
# one under the installed man/ for a manual page (a new language's joins
# manual_pages). Each is compressed into the same folder under the build's
# doc/.
find_program(GZIP gzip REQUIRED)
set(doc_out ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(manual_pages man/sinuvel.1=man1 man/fr/sinuvel.1=fr/man1)
set(compressed)
foreach(pair packaging/changelog=. ${manual_pages})
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 folder)
    get_filename_component(name ${source} NAME)
    set(out ${doc_out}/${folder})
    add_custom_command(OUTPUT ${out}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${out}/${name}
        COMMAND ${GZIP} -9nf ${out}/${name}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND compressed ${out}/${name}.gz)
    if(folder STREQUAL ".")
        install(FILES packaging/copyright ${out}/${name}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    else()
        install(FILES ${out}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
    endif()
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed})
# Whatever builds the program builds all that its installation holds, so
# that a tree where only the program was built (scripts/run builds no more)
# installs whole.
add_dependencies(sinuvel icons package_docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sinuvel)
# A placeholder under the reserved .invalid domain until the project has an
# address of its own.
set(CPACK_PACKAGE_CONTACT "Vostrand <vostrand@sinuvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plot parametric and polar plane curves point by point")
set(CPACK_PACKAGE_DESCRIPTION
"Sinuvel draws plane curves as dot plots on a 700 x 700 pixel surface.
Twelve buttons draw parametric curves x(t), y(t), among them Lissajous-like
figures, and nine draw polar curves r(theta): roses and spirals. Each press
clears the surface and plots its curve in black, one pixel per sample.
.
Each curve can be heard too: Space plays its shape as a sound of six
seconds, height as pitch and place as the side it comes from, for a
listener who cannot see it.
.
Every curve also has its key, the picture can be copied, printed at its
true size or saved as PNG, PDF or SVG, its sound as WAV, and the command
line renders any curve to any of these without a display. A web page
built from the same sources, not part of this package, offers the same
curves, keys and sound in a browser.
The program speaks English and French, as the user's language says.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
# The libraries it links are found by dpkg-shlibdeps; what no link shows is
# named here: the font that gives the buttons their metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-caladea")
# Loaded at run time when present: Qt's own texts in the user's language,
# the platform plugin of a Wayland session, and the PulseAudio client
# library that plays a curve's sound (on PipeWire too).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, libpulse0")
include(CPack)

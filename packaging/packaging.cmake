# The Debian package: what goes into it beyond `cmake --install`, its control fields, and the
# checks of the package that the package workflow runs after making it.

set(KORVANE_MAINTAINER "The korvane developers <korvane@example.org>"
    CACHE STRING "The package's maintainer, as the control file and the changelog name it")

# Debian keeps manual pages and the changelog compressed; the plain page is installed otherwise.
function(korvane_compressed_file source output destination)
  set(compressed ${PROJECT_BINARY_DIR}/packaging/${output})
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${compressed}
            -P ${PROJECT_SOURCE_DIR}/packaging/gzip_file.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/packaging/gzip_file.cmake VERBATIM)
  string(MAKE_C_IDENTIFIER ${output} target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

function(korvane_packaged_page page)
  get_filename_component(name ${page} NAME)
  get_filename_component(section ${page} LAST_EXT)
  string(SUBSTRING ${section} 1 -1 section)
  korvane_compressed_file(${page} ${name}.gz ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# The package is made here from the project's own tree, with no separate upstream release, so
# Debian calls it native: its changelog is changelog.gz.
korvane_compressed_file(${PROJECT_SOURCE_DIR}/packaging/changelog changelog.gz
                        ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KORVANE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The architecture is taken now, as dpkg names it, so that the checks know the file's name.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert font files from the PFN into the CPF layout")
# Debian wants the long description's lines within 80 columns, the leading blank included.
set(CPACK_PACKAGE_DESCRIPTION
    "korvane reads a font file in the PFN layout, a 9-byte header followed by\n"
    "letters of 128 pixel characters, and writes it in the CPF layout: the same\n"
    "header followed by every letter packed into 16 bytes. It asks for the two\n"
    "file names in a short dialog with its own line editor, converts, and tells\n"
    "how many letters it read.\n"
    "With its standard streams redirected it reads the answers byte by byte and\n"
    "writes the dialog exactly as the console would show it, so that scripts can\n"
    "convert many fonts.\n"
    "korvane-view draws the letters of a PFN or CPF file on the terminal, as text\n"
    "or as a PNG image, to check a conversion at a glance.\n"
    "korvane-pfn makes PFN fonts from an editable text sheet or a PSF console\n"
    "font, writes PFN, CPF and console fonts back out as sheets, and CPF fonts as\n"
    "PSF2 console fonts that setfont loads.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
include(CPack)

# Checks of the made package: lintian's verdict, the listed contents, and a conversion by the
# program as the package holds it.
set(deb ${PROJECT_BINARY_DIR}/korvane_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
find_program(KORVANE_LINTIAN lintian REQUIRED)
add_test(NAME package.lintian
         COMMAND ${KORVANE_LINTIAN} --fail-on error,warning --tag-display-limit 0 ${deb})
add_test(NAME package.contents
         COMMAND ${PROJECT_SOURCE_DIR}/packaging/check_contents.sh ${deb}
                 ${PROJECT_SOURCE_DIR}/packaging/contents.txt)
add_test(NAME package.converts
         COMMAND ${PROJECT_SOURCE_DIR}/packaging/check_converts.sh ${deb}
                 ${PROJECT_SOURCE_DIR}/examples ${CMAKE_CURRENT_BINARY_DIR}/package-check)
set_tests_properties(package.lintian package.contents package.converts PROPERTIES LABELS check)

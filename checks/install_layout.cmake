# Installs the build in BUILD_DIR under a fresh PREFIX and checks what lands there: each program
# and its manual page, the layouts' page and the examples.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()

include(GNUInstallDirs)
find_program(MAN man)
foreach(name IN ITEMS korvane korvane-view korvane-pfn)
  set(program ${PREFIX}/${CMAKE_INSTALL_BINDIR}/${name})
  set(page ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/${name}.1)
  if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
    message(FATAL_ERROR "missing ${program}")
  endif()
  execute_process(COMMAND test -x ${program} RESULT_VARIABLE notExecutable)
  if(notExecutable)
    message(FATAL_ERROR "${program} is not executable")
  endif()
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "missing ${page}")
  endif()

  # The installed page is what man shows, and it shows it without complaint.
  if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                            ${MAN} --warnings -l ${page}
                    RESULT_VARIABLE manFailed OUTPUT_VARIABLE shown ERROR_VARIABLE complaints)
    if(manFailed OR NOT complaints STREQUAL "")
      message(FATAL_ERROR "man -l ${page}: ${manFailed}\n${complaints}")
    endif()
    string(TOUPPER ${name} title)
    if(NOT shown MATCHES "${title}")
      message(FATAL_ERROR "man -l ${page} shows no page")
    endif()
  endif()
endforeach()

foreach(file IN ITEMS ${CMAKE_INSTALL_MANDIR}/man5/korvane-fonts.5
                      ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvane/examples/korvane.pfn
                      ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvane/examples/korvane.sheet
                      ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvane/examples/korvane-expected.cpf)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing ${PREFIX}/${file}")
  endif()
endforeach()

# The README's command that takes an installation away, from the build's install_manifest.txt,
# run on this one: nothing of it may be left.
file(STRINGS ${SOURCE_DIR}/README.md removal REGEX "^    xargs .*install_manifest.txt")
if(NOT removal)
  message(FATAL_ERROR "no command in the README takes an installation away")
endif()
string(STRIP "${removal}" removal)
string(REPLACE "build/release" "${BUILD_DIR}" removal "${removal}")
string(REPLACE "/usr/local" "${PREFIX}" removal "${removal}")
execute_process(COMMAND bash -euc "${removal}" RESULT_VARIABLE failed)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
list(FILTER left EXCLUDE REGEX "^${PREFIX}/(bin|share|share/man|share/man/man[15]|share/doc)$")
if(failed OR left)
  message(FATAL_ERROR "the README's removal (${failed}) leaves ${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})

# The Windows build: korvane.exe, linked statically so that it needs no DLL beyond the system's,
# its tests under wine, and the zip. The viewer and korvane-pfn stay POSIX-only: their libraries
# have no mingw-w64 build here.

add_executable(korvane src/windows_main.cpp)
target_link_libraries(korvane PRIVATE korvane_core)
target_link_options(korvane PRIVATE -static)

# The zip: the program, a README for Windows, the manual as text, the example font and the CPF
# korvane makes of it, the texts with Windows line ends.
find_program(KORVANE_GROFF groff REQUIRED)
set(KORVANE_MANUAL_TEXT ${PROJECT_BINARY_DIR}/korvane.txt)
set(KORVANE_WINDOWS_README ${PROJECT_BINARY_DIR}/README.txt)
add_custom_command(OUTPUT ${KORVANE_MANUAL_TEXT}
  COMMAND ${CMAKE_COMMAND} -DGROFF=${KORVANE_GROFF} -DIN=${PROJECT_SOURCE_DIR}/man/korvane.1
          -DOUT=${KORVANE_MANUAL_TEXT} -P ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/man/korvane.1 ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
  VERBATIM)
add_custom_command(OUTPUT ${KORVANE_WINDOWS_README}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/cmake/windows_readme.txt
          -DOUT=${KORVANE_WINDOWS_README} -P ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/windows_readme.txt
          ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
  VERBATIM)
add_custom_target(korvane_windows_texts ALL
  DEPENDS ${KORVANE_MANUAL_TEXT} ${KORVANE_WINDOWS_README})

install(TARGETS korvane RUNTIME DESTINATION .)
install(FILES ${KORVANE_WINDOWS_README} ${KORVANE_MANUAL_TEXT} DESTINATION .)
install(FILES examples/korvane.pfn examples/korvane-expected.cpf DESTINATION examples)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(KORVANE_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

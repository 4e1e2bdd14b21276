# The test sources that the POSIX and the Windows build both take, relative to tests/.

# The stages and services that need no host of their own.
set(KORVANE_HOST_INDEPENDENT_TESTS
  console/console_test.cpp
  console/line_editor_test.cpp
  console/split_item_test.cpp
  console/terminal/key_decoder_test.cpp
  console/terminal/plain_line_test.cpp
  console/terminal/screen_line_test.cpp
  conversion/letter_packer_test.cpp
  errors/program_end_test.cpp
  errors/runtime_error_test.cpp
  files/form_path_test.cpp
  files/host_errors_test.cpp)

# The Windows host's units that call nothing of Windows (its key records, its error table, its
# names for devices, its paths over a host file system that the tests stand in for), and their
# tests, which run on every host; the sources relative to src/.
set(KORVANE_WINDOWS_HOST_PORTABLE_TESTS
  console/host/windows/windows_key_records_test.cpp
  files/host/windows/windows_host_errors_test.cpp
  files/host/windows/windows_host_paths_test.cpp
  files/host/windows/windows_path_names_test.cpp)
set(KORVANE_WINDOWS_HOST_PORTABLE_SOURCES
  console/host/windows/windows_key_records.cpp
  files/host/windows/windows_host_errors.cpp
  files/host/windows/windows_host_paths.cpp
  files/host/windows/windows_path_names.cpp)

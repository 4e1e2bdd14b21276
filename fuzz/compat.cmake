# clang 14 with the GNU standard library lacks std::source_location (the library needs a builtin
# that clang gained only later). The fuzz build then force-includes a stand-in made of the
# builtins clang 14 does have, so that the sources compile unchanged.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++20")
check_cxx_source_compiles([[
#include <source_location>
int main() { return static_cast<int>(std::source_location::current().line()); }
]] KORVANE_HAS_SOURCE_LOCATION)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT KORVANE_HAS_SOURCE_LOCATION)
  add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/source_location_compat.h)
endif()

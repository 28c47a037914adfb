# Precompiled headers: the standard library, nlohmann-json and (for the tests) GoogleTest are
# parsed by nearly every source, and in the sanitised build that parsing is a fifth of a
# compile's time. The libraries share one precompiled header, the test programs another. On by
# default in the sanitised test build only: the other builds compile every source with its own
# includes alone, so a missing include still shows there.
option(PHZ_PCH "Precompile the heaviest common headers" ${PHZ_SANITIZE})

set(PHZ_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <vector>)

# ccache caches sources built with a precompiled header only when told that the header's macros
# and time stamps may be trusted.
if(PHZ_PCH AND PHZ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${PHZ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${PHZ_CCACHE})
endif()

# _phz_pch_maker(<name> <folder> LINKS <target>... HEADERS <header>...): an object library of
# its own that makes a precompiled header for others to reuse. It compiles with -pthread (it
# defines _REENTRANT), which reaches the sources through the stream's libraries: a header made
# without it would be refused by every one of them.
function(_phz_pch_maker name folder)
  cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
  set(src "${folder}/${name}.cpp")
  file(CONFIGURE OUTPUT "${src}" CONTENT "// The precompiled header's own translation unit.\n")
  add_library(${name} OBJECT "${src}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -pthread)
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# The libraries share one precompiled header of the standard headers and nlohmann-json: one
# header of some 100 MB instead of one per library, in every build folder. GCC takes it wherever
# the macros it reads are defined the same, so for a shared build it is position-independent.
function(_phz_library_pch)
  if(TARGET phz_lib_pch)
    return()
  endif()
  _phz_pch_maker(phz_lib_pch "${CMAKE_BINARY_DIR}" LINKS nlohmann_json::nlohmann_json
    HEADERS ${PHZ_PCH_STD} <nlohmann/json.hpp>)
  set_target_properties(phz_lib_pch PROPERTIES POSITION_INDEPENDENT_CODE ${PHZ_SHARED_LIBS})
endfunction()

# phz_precompile(<target>): the libraries' shared precompiled header.
function(phz_precompile target)
  if(NOT PHZ_PCH)
    return()
  endif()
  _phz_library_pch()
  target_precompile_headers(${target} REUSE_FROM phz_lib_pch)
  target_compile_options(${target} PRIVATE -pthread)
endfunction()

# phz_precompile_tests(<target>...): the test programs and their support share one precompiled
# header of the standard headers, nlohmann-json and GoogleTest. It is made by a library of its
# own that defines nothing the programs do not all define: GCC takes a precompiled header only
# where every macro it was made with is defined the same.
function(phz_precompile_tests)
  if(NOT PHZ_PCH)
    return()
  endif()
  _phz_pch_maker(phz_test_pch "${CMAKE_CURRENT_BINARY_DIR}"
    LINKS GTest::gtest GTest::gmock nlohmann_json::nlohmann_json
    HEADERS ${PHZ_PCH_STD} <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      target_precompile_headers(${t} REUSE_FROM phz_test_pch)
      # Programs that link no stream library would otherwise compile without -pthread and
      # refuse the header, parsing all of it again for each source.
      target_compile_options(${t} PRIVATE -pthread)
    endif()
  endforeach()
endfunction()

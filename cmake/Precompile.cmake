# Precompiled headers: the standard library, nlohmann-json and (for the tests) GoogleTest are
# parsed by nearly every source, and in the sanitised build that parsing is a fifth of a
# compile's time. Each library precompiles them once; the test programs share one precompiled
# header. On by default in the sanitised test build only: the other builds compile every source
# with its own includes alone, so a missing include still shows there.
option(PHZ_PCH "Precompile the heaviest common headers, per library" ${PHZ_SANITIZE})

set(PHZ_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <vector>)

# ccache caches sources built with a precompiled header only when told that the header's macros
# and time stamps may be trusted.
if(PHZ_PCH AND PHZ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${PHZ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${PHZ_CCACHE})
endif()

# True when `target` links nlohmann-json, directly or through the targets it links.
function(_phz_links_json target out)
  set(todo ${target})
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    if(t STREQUAL "nlohmann_json::nlohmann_json")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links iface)
      if(l AND NOT l MATCHES "NOTFOUND$")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# phz_precompile(<target>): the standard headers, and nlohmann-json where the target sees it.
function(phz_precompile target)
  if(NOT PHZ_PCH)
    return()
  endif()
  set(headers ${PHZ_PCH_STD})
  _phz_links_json(${target} json)
  if(json)
    list(APPEND headers <nlohmann/json.hpp>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# phz_precompile_tests(<target>...): the test programs and their support share one precompiled
# header of the standard headers, nlohmann-json and GoogleTest. It is made by a library of its
# own that defines nothing the programs do not all define: GCC takes a precompiled header only
# where every macro it was made with is defined the same.
function(phz_precompile_tests)
  if(NOT PHZ_PCH)
    return()
  endif()
  set(src "${CMAKE_CURRENT_BINARY_DIR}/phz_test_pch.cpp")
  file(CONFIGURE OUTPUT "${src}" CONTENT "// The precompiled header's own translation unit.\n")
  add_library(phz_test_pch OBJECT "${src}")
  target_link_libraries(phz_test_pch PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
  # The programs compile with -pthread (it defines _REENTRANT), which reaches them through the
  # stream's libraries; a header made without it would be refused by every one of them.
  target_compile_options(phz_test_pch PRIVATE -pthread)
  target_precompile_headers(phz_test_pch PRIVATE ${PHZ_PCH_STD} <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      target_precompile_headers(${t} REUSE_FROM phz_test_pch)
      # Programs that link no stream library would otherwise compile without -pthread and
      # refuse the header, parsing all of it again for each source.
      target_compile_options(${t} PRIVATE -pthread)
    endif()
  endforeach()
endfunction()

# Probes of the layering, compiled as a library linking <target> would compile it (same include
# roots, same definitions), each by a test that builds it and checks the outcome. Probes are
# left out of the normal build; their tests build them on their own, one at a time.
#
# phz_layer_probe(NAME LIBRARY <target> INCLUDE <header> EXPECT fails|builds): one header.
# "fails" passes only when the compiler reports the header missing, so a probe that breaks for
# any other reason does not pass by accident; the "builds" probes show the harness compiles.
function(phz_layer_probe name)
  cmake_parse_arguments(ARG "" "LIBRARY;INCLUDE;EXPECT" "" ${ARGN})
  _phz_probe_target(${name} ${ARG_LIBRARY} "${ARG_INCLUDE}")
  _phz_probe_test(${name} "${ARG_INCLUDE}" ${ARG_EXPECT})
endfunction()

# phz_layer_probe_set(NAME LIBRARY <target> HEADERS <header>...): one source per header, all of
# which must fail for want of their header.
function(phz_layer_probe_set name)
  cmake_parse_arguments(ARG "" "LIBRARY" "HEADERS" ${ARGN})
  _phz_probe_target(${name} ${ARG_LIBRARY} "${ARG_HEADERS}")
  _phz_probe_test(${name} "${ARG_HEADERS}" fails)
endfunction()

function(_phz_probe_target name library headers)
  set(srcs)
  set(i 0)
  foreach(h IN LISTS headers)
    set(src "${CMAKE_BINARY_DIR}/layer_probes/${name}/${i}.cpp")
    file(CONFIGURE OUTPUT "${src}" CONTENT "#include \"${h}\"\n")
    list(APPEND srcs "${src}")
    math(EXPR i "${i} + 1")
  endforeach()
  add_library(layer_probe_${name} OBJECT EXCLUDE_FROM_ALL ${srcs})
  target_link_libraries(layer_probe_${name} PRIVATE ${library})
endfunction()

function(_phz_probe_test name headers expect)
  string(REPLACE ";" "|" joined "${headers}")
  add_test(NAME layering.${name}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=layer_probe_${name}
            "-DHEADERS=${joined}" -DEXPECT=${expect} -P ${PROJECT_SOURCE_DIR}/cmake/RunLayerProbe.cmake)
  # One build at a time in the build tree.
  set_tests_properties(layering.${name} PROPERTIES RESOURCE_LOCK phz_build_tree LABELS layering)
endfunction()

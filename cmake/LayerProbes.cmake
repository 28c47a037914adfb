# Probes of the layering: phz_layer_probe(NAME LIBRARY <target> INCLUDE <header> EXPECT fails|builds)
# makes a one-line source that includes <header>, compiled as a library linking <target> would
# compile it (same include roots, same definitions), and a test that builds it and checks the
# outcome. A probe is left out of the normal build; the test builds it on its own. "fails"
# passes only when the compiler reports the header missing, so a probe that breaks for any
# other reason does not pass by accident; the "builds" probes show the harness compiles at all.
function(phz_layer_probe name)
  cmake_parse_arguments(ARG "" "LIBRARY;INCLUDE;EXPECT" "" ${ARGN})
  set(src "${CMAKE_BINARY_DIR}/layer_probes/${name}.cpp")
  file(CONFIGURE OUTPUT "${src}" CONTENT "#include \"${ARG_INCLUDE}\"\n")
  set(target layer_probe_${name})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL "${src}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARY})
  add_test(NAME layering.${name}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${target}
            -DHEADER=${ARG_INCLUDE} -DEXPECT=${ARG_EXPECT} -P ${PROJECT_SOURCE_DIR}/cmake/RunLayerProbe.cmake)
  # One build at a time in the build tree.
  set_tests_properties(layering.${name} PROPERTIES RESOURCE_LOCK phz_build_tree LABELS layering)
endfunction()

# cmake -DBUILD_DIR=... -DTARGET=... -DHEADER=... -DEXPECT=fails|builds -P RunLayerProbe.cmake
# Builds one layering probe (see LayerProbes.cmake) and checks that it failed for want of the
# header, or that it built.
foreach(var BUILD_DIR TARGET HEADER EXPECT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
# GCC's and Clang's words for a header not found.
string(FIND "${out}" "${HEADER}: No such file or directory" missing)
if(missing EQUAL -1)
  string(FIND "${out}" "'${HEADER}' file not found" missing)
endif()
if(EXPECT STREQUAL "builds")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should build:\n${out}")
  endif()
elseif(EXPECT STREQUAL "fails")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} built: \"${HEADER}\" is visible where it must not be")
  elseif(missing EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not for want of \"${HEADER}\":\n${out}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be fails or builds, not ${EXPECT}")
endif()

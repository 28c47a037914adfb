# Read by CTest before a run: registers a Google Test program's cases as one CTest test for each
# suite. A sanitised program of the system spends about a third of a second loading its shared
# libraries and registering its globals before the first case runs, longer than most cases take,
# so a process for every case spent a quarter of the tests' time starting programs.
#
# Cases whose names match SERIAL keep a test of their own, each run alone (RUN_SERIAL): they hold
# fixed ports that every other start screen asks for. Suites whose names match SPLIT keep a test
# for each case: they take a minute or more, and as one test the run would wait on them at its end.
#
# The listing is asked of the program only when it is newer than the one kept from the last run.
function(phz_add_suite_tests program)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;TIMEOUT;LIST_FILE;SERIAL;SPLIT" "EMULATOR" ${ARGN})
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "The test program ${program} is not built.")
  endif()
  if(NOT EXISTS "${ARG_LIST_FILE}" OR "${program}" IS_NEWER_THAN "${ARG_LIST_FILE}")
    execute_process(COMMAND ${ARG_EMULATOR} "${program}" --gtest_list_tests
      WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}" TIMEOUT 120
      OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "Listing the cases of ${program} failed (${result}):\n${listing}${errors}")
    endif()
    file(WRITE "${ARG_LIST_FILE}" "${listing}")
  else()
    file(READ "${ARG_LIST_FILE}" listing)
  endif()

  # "Suite.", or "Suite/Instance.  # TypeParam = ..."; then its cases, indented, with "  # GetParam()
  # = ..." after parameterised ones. A ';' in a parameter's text would split CMake's list.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  set(suite)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line STREQUAL "" OR line MATCHES "^Running main\\(\\) from ")
      continue()
    elseif(line MATCHES "^[^ ]")
      string(REGEX REPLACE "\\.$" "" suite "${line}")
      list(APPEND suites "${suite}")
      set(cases_${suite})
    else()
      string(STRIP "${line}" case)
      list(APPEND cases_${suite} "${case}")
    endif()
  endforeach()

  set(run ${ARG_EMULATOR} "${program}")
  set(props WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}" TIMEOUT ${ARG_TIMEOUT})
  foreach(suite IN LISTS suites)
    # A suite none of whose cases runs (all disabled) is no test.
    set(enabled)
    set(alone)
    set(split FALSE)
    if(ARG_SPLIT AND suite MATCHES "${ARG_SPLIT}")
      set(split TRUE)
    endif()
    foreach(case IN LISTS cases_${suite})
      if(NOT suite MATCHES "^DISABLED_" AND NOT case MATCHES "^DISABLED_")
        list(APPEND enabled "${case}")
      endif()
      if(ARG_SERIAL AND "${suite}.${case}" MATCHES "${ARG_SERIAL}")
        list(APPEND alone "${case}")
      endif()
    endforeach()
    if(NOT enabled)
      continue()
    endif()
    if(alone OR split)
      foreach(case IN LISTS enabled)
        add_test("${suite}.${case}" ${run} "--gtest_filter=${suite}.${case}")
        set_tests_properties("${suite}.${case}" PROPERTIES ${props})
        list(FIND alone "${case}" at)
        if(at GREATER -1)
          set_tests_properties("${suite}.${case}" PROPERTIES RUN_SERIAL TRUE)
        endif()
      endforeach()
    else()
      add_test("${suite}" ${run} "--gtest_filter=${suite}.*")
      set_tests_properties("${suite}" PROPERTIES ${props})
    endif()
  endforeach()
endfunction()

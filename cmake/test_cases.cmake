# Read by CTest at each run. Asking the programs for their cases would start Wine once for each of them, so
# the names are taken from the sources, and a case is chosen by its place in its file.

function(add_test_cases root file program)
  file(READ "${root}/tests/${file}" text)
  string(REGEX REPLACE "[][;]" "" text "${text}")
  string(REGEX MATCHALL "\nTEST_CASE[^{]*" cases "${text}")
  string(REPLACE "_test.cpp" "" topic ${file})

  set(place 0)
  foreach(case ${cases})
    math(EXPR place "${place} + 1")
    string(REGEX MATCH "\"([^\"]*)\"" quoted "${case}")
    set(name "${topic}: ${CMAKE_MATCH_1}")
    add_test("${name}" "${root}/scripts/lib/simulate" "${program}"
             --source-file=*/${file} --order-by=file --first=${place} --last=${place} --no-intro)
    # A place that chose no case must not pass.
    set_tests_properties("${name}" PROPERTIES TIMEOUT 240 FAIL_REGULAR_EXPRESSION "test cases: +0 ")
    # These run for as long as they are told to, and notice a hang themselves.
    if(topic MATCHES "^endurance/")
      set_tests_properties("${name}" PROPERTIES TIMEOUT 0 LABELS endurance)
    endif()
    if(case MATCHES "NeedsDesktop")
      set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()

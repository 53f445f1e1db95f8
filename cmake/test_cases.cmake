# Read by CTest at each run, in the Wine that scripts/test starts. Each test program says which cases it
# holds, under their whole names, and is asked again only once it has been built anew
# (scripts/lib/list-cases), so that Wine starts for it once and not at every run. A case is chosen by its file
# and its name, not by its place, and scripts/lib/run-case passes it only where the program's record shows
# that it ran to its end. Names read from the sources with a pattern would come out cut short where they are
# made of several literals, and a step after each build would need Wine on every machine that builds.

# add_test_cases(ROOT PROGRAM...): a program has no cases until it is built. Not every run builds them all:
# scripts/test builds only the endurance tests in the checked build, unless it is asked for more.
function(add_test_cases root)
  set(programs)
  foreach(program ${ARGN})
    if(EXISTS "${program}")
      list(APPEND programs "${program}")
    endif()
  endforeach()

  execute_process(COMMAND "${root}/scripts/lib/list-cases" ${programs} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The test programs could not say which cases they hold")
  endif()

  foreach(program ${programs})
    # Line by line, since a name may hold what a CMake list takes apart.
    file(READ "${program}.cases" cases)
    string(APPEND cases "\n")
    string(FIND "${cases}" "\n" end)
    while(end GREATER -1)
      string(SUBSTRING "${cases}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${cases}" ${end} -1 cases)
      if(NOT line STREQUAL "")
        add_test_case("${root}" "${program}" "${line}")
      endif()
      string(FIND "${cases}" "\n" end)
    endwhile()
  endforeach()
endfunction()

function(add_test_case root program line)
  string(LENGTH "${root}/tests/" length)
  if(NOT line MATCHES "^([^\t]+)\t([^\t]*)\t([^\t]+)$")
    message(FATAL_ERROR "${program} lists a case as \"${line}\"")
  endif()
  set(file "${CMAKE_MATCH_1}")
  set(suite "${CMAKE_MATCH_2}")
  set(case "${CMAKE_MATCH_3}")
  string(SUBSTRING "${file}" 0 ${length} folder)
  if(NOT folder STREQUAL "${root}/tests/" OR NOT file MATCHES "_test\\.cpp$")
    message(FATAL_ERROR "${program} has a case outside a test file, in ${file}")
  endif()
  string(SUBSTRING "${file}" ${length} -1 topic)
  string(REGEX REPLACE "_test\\.cpp$" "" topic "${topic}")

  set(name "${topic}: ${case}")
  add_test("${name}" "${root}/scripts/lib/run-case" "${program}" "${file}" "${case}")
  # run-case skips a case where the Wine server has ended before it.
  set_tests_properties("${name}" PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77)
  if(topic MATCHES "^endurance/")
    endurance_limit(limit)
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${limit} LABELS endurance)
  endif()
  # See NeedsDesktop() in tests/support/testing.h.
  if(suite STREQUAL "desktop")
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# endurance_limit(VARIABLE): an endurance test runs for as many rounds as ENDURANCE_ROUNDS says, in this run's
# environment, and notices itself a step that hangs for two minutes (tests/endurance/rounds.cpp). The limit is
# for what that watch cannot see, and lets the watch speak first. The slowest rounds, of failing saves and of
# random events, take 10 to 12 seconds beside the other endurance tests; the emulator is three to five times
# slower, and more programs side by side slow each.
function(endurance_limit variable)
  set(rounds 1)
  if("$ENV{ENDURANCE_ROUNDS}" MATCHES "^[0-9]+")
    set(rounds "${CMAKE_MATCH_0}")
  endif()
  math(EXPR limit "300 + 120 * ${rounds}")
  set(${variable} ${limit} PARENT_SCOPE)
endfunction()

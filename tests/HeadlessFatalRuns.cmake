# Runs the headless runner on games that end in a fatal data error: each must end with
# the error's message and exit code 1, never a signal or a sanitizer's report, however
# much of the game was built when the error came.
#   cmake -DRUNNER=<brannoch-headless> -DDATA=<data folder> -DFIXTURES=<tests/fixtures/headless> -P HeadlessFatalRuns.cmake

# fixture file, then the words the message must hold
set(cases
    "division-then-fatal.tqg|Illegal top level object"
    "combat-that-does-not-read.tqg|a statement that does not belong to a combat.*Line = 4")

foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 fixture)
  list(GET entry 1 words)
  file(COPY "${FIXTURES}/${fixture}" DESTINATION "${DATA}/scenarios/save games")
  execute_process(COMMAND "${RUNNER}" "scenarios\\save games\\${fixture}" --days 0 --save fatal
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result STREQUAL "1")
    message(FATAL_ERROR "${fixture}: the runner ended with ${result}, not 1:\n${output}\n${errors}")
  endif()
  if(NOT errors MATCHES "Fatal data error: .*${words}")
    message(FATAL_ERROR "${fixture}: no fatal data error with \"${words}\":\n${errors}")
  endif()
  if(errors MATCHES "Sanitizer")
    message(FATAL_ERROR "${fixture}: the fatal path leaks or touches freed memory:\n${errors}")
  endif()
endforeach()

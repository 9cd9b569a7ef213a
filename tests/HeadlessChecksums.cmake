# Runs the headless runner on the demo world for 20 years with the default seed and
# compares the checksum printed for each month with the list in EXPECTED: the game's
# speed-ups must leave every result, every draw and the order of every effect as it was.
#   cmake -DRUNNER=<brannoch-headless> -DEXPECTED=<list> -P HeadlessChecksums.cmake
# The list holds one line "YYYY-MM-DD checksum" per month.

execute_process(COMMAND "${RUNNER}" --years 20 --save "scenarios\\save games\\checksums.tqg"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "brannoch-headless failed (${result}):\n${output}\n${errors}")
endif()
string(REGEX MATCHALL "[0-9]+-[0-9]+-[0-9]+  days [0-9]+  [0-9]+ days/s  checksum [0-9a-f]+" months "${output}")
set(actual "")
foreach(month IN LISTS months)
  string(REGEX REPLACE "^([0-9-]+) .* checksum ([0-9a-f]+)$" "\\1 \\2" month "${month}")
  string(APPEND actual "${month}\n")
endforeach()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/checksums-actual.txt" "${actual}")
  message(FATAL_ERROR "the monthly checksums differ from ${EXPECTED}; this run's list is in "
                      "${CMAKE_CURRENT_BINARY_DIR}/checksums-actual.txt")
endif()
list(LENGTH months count)
message(STATUS "${count} monthly checksums as before")

# Ten years of the demo world, headless, every country played by the computer; the save
# loaded and saved again holds the same game, the dead that the load forgets aside.
#   cmake -DRUNNER=<brannoch-headless> -DDATA=<data folder> -P HeadlessDecade.cmake

include("${CMAKE_CURRENT_LIST_DIR}/SaveRoundTrip.cmake")

function(run_headless save)
  execute_process(COMMAND "${RUNNER}" --no-checksums --save "${save}" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "brannoch-headless ${ARGN} failed (${result}):\n${output}\n${errors}")
  endif()
endfunction()

run_headless(decade --years 10 --seed 7)
run_headless(decade-again "scenarios\\save games\\decade.tqg" --days 0)
expect_same_game_after_reload(decade decade-again)

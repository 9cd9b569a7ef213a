# Runs the headless runner on the demo world, every country played by the computer,
# for a year: twice with the same seed (the dates, checksums, counts of the computer
# countries' doings printed and the saves must agree; a war must have been declared by a
# decision and a levy raised or disbanded, the kings' fronts must have sent armies and
# the wars recorded battles), once with another seed (no month's checksum the same),
# and twice without checksums (the game must end in the same save); no run may leak;
# then loads the save and saves it again, twice.
#   cmake -DRUNNER=<brannoch-headless> -DDATA=<data folder> -P HeadlessRuns.cmake

include("${CMAKE_CURRENT_LIST_DIR}/SaveRoundTrip.cmake")

function(run_headless save output_var)
  # A sanitized runner reports a leak at exit: asked for it even where the caller's
  # options turned it off.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=1"
                          "${RUNNER}" --days 360 --seed 7 --save "${save}" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR errors MATCHES "LeakSanitizer")
    message(FATAL_ERROR "brannoch-headless ${ARGN} failed (${result}):\n${output}\n${errors}")
  endif()
  # The pace differs from run to run; everything else must not.
  string(REGEX REPLACE "[0-9]+ days/s" "" output "${output}")
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

run_headless(first first --stats)
run_headless(second second --stats)
string(REPLACE "first" "second" first_renamed "${first}")
if(NOT first_renamed STREQUAL second)
  message(FATAL_ERROR "two runs with one seed differ:\n${first}\n---\n${second}")
endif()
string(REGEX MATCHALL "checksum [0-9a-f]+" checksums "${first}")
list(LENGTH checksums months)
if(NOT months EQUAL 12)
  message(FATAL_ERROR "expected a checksum for each of the twelve new months:\n${first}")
endif()
file(READ "${DATA}/scenarios/save games/first.tqg" first_save)
file(READ "${DATA}/scenarios/save games/second.tqg" second_save)
if(NOT first_save STREQUAL second_save)
  message(FATAL_ERROR "two runs with one seed end in different saves")
endif()
# Another seed plays another game: from its first month on, no checksum is the same.
run_headless(other other --seed 8)
string(REGEX MATCHALL "checksum [0-9a-f]+" other_checksums "${other}")
foreach(checksum IN LISTS other_checksums)
  list(FIND checksums "${checksum}" repeated)
  if(NOT repeated EQUAL -1)
    message(FATAL_ERROR "a run with another seed repeats a month's ${checksum}:\n${first}\n---\n${other}")
  endif()
endforeach()
if(NOT first MATCHES "titles grabbed [0-9]+ granted [0-9]+ claimed [0-9]+ usurped [0-9]+  court positions filled [0-9]+")
  message(FATAL_ERROR "no count of the titles and court positions the computer countries gave and took:\n${first}")
endif()
# The wars by what began them (a decision of the country's own for the first four) and
# by how they ended.
if(NOT first MATCHES "wars declared ([0-9]+) on-infidels'-vassals ([0-9]+) rebellions ([0-9]+) steppe-sweeps ([0-9]+) for-vassals [0-9]+ joined [0-9]+  ended by-peace ([0-9]+) by-scripted-peace [0-9]+ by-annexation [0-9]+ merged [0-9]+  running [0-9]+ battles [0-9]+  levies raised ([0-9]+) disbanded ([0-9]+)")
  message(FATAL_ERROR "no counts of the computer countries' doings:\n${first}")
endif()
if(CMAKE_MATCH_1 EQUAL 0 AND CMAKE_MATCH_2 EQUAL 0 AND CMAKE_MATCH_3 EQUAL 0 AND CMAKE_MATCH_4 EQUAL 0)
  message(FATAL_ERROR "no computer country declared a war in a year:\n${first}")
endif()
if(CMAKE_MATCH_5 EQUAL 0)
  message(FATAL_ERROR "no war ended by a peace in a year:\n${first}")
endif()
if(CMAKE_MATCH_6 EQUAL 0 AND CMAKE_MATCH_7 EQUAL 0)
  message(FATAL_ERROR "no computer country raised or disbanded a levy in a year:\n${first}")
endif()
# The kings at war hold fronts on their hostile borders, whose armies march and fight
# battles that their wars record.
if(NOT first MATCHES "battles ([0-9]+)  levies")
  message(FATAL_ERROR "no count of the wars' battles:\n${first}")
endif()
if(CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "no war recorded a battle in a year:\n${first}")
endif()
if(NOT first MATCHES "fronts ([0-9]+) provinces ([0-9]+) armies [0-9]+ sent ([0-9]+)")
  message(FATAL_ERROR "no row of the kings' fronts:\n${first}")
endif()
if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0)
  message(FATAL_ERROR "no king at war holds a front:\n${first}")
endif()
if(CMAKE_MATCH_3 EQUAL 0)
  message(FATAL_ERROR "no front sent an army in a year:\n${first}")
endif()
# The realms at peace all year keep no more divisions than they have provinces under
# threat: a host raised for a liege at war goes a division a levy day, long before a month.
if(NOT first MATCHES "a year at peace [0-9]+ over-threatened a month ([0-9]+)\nfronts [^\n]*\n[^\n]*saved")
  message(FATAL_ERROR "no count of the realms a year at peace:\n${first}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "${CMAKE_MATCH_1} realms a year at peace kept more divisions than threatened provinces for a month:\n${first}")
endif()
if(first MATCHES "finding:")
  message(FATAL_ERROR "the demo scenario has validation findings:\n${first}")
endif()

run_headless(quiet quiet --no-checksums)
run_headless(hushed hushed --no-checksums)
file(READ "${DATA}/scenarios/save games/quiet.tqg" quiet_save)
file(READ "${DATA}/scenarios/save games/hushed.tqg" hushed_save)
if(NOT first_save STREQUAL quiet_save OR NOT quiet_save STREQUAL hushed_save)
  message(FATAL_ERROR "the runs with and without checksums end in different saves")
endif()

# A save loaded and saved again, twice: the second and third saves are the same bytes.
run_headless(again again "scenarios\\save games\\first.tqg" --days 0)
run_headless(third third "scenarios\\save games\\again.tqg" --days 0)
file(READ "${DATA}/scenarios/save games/again.tqg" again_save)

# The first save and its reload saved again hold the same game.
expect_same_game_after_reload(first again)
# Each load makes the kings anew, so the next object id moves on with every load.
file(READ "${DATA}/scenarios/save games/third.tqg" third_save)
string(REGEX REPLACE "${next_object_id}" "(allowed to differ)" again_unnumbered "${again_save}")
string(REGEX REPLACE "${next_object_id}" "(allowed to differ)" third_unnumbered "${third_save}")
if(NOT again_unnumbered STREQUAL third_unnumbered)
  message(FATAL_ERROR "a save loaded and saved again changes at the next load and save")
endif()

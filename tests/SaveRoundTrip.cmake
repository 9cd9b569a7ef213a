# A save loaded and saved again holds the same game but for what the start of a game
# makes anew: a field the reader drops or misreads shows here. Included by the scripts of
# the headless runs, which set DATA to the data folder.

# The next object id of the header, from which the computer countries' kings, made anew
# with each game, draw theirs.
set(next_object_id "optionfile = \"[^\"]*\"[ \n]+id = {[^}]*}")

# The dead whom the load forgets: once the game file is read, every character dead for
# more than a year (360 days before the game's date) who is no ruler, holds no title and
# no claim, and has no parent, child or kin left is deleted. They are in the save alone:
# each character block of the save whose character the reload no longer writes is taken
# out of it, once he is found to be dead for more than a year.
function(forget_the_dead save_var reload)
  set(save "${${save_var}}")
  if(NOT save MATCHES "\nglobaldata = { \n    startdate = { year = ([0-9]+) month = ([a-z]+) day = ([0-9]+) }")
    message(FATAL_ERROR "a save without the game's date")
  endif()
  set(year "${CMAKE_MATCH_1}")
  set(day "${CMAKE_MATCH_3}")
  set(months january february march april may june july august september october november december)
  list(FIND months "${CMAKE_MATCH_2}" month)
  math(EXPR year_ago "(${year} * 12 + ${month}) * 30 + ${day} - 360")
  set(character_id "\ncharacter = { \n    id = { type = [0-9]+ id = -?[0-9]+ }")
  string(REGEX MATCHALL "${character_id}" kept "${reload}")
  # A block's inner lines are indented past its closing brace.
  string(REGEX MATCHALL "\ncharacter = { \n(    [^}\n][^\n]*\n)*    } \n" characters "${save}")
  foreach(character IN LISTS characters)
    string(REGEX MATCH "^${character_id}" id "${character}")
    list(FIND kept "${id}" at)
    if(NOT at EQUAL -1)
      continue()
    endif()
    if(NOT character MATCHES "\n    deathdate = \"([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9])\"")
      message(FATAL_ERROR "a living character of a save is gone once it is loaded and saved again:${character}")
    endif()
    math(EXPR died "(${CMAKE_MATCH_1} * 12 + ${CMAKE_MATCH_2}) * 30 + ${CMAKE_MATCH_3}")
    if(NOT died LESS year_ago)
      message(FATAL_ERROR "a character dead for less than a year is gone once his save is loaded:${character}")
    endif()
    string(REPLACE "${character}" "" save "${save}")
  endforeach()
  set(${save_var} "${save}" PARENT_SCOPE)
endfunction()

# The save NAME and RELOAD, the save of NAME loaded and saved again (in the save games
# folder, without their extension), hold the same game. Allowed to differ:
# - the maximum levy of each province, which the start of a game recomputes;
# - the capitals (each country's and the list of them), which every country's start
#   chooses anew as its best-scoring demesne province, the current one favoured: in a
#   game that has lived a while another may now score more;
# - the header's next object id;
# - the dead whom the load forgets (above).
function(expect_same_game_after_reload name reload)
  set(folder "${DATA}/scenarios/save games")
  file(READ "${folder}/${name}.tqg" save)
  file(READ "${folder}/${reload}.tqg" again)
  forget_the_dead(save "${again}")
  foreach(field "maximum_regiment_size = {[^}]*}" "capital = {[^}]*}" "capital = [0-9]+" "${next_object_id}")
    string(REGEX REPLACE "${field}" "(allowed to differ)" save "${save}")
    string(REGEX REPLACE "${field}" "(allowed to differ)" again "${again}")
  endforeach()
  if(NOT save STREQUAL again)
    file(WRITE "${folder}/${name}.masked" "${save}")
    file(WRITE "${folder}/${reload}.masked" "${again}")
    message(FATAL_ERROR "a save loaded and saved again differs from it beyond the fields the start of a game "
                        "makes anew: compare ${name}.masked and ${reload}.masked in ${folder}")
  endif()
endfunction()

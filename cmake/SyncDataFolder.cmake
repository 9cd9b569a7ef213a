# Brings the demo data folder beside the executable up to date with the source folder:
# copies what is new or changed and removes what an earlier build copied from the
# source but the source no longer holds. Files the game or the generators wrote there
# (settings, logs, saves, map files, bitmaps) are never touched, since they were never
# copied from the source.
#
#   cmake -DSOURCE=<folder> -DDESTINATION=<folder> -DMANIFEST=<file> -P SyncDataFolder.cmake
#
# MANIFEST lists, one a line, the files of the last copy relative to both folders.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/*")

if(EXISTS "${MANIFEST}")
  file(STRINGS "${MANIFEST}" copied)
  foreach(file IN LISTS copied)
    if(NOT file IN_LIST sources)
      file(REMOVE "${DESTINATION}/${file}")
    endif()
  endforeach()
endif()

# Copying keeps the files' times and passes over those already there with the same time.
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")

list(JOIN sources "\n" manifest)
file(WRITE "${MANIFEST}" "${manifest}\n")

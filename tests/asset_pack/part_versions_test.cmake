# Each part of the asset pack changes its version only with its own sources:
# a copy of the sources is fingerprinted, one file edited, fingerprinted again.
# usage: cmake -DROOT=REPOSITORY -DSCRATCH=DIR -P part_versions_test.cmake
set(copy ${SCRATCH}/sources)
file(REMOVE_RECURSE ${SCRATCH})
foreach(folder app platform play menus tools)
  file(COPY ${ROOT}/${folder} DESTINATION ${copy})
endforeach()
set(version_script ${copy}/tools/asset_pack/pack_version.cmake)

# The version lines of the header written for the copy as it is now.
function(fingerprint out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${copy} -DOUT=${SCRATCH}/pack_version.h -P ${version_script}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pack_version.cmake failed")
  endif()
  file(STRINGS ${SCRATCH}/pack_version.h lines REGEX "_VERSION = ")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Edits FILE (relative to the copy) and checks which versions moved: CHANGED
# lists the parts expected to; the whole pack's version moves with any of them.
function(expect_after_edit file changed)
  fingerprint(before)
  file(APPEND ${copy}/${file} "// edited\n")
  fingerprint(after)
  foreach(name PICTURES SOUNDS PREVIEWS PACK)
    set(was "${before}")
    set(now "${after}")
    list(FILTER was INCLUDE REGEX " ${name}_VERSION")
    list(FILTER now INCLUDE REGEX " ${name}_VERSION")
    list(FIND changed ${name} expected)
    if(name STREQUAL "PACK" AND changed)
      set(expected 0)
    endif()
    if(expected EQUAL -1 AND NOT was STREQUAL now)
      message(SEND_ERROR "editing ${file} changed ${name}_VERSION")
    elseif(NOT expected EQUAL -1 AND was STREQUAL now)
      message(SEND_ERROR "editing ${file} left ${name}_VERSION as it was")
    endif()
  endforeach()
endfunction()

expect_after_edit(play/rooms/02_february.cpp "PREVIEWS")
expect_after_edit(play/player.cpp "PREVIEWS")
expect_after_edit(tools/sound_pack/song_stage.cpp "SOUNDS")
expect_after_edit(tools/asset_pack/heroine.cpp "PICTURES;PREVIEWS")
expect_after_edit(app/asset_catalogue.cpp "PICTURES;PREVIEWS")
expect_after_edit(tools/asset_pack/pack.cpp "")

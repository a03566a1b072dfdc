# The sources that shape each part of the asset pack. A part's version digests
# its own inputs only, so a gameplay edit redraws the stage previews and leaves
# the music and the pictures alone. Used at configure time (what the version
# header depends on) and by pack_version.cmake (what it digests).

# Globs are checked again at build time in a build, so a source added to a
# part's folder changes its version too; a script cannot ask for that.
if(CMAKE_SCRIPT_MODE_FILE)
  set(PACK_GLOB)
else()
  set(PACK_GLOB CONFIGURE_DEPENDS)
endif()

# The asset pack's own files that only write, list or install what the parts make.
set(PACK_INSTALLER_FILES main pack pack_parts manifest sha256 contact_sheet)

# Sets OUT to the game's own sources: every folder of the repository but the
# tests, benchmarks, tools and build folders, so they follow the game's layout.
function(game_sources root out)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  set(sources "")
  foreach(child ${children})
    if(IS_DIRECTORY ${root}/${child} AND NOT child MATCHES "^(\\.|build|tests$|bench$|tools$)"
       AND NOT EXISTS ${root}/${child}/CMakeCache.txt)
      file(GLOB_RECURSE found ${PACK_GLOB} ${root}/${child}/*.cpp ${root}/${child}/*.h)
      list(APPEND sources ${found})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Sets OUT to the input files of PART (pictures, sounds or previews) under ROOT.
function(pack_part_inputs root part out)
  if(part STREQUAL "pictures")
    file(GLOB inputs ${PACK_GLOB} ${root}/tools/asset_pack/*.cpp ${root}/tools/asset_pack/*.h)
    list(JOIN PACK_INSTALLER_FILES "|" installer)
    list(FILTER inputs EXCLUDE REGEX "/(${installer})\\.(cpp|h)$")
    # The catalogue names the pictures; the painters read the world's constants.
    game_sources(${root} game)
    list(FILTER game INCLUDE REGEX "/(assets\\.h|asset_catalogue\\.cpp|world\\.h)$")
    list(APPEND inputs ${game})
  elseif(part STREQUAL "sounds")
    file(GLOB inputs ${PACK_GLOB} ${root}/tools/sound_pack/*.cpp ${root}/tools/sound_pack/*.h)
    # The command-line tools and the decoder beside the sound pack make no sound of it.
    list(FILTER inputs EXCLUDE REGEX "/(main|review|mp3_decoder)\\.(cpp|h)$")
  elseif(part STREQUAL "previews")
    # The game itself draws its stages' first rooms from the pack's pictures.
    pack_part_inputs(${root} pictures inputs)
    game_sources(${root} game)
    file(GLOB sheet ${PACK_GLOB} ${root}/tools/contact_sheet/*.cpp ${root}/tools/contact_sheet/*.h)
    list(APPEND inputs ${game} ${sheet})
    list(REMOVE_DUPLICATES inputs)
  else()
    message(FATAL_ERROR "no pack part ${part}")
  endif()
  set(${out} ${inputs} PARENT_SCOPE)
endfunction()

set(PACK_PARTS pictures sounds previews)

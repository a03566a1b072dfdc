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

# Sets OUT to the input files of PART (pictures, sounds or previews) under ROOT.
function(pack_part_inputs root part out)
  if(part STREQUAL "pictures")
    file(GLOB inputs ${PACK_GLOB} ${root}/tools/asset_pack/*.cpp ${root}/tools/asset_pack/*.h)
    list(JOIN PACK_INSTALLER_FILES "|" installer)
    list(FILTER inputs EXCLUDE REGEX "/(${installer})\\.(cpp|h)$")
    # The catalogue names and sizes the pictures; painters read the world's constants.
    list(APPEND inputs ${root}/app/assets.h ${root}/app/asset_catalogue.cpp ${root}/play/world.h)
  elseif(part STREQUAL "sounds")
    file(GLOB inputs ${PACK_GLOB} ${root}/tools/sound_pack/*.cpp ${root}/tools/sound_pack/*.h)
    # The command-line tools and the decoder beside the sound pack make no sound of it.
    list(FILTER inputs EXCLUDE REGEX "/(main|review|mp3_decoder)\\.(cpp|h)$")
  elseif(part STREQUAL "previews")
    # The game itself draws its stages' first rooms from the pack's pictures.
    pack_part_inputs(${root} pictures inputs)
    foreach(folder tools/contact_sheet app platform play play/rooms menus)
      file(GLOB folder_sources ${PACK_GLOB} ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
      list(APPEND inputs ${folder_sources})
    endforeach()
    list(REMOVE_DUPLICATES inputs)
  else()
    message(FATAL_ERROR "no pack part ${part}")
  endif()
  set(${out} ${inputs} PARENT_SCOPE)
endfunction()

set(PACK_PARTS pictures sounds previews)

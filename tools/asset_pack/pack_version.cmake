# Writes pack_version.h: each part's version (a fixed prefix and a digest of its
# inputs' paths relative to the repository and their contents) and the whole
# pack's version, a digest of the three.
# usage: cmake -DROOT=REPOSITORY -DOUT=HEADER -P pack_version.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack_parts.cmake)

function(digest_of_files root files out)
  list(SORT files)
  set(text "")
  foreach(file ${files})
    file(RELATIVE_PATH rel ${root} ${file})
    file(SHA256 ${file} digest)
    string(APPEND text "${rel} ${digest}\n")
  endforeach()
  string(SHA256 all "${text}")
  string(SUBSTRING ${all} 0 16 short)
  set(${out} ${short} PARENT_SCOPE)
endfunction()

set(content "// Generated at build time; do not edit.\n#pragma once\n")
set(versions "")
foreach(part ${PACK_PARTS})
  pack_part_inputs(${ROOT} ${part} inputs)
  digest_of_files(${ROOT} "${inputs}" digest)
  string(TOUPPER ${part} upper)
  string(APPEND content "constexpr const char* ${upper}_VERSION = \"1-${digest}\";\n")
  string(APPEND versions "${part} 1-${digest}\n")
endforeach()
string(SHA256 all "${versions}")
string(SUBSTRING ${all} 0 16 short)
string(APPEND content "constexpr const char* PACK_VERSION = \"2-${short}\";\n")

if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUT} "${content}")
endif()

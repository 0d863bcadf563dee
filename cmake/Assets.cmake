# Renders the sources in assets/ into the flat folder ASSET_DIR, and lists them in ASSET_FILES.

set(ASSET_DIR "${PROJECT_BINARY_DIR}/assets")
if(MERVALINE_READY_ASSETS)
  file(CREATE_LINK "${MERVALINE_READY_ASSETS}" "${ASSET_DIR}" SYMBOLIC)
  return()
endif()
file(MAKE_DIRECTORY "${ASSET_DIR}" "${PROJECT_BINARY_DIR}/asset-includes")

find_program(MERVALINE_XMLLINT xmllint REQUIRED)
find_file(MERVALINE_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)

# Makes ASSET_DIR/name with the given add_custom_command arguments.
macro(add_asset name)
  add_custom_command(OUTPUT "${ASSET_DIR}/${name}" ${ARGN} COMMENT "Making ${name}" VERBATIM)
  list(APPEND ASSET_FILES "${ASSET_DIR}/${name}")
endmacro()

macro(copy_asset source name)
  add_asset("${name}" ${ARGN} COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${ASSET_DIR}/${name}"
            DEPENDS "${source}")
endmacro()

block(PROPAGATE ASSET_FILES)
  set(renderer "${PROJECT_SOURCE_DIR}/tools/assets/picture.sh")
  file(GLOB pictures CONFIGURE_DEPENDS assets/pictures/*/*.svg assets/skeleton/*.svg)
  foreach(source IN LISTS pictures)
    cmake_path(GET source STEM LAST_ONLY stem)
    set(includes "${PROJECT_BINARY_DIR}/asset-includes/${stem}.d")
    add_asset("${stem}.png" COMMAND "${renderer}" "${source}" "${ASSET_DIR}/${stem}.png" "${includes}"
              DEPENDS "${source}" "${renderer}" DEPFILE "${includes}")
  endforeach()

  file(GLOB particles CONFIGURE_DEPENDS assets/particles/*.plist)
  foreach(source IN LISTS particles)
    cmake_path(GET source FILENAME name)
    copy_asset("${source}" "${name}" COMMAND "${MERVALINE_XMLLINT}" --noout --nonet "${source}")
  endforeach()

  set(skeleton "${PROJECT_SOURCE_DIR}/assets/skeleton")
  copy_asset("${skeleton}/girl_.json" girl_.json COMMAND "${CMAKE_COMMAND}" "-DFILE=${skeleton}/girl_.json"
             -P "${CMAKE_CURRENT_LIST_DIR}/CheckJson.cmake")
  copy_asset("${skeleton}/girl_.atlas" girl_.atlas)
  copy_asset("${MERVALINE_FONT}" foo.ttf)
  copy_asset("${MERVALINE_FONT}" SuperFoods-2OxXo.ttf)
endblock()

include("${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake")
add_custom_target(game_assets ALL DEPENDS ${ASSET_FILES})

# What a deleted source left behind would still be found by the game.
block()
  file(GLOB stale "${ASSET_DIR}/*")
  list(REMOVE_ITEM stale ${ASSET_FILES})
  if(stale)
    file(REMOVE ${stale})
  endif()
endblock()

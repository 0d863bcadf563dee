# Renders the sources in assets/sounds/ into ASSET_DIR and appends the results to ASSET_FILES.

block(PROPAGATE ASSET_FILES)
  foreach(tool IN ITEMS abc2midi awk fluidsynth lame sox text2wave)
    find_program(MERVALINE_TOOL_${tool} ${tool} REQUIRED)
    mark_as_advanced(MERVALINE_TOOL_${tool})
  endforeach()
  find_file(MERVALINE_SOUND_FONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED
            DOC "The General MIDI sound font that plays the tunes")

  set(sounds "${PROJECT_SOURCE_DIR}/assets/sounds")
  set(tools "${PROJECT_SOURCE_DIR}/tools/assets")
  file(GLOB sources CONFIGURE_DEPENDS
       "${sounds}/tunes/*.abc" "${sounds}/voices/*.txt" "${sounds}/effects/*.sh")

  foreach(source IN LISTS sources)
    cmake_path(GET source STEM LAST_ONLY name)
    if(NOT name MATCHES "\\.ogg$")
      string(APPEND name ".mp3")
    endif()

    set(inputs "${source}" "${tools}/sound.sh")
    if(source MATCHES "\\.sh$")
      list(APPEND inputs "${sounds}/kit.sh" "${tools}/grains.awk")
    elseif(source MATCHES "\\.abc$")
      list(APPEND inputs "${MERVALINE_SOUND_FONT}")
    endif()

    add_custom_command(
      OUTPUT "${ASSET_DIR}/${name}"
      COMMAND "${CMAKE_COMMAND}" -E env "SOUND_FONT=${MERVALINE_SOUND_FONT}"
              bash "${tools}/sound.sh" "${source}" "${ASSET_DIR}/${name}"
      DEPENDS ${inputs}
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND ASSET_FILES "${ASSET_DIR}/${name}")
  endforeach()
endblock()

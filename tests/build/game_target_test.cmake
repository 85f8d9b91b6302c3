# Fails unless building the game target builds the resources it loads: its inputs in Ninja's
# graph must take in the content pictures, the UI images, the font table and the sounds.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t inputs glyphtale
  OUTPUT_VARIABLE inputs RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ninja cannot list the inputs of glyphtale")
endif()
# Ninja names outputs relative to the build folder; of the copied font table and the sounds it
# lists the sources.
file(RELATIVE_PATH resources ${BUILD} ${RESOURCES})
foreach(wanted ${resources}/content/arcade/ ${resources}/images/ assets/fonts.tsv
    assets/sounds.json)
  string(FIND "${inputs}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "building glyphtale does not build what comes of ${wanted}")
  endif()
endforeach()

# Builds the content tables (one .tsv per language) and the picture table into glyphtale_game.
# A table added later is picked up by the glob on the next build.
file(GLOB CONTENT_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.tsv)
set(CONTENT_INPUTS ${CONTENT_TABLES} ${CMAKE_SOURCE_DIR}/assets/pictures.tsv)
set(CONTENT_EMBEDDED ${CMAKE_CURRENT_BINARY_DIR}/embedded_content.cpp)
add_custom_command(
  OUTPUT ${CONTENT_EMBEDDED}
  COMMAND ${CMAKE_COMMAND} "-DINPUTS=${CONTENT_INPUTS}" -DOUTPUT=${CONTENT_EMBEDDED}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_tables.cmake
  DEPENDS ${CONTENT_INPUTS} ${CMAKE_CURRENT_LIST_DIR}/embed_tables.cmake
  COMMENT "Embedding the content tables"
  VERBATIM)
target_sources(glyphtale_game PRIVATE ${CONTENT_EMBEDDED})

# The pictures are rendered from the emoji font; its licence travels with them.
configure_file(${CMAKE_SOURCE_DIR}/assets/LICENSE-emoji.txt
               ${GLYPHTALE_RESOURCE_DIR}/content/arcade/LICENSE-emoji.txt COPYONLY)

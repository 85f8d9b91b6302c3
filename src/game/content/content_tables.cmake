# Builds the content tables (one .tsv per language) and the picture table into glyphtale_game.
# A table added later is picked up by the glob on the next build.
file(GLOB CONTENT_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.tsv)
glyphtale_embed_files(TARGET glyphtale_game FUNCTION glyphtale::embeddedContentFiles
  HEADER game/content/embedded_content.hpp
  INPUTS ${CONTENT_TABLES} ${CMAKE_SOURCE_DIR}/assets/pictures.tsv)

# The pictures are rendered from the emoji font; its licence travels with them.
configure_file(${CMAKE_SOURCE_DIR}/assets/LICENSE-emoji.txt
               ${GLYPHTALE_RESOURCE_DIR}/content/arcade/LICENSE-emoji.txt COPYONLY)

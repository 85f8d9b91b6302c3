# Builds the text tables (one <code>.json per language) into glyphtale_game. A language added
# later is picked up by the glob on the next build.
file(GLOB TEXT_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
glyphtale_embed_files(TARGET glyphtale_game FUNCTION glyphtale::embeddedTextFiles
  HEADER foundation/embedded_text_tables.hpp INPUTS ${TEXT_TABLES})

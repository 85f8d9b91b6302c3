# Builds the text tables (one <code>.json per language) into glyphtale_game. A language added
# later is picked up by the glob on the next build.
file(GLOB TEXT_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
set(TEXT_TABLES_EMBEDDED ${CMAKE_CURRENT_BINARY_DIR}/embedded_text_tables.cpp)
add_custom_command(
  OUTPUT ${TEXT_TABLES_EMBEDDED}
  COMMAND ${CMAKE_COMMAND} "-DINPUTS=${TEXT_TABLES}" -DOUTPUT=${TEXT_TABLES_EMBEDDED}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_text_tables.cmake
  DEPENDS ${TEXT_TABLES} ${CMAKE_CURRENT_LIST_DIR}/embed_text_tables.cmake
  COMMENT "Embedding the text tables"
  VERBATIM)
target_sources(glyphtale_game PRIVATE ${TEXT_TABLES_EMBEDDED})

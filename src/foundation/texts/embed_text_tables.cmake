# Run with cmake -P: writes OUTPUT, a C++ file holding every table of INPUTS (a ;-list) as bytes
# under its file stem, so the texts are part of the binary.
set(arrays "")
set(rows "")
set(n 0)
list(SORT INPUTS)
foreach(path IN LISTS INPUTS)
  get_filename_component(code ${path} NAME_WE)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kTable${n}[] = {\n${bytes}0x00};\n")
  string(APPEND rows "    {\"${code}\", kTable${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from src/foundation/texts; do not edit.
#include \"foundation/embedded_text_tables.hpp\"

namespace glyphtale {
namespace {
${arrays}
struct Row {
  const char* code;
  const unsigned char* bytes;
  std::size_t size;
};
constexpr Row kRows[] = {
${rows}    {nullptr, nullptr, 0},
};
}  // namespace

std::vector<EmbeddedTextTable> embeddedTextTables() {
  std::vector<EmbeddedTextTable> tables;
  for (const Row& row : kRows) {
    if (row.code == nullptr) break;
    tables.push_back({row.code, {reinterpret_cast<const char*>(row.bytes), row.size}});
  }
  return tables;
}

}  // namespace glyphtale
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

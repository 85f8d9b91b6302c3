# Run with cmake -P: writes OUTPUT, a C++ file holding every file of INPUTS (a ;-list) as bytes,
# so the content is part of the binary and needs no resource folder at start.
set(body "")
set(index "")
set(n 0)
foreach(path IN LISTS INPUTS)
  get_filename_component(stem ${path} NAME_WE)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  # A trailing zero keeps an empty file a valid array.
  string(APPEND body "constexpr unsigned char kFile${n}[] = {\n${bytes}0x00};\n")
  string(APPEND index "    {\"${stem}\", kFile${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from the content tables; do not edit.
#include <cstddef>
#include <string_view>

#include \"game/content/embedded_content.hpp\"

namespace glyphtale {
namespace {
${body}
struct EmbeddedFile {
  std::string_view name;
  const unsigned char* data;
  std::size_t size;
};
constexpr EmbeddedFile kFiles[] = {
${index}    {\"\", nullptr, 0},
};
}  // namespace

std::string_view embeddedContentFile(std::string_view name) {
  for (const auto& file : kFiles) {
    if (file.data != nullptr && file.name == name) {
      return {reinterpret_cast<const char*>(file.data), file.size};
    }
  }
  return {};
}

}  // namespace glyphtale
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

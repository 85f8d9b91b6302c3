# The warnings every target of ours builds with, in one place. Included once by the root
# CMakeLists.txt; tools/ names them again where it drops the sanitizers. With GLYPHTALE_WERROR
# (on in scripts/test and CI) every target treats them as errors. Other libraries' headers come in
# as system headers, so only our own code is held to them.
option(GLYPHTALE_WERROR "Treat compiler warnings as errors" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${GLYPHTALE_WERROR})
set(GLYPHTALE_WARNINGS -Wall -Wextra -Wpedantic)
add_compile_options(${GLYPHTALE_WARNINGS})

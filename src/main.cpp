#include <cstdio>

int main() {
  std::puts("Glyphtale");
  return 0;
}

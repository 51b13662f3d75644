// Loads each of the three API libraries from the given directory and reports what it found.
// Usage: load_libraries <directory holding the .so files>
#include <dlfcn.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : ".";
  const char* names[] = {"libZENQtraderapiVQ.so", "libZENQmduserapiVQ.so", "libmorixmduserapiVQ.so"};
  int failures = 0;
  for (const char* name : names) {
    std::string path = dir + "/" + name;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      printf("failed to load %s: %s\n", path.c_str(), dlerror());
      ++failures;
      continue;
    }
    printf("loaded %s\n", path.c_str());
    dlclose(handle);
  }
  return failures == 0 ? 0 : 1;
}

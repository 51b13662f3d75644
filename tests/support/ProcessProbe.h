// Test support: looking at this process from a test - its threads, as /proc lists them,
// and what the leak checker of the sanitizer build finds. Any thread; owns nothing.
#pragma once

#include <dirent.h>

#include <cstdio>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WUXTEST_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(WUXTEST_LEAK_CHECKED)
#define WUXTEST_LEAK_CHECKED 1
#endif
#ifdef WUXTEST_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace wuxtest {

// The ids of the process's threads just now, as entries of /proc/self/task.
inline std::vector<std::string> ThreadIds() {
  std::vector<std::string> ids;
  DIR* tasks = opendir("/proc/self/task");
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] != '.') ids.push_back(entry->d_name);
  }
  closedir(tasks);
  return ids;
}

inline int ThreadsInProcess() { return static_cast<int>(ThreadIds().size()); }

// How many of the process's threads have a name (as /proc/self/task/<id>/comm gives it,
// with its newline) for which matches(name) holds; a thread that ends meanwhile is not
// counted.
template <class Matches>
int CountThreadsWhoseName(Matches matches) {
  int count = 0;
  for (const std::string& id : ThreadIds()) {
    std::string path = "/proc/self/task/" + id + "/comm";
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) continue;
    char comm[32] = {0};
    if (fgets(comm, sizeof comm, file) != nullptr && matches(comm)) ++count;
    fclose(file);
  }
  return count;
}

// How many of the process's threads carry this name.
inline int CountThreadsNamed(const char* name) {
  const std::string line = std::string(name) + "\n";
  return CountThreadsWhoseName([&](const char* comm) { return line == comm; });
}

// How many of the process's threads are named as the framework names its threads: "." and
// the thread's own name, or no name at all. The test's own threads and a sanitizer's
// background thread carry the program's name and are not counted.
inline int CountFrameworkThreads() {
  return CountThreadsWhoseName([](const char* comm) { return comm[0] == '.' || comm[0] == '\n' || comm[0] == '\0'; });
}

// The leaks the leak checker finds now; 0 in a build without it.
inline int LeakCount() {
#ifdef WUXTEST_LEAK_CHECKED
  return __lsan_do_recoverable_leak_check();
#else
  return 0;
#endif
}

}  // namespace wuxtest

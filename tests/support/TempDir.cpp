/*
 * Creates a uniquely named directory under the system temporary folder through mkdtemp, throwing
 * when that fails, and removes it with all contents on destruction, ignoring errors.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wuxtest {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wuxtest.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

}  // namespace wuxtest

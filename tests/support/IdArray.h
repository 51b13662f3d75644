// Test support: an array of instrument ids as SubMarketData and UnSubMarketData take it,
// any entry of which may be null. Not copied: the pointers point into its own texts.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wuxtest {

class IdArray {
 public:
  explicit IdArray(std::vector<std::optional<std::string>> ids) : m_Ids(std::move(ids)) {
    for (std::optional<std::string>& id : m_Ids) m_Pointers.push_back(id ? &(*id)[0] : nullptr);
  }
  IdArray(const IdArray&) = delete;
  IdArray& operator=(const IdArray&) = delete;

  char** Data() { return m_Pointers.data(); }
  int Count() const { return static_cast<int>(m_Pointers.size()); }

 private:
  std::vector<std::optional<std::string>> m_Ids;
  std::vector<char*> m_Pointers;
};

}  // namespace wuxtest

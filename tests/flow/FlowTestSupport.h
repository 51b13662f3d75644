// Helpers shared by the flow tests: a flow of the kind an application derives from
// CFlow and a pipe that counts its notifications.
#pragma once

#include <string>
#include <vector>

#include "event/PipeEventHandler.h"
#include "event/SelectReactor.h"
#include "flow/Flow.h"

namespace flowtest {

// A user flow held in a vector; it can refuse truncation when asked to.
class VectorFlow : public tavir_wux::CFlow {
 public:
  std::vector<std::string> nodes;
  int count = 0;
  uint16_t phase = 0;
  bool refuseTruncate = false;

  int GetCount() override { return count; }
  uint16_t GetCommPhaseNo() override { return phase; }
  int GetNodeAddress(int id, void** address) override {
    if (id < 0 || id >= count) return -1;
    *address = &nodes[id][0];
    return static_cast<int>(nodes[id].size());
  }
  int Get(int id, void* buffer, int size) override {
    if (id < 0 || id >= count || static_cast<int>(nodes[id].size()) > size) return -1;
    nodes[id].copy(static_cast<char*>(buffer), nodes[id].size());
    return static_cast<int>(nodes[id].size());
  }
  void SetCommPhaseNo(uint16_t p) override {
    if (p != phase) {
      nodes.clear();
      count = 0;
    }
    phase = p;
  }
  bool Truncate(int n) override {
    if (refuseTruncate || n < 0 || n > count) return false;
    nodes.resize(n);
    count = n;
    return true;
  }
  int Append(const void* data, int length) override {
    nodes.emplace_back(static_cast<const char*>(data), length);
    return count++;
  }
  const int* GetCountPointer() override { return &count; }
};

// A wake-up pipe that is never connected; it only counts what flows tell it.
class CountingPipe : public tavir_wux::CPipeEventHandler {
 public:
  explicit CountingPipe(tavir_wux::CReactor* reactor) : CPipeEventHandler(reactor, false) {}
  void Notify() override { ++notified; }
  int notified = 0;
};

inline std::string Node(tavir_wux::CReadOnlyFlow& flow, int id) {
  void* address = nullptr;
  int length = flow.GetNodeAddress(id, &address);
  if (length < 0) return "<none>";
  return std::string(static_cast<const char*>(address), length);
}

inline int Append(tavir_wux::CFlow& flow, const std::string& s) {
  return flow.Append(s.data(), static_cast<int>(s.size()));
}

}  // namespace flowtest

/*
 * Holds the process-wide field description registry behind one mutex. GetFieldDescribeMap creates
 * it with 53 buckets on its first call and returns it, and DestroyFieldDescribeMap deletes it so
 * that the next call builds a fresh one.
 */
#include "ftdprotocol/FieldDescribeMap.h"

#include <mutex>

namespace tavir_wux {

namespace {

std::mutex g_FieldDescribeMapLock;               // guards g_pFieldDescribeMap itself
CFieldDescribeMap* g_pFieldDescribeMap = nullptr;  // owned; freed by DestroyFieldDescribeMap

}  // namespace

CFieldDescribeMap& GetFieldDescribeMap() {
  std::lock_guard<std::mutex> guard(g_FieldDescribeMapLock);
  if (g_pFieldDescribeMap == nullptr) {
    g_pFieldDescribeMap = new CFieldDescribeMap(53);
  }
  return *g_pFieldDescribeMap;
}

void DestroyFieldDescribeMap() {
  std::lock_guard<std::mutex> guard(g_FieldDescribeMapLock);
  delete g_pFieldDescribeMap;
  g_pFieldDescribeMap = nullptr;
}

}  // namespace tavir_wux

// Any thread. The process-wide registry of field descriptions by field id, used while
// the dictionary registers at load to find a duplicate id; nothing looks it up later.
// Its entries point to the static descriptions and own nothing.
#pragma once

#include "datastruct/HashMap.h"
#include "ftdprotocol/FieldDescribe.h"

namespace tavir_wux {

typedef CHashMap<unsigned long, CFieldDescribe*, HashInt> CFieldDescribeMap;

// The registry (53 buckets), created on the first call; creation is thread-safe.
CFieldDescribeMap& GetFieldDescribeMap();

// The exit step: frees the registry. A later GetFieldDescribeMap creates a new one.
void DestroyFieldDescribeMap();

}  // namespace tavir_wux

#include "flow/Flow.h"

namespace tavir_wux {

namespace {
const int g_nNoMemory = 0;
}  // namespace

const int* CFlow::GetMemoryCounter() { return &g_nNoMemory; }

}  // namespace tavir_wux

#include "startup/DSUserApiAdapter.h"

#include <mutex>

#include "deepsupervise/DeepSuperviseUserApi.h"

namespace {

std::mutex g_AdapterLock;                     // guards g_pAdapter itself
CDSUserApiAdapter* g_pAdapter = nullptr;  // owned; made by GetInstance, freed by DestroyInstance

}  // namespace

CDSUserApiAdapter* CDSUserApiAdapter::GetInstance() {
  std::lock_guard<std::mutex> guard(g_AdapterLock);
  if (g_pAdapter == nullptr) {
    g_pAdapter = new CDSUserApiAdapter();
  }
  return g_pAdapter;
}

void CDSUserApiAdapter::DestroyInstance() {
  CDSUserApiAdapter* adapter;
  {
    std::lock_guard<std::mutex> guard(g_AdapterLock);
    adapter = g_pAdapter;
    g_pAdapter = nullptr;
  }
  delete adapter;
}

bool CDSUserApiAdapter::Exists() {
  std::lock_guard<std::mutex> guard(g_AdapterLock);
  return g_pAdapter != nullptr;
}

CDSUserApiAdapter::CDSUserApiAdapter()
    : m_pDSApi(tavir_deep_supervise::CDeepSuperviseUserApi::CreateDeepSuperviseUserApi()), m_nFlags(DS_FLAG_CREATED) {}

CDSUserApiAdapter::~CDSUserApiAdapter() { delete m_pDSApi; }

/*
 * Defines the exported base class's trivial members and its factory. The factory builds a
 * CDeepSuperviseUserApiImpl that wraps a CDeepSuperviseImpl and a CLinuxSystemSource.
 */
#include "deepsupervise/DeepSuperviseUserApi.h"

#include "deepsupervise/DeepSuperviseImpl.h"
#include "deepsupervise/DeepSuperviseUserApiImpl.h"
#include "deepsupervise/LinuxSystemSource.h"

namespace tavir_deep_supervise {

CDeepSuperviseUserApi::CDeepSuperviseUserApi() = default;

// Copying copies nothing; the base holds no data here.
CDeepSuperviseUserApi::CDeepSuperviseUserApi(const CDeepSuperviseUserApi&) {}

CDeepSuperviseUserApi& CDeepSuperviseUserApi::operator=(const CDeepSuperviseUserApi&) { return *this; }

CDeepSuperviseUserApi::~CDeepSuperviseUserApi() = default;

CDeepSuperviseUserApi* CDeepSuperviseUserApi::CreateDeepSuperviseUserApi() {
  // The caller owns the returned object and deletes it.
  return new CDeepSuperviseUserApiImpl(new CDeepSuperviseImpl(), new CLinuxSystemSource());
}

// The base version returns 0 without writing output or producedLen.
int CDeepSuperviseUserApi::EncryptData(const char*, int, DS_ENCRYPT_TYPE, char*, int, int&) { return 0; }

}  // namespace tavir_deep_supervise

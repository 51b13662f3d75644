#include "deepsupervise/DeepSuperviseUserApi.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "deepsupervise/DeepSuperviseApi.h"

using namespace tavir_deep_supervise;

namespace {

// The virtual-table slot of a virtual member function, read from its Itanium C++ ABI
// member-pointer form; -1 when the member is not virtual.
template <class TMember>
long VirtualSlot(TMember member) {
  struct {
    uintptr_t ptr;
    ptrdiff_t adj;
  } rep;
  static_assert(sizeof(member) == sizeof(rep), "Itanium member-function pointer");
  memcpy(&rep, &member, sizeof(rep));
#if defined(__arm__) || defined(__aarch64__)
  if ((rep.adj & 1) == 0) return -1;
  return static_cast<long>(rep.ptr / sizeof(void*));
#else
  if ((rep.ptr & 1) == 0) return -1;
  return static_cast<long>((rep.ptr - 1) / sizeof(void*));
#endif
}

}  // namespace

// Applications built against the interface call its operations by slot; the destructor
// comes after the sixteen operations.
TEST(ExportedInterface, OperationsStandInTheirVirtualTableOrder) {
  using Api = CDeepSuperviseUserApi;
  const long slots[] = {
      VirtualSlot(&Api::PrepareUserCertificate),
      VirtualSlot(&Api::RegisterRspUserCertificate),
      VirtualSlot(&Api::GetUserLocalSystemInfo),
      VirtualSlot(&Api::GetOfflineInfo),
      VirtualSlot(&Api::GetUserLocalSystemInfoWithKeyInfo),
      VirtualSlot(&Api::EncryptAdditionalInfo),
      VirtualSlot(&Api::EncryptOfflineInfo),
      VirtualSlot(&Api::SubmitInfoToStream),
      VirtualSlot(&Api::VerifyAdditionalEncryptedInfo),
      VirtualSlot(&Api::CheckProxyUserCertificate),
      VirtualSlot(&Api::CheckSourceEncryptCertificate),
      VirtualSlot(&Api::RegisterSourcePubKey),
      VirtualSlot(&Api::ReservedOperation),
      VirtualSlot(&Api::EncryptData),
      VirtualSlot(&Api::GetVersionInfo),
      VirtualSlot(&Api::DecryptData),
  };
  for (long i = 0; i < static_cast<long>(sizeof(slots) / sizeof(slots[0])); ++i) {
    EXPECT_EQ(slots[i], i) << "operation " << i + 1;
  }
}

TEST(ExportedInterface, InnerOperationsStandInTheirVirtualTableOrder) {
  using Api = CDeepSuperviseApi;
  using Offline = int (Api::*)(const DS_OFFLINE_INFO*, char*, int, int*);
  using KindA = int (Api::*)(const DS_SYSTEM_INFO_A*, char*, int, int*);
  using KindB = int (Api::*)(const DS_SYSTEM_INFO_B*, char*, int, int*);
  using KindC = int (Api::*)(const DS_SYSTEM_INFO_C*, char*, int, int*);
  using Windows = int (Api::*)(const DS_WIN_LOCAL_SYSTEM_INFO*, char*, int, int*);
  using KindD = int (Api::*)(const DS_SYSTEM_INFO_D*, char*, int, int*);
  const long slots[] = {
      VirtualSlot(&Api::PrepareUserCertificate),
      VirtualSlot(&Api::RegisterRspUserCertificate),
      VirtualSlot(&Api::UseBuiltinPublicKey),
      VirtualSlot(&Api::AddAdditionalKeyInfo),
      VirtualSlot(&Api::CheckProxyUserCertificate),
      VirtualSlot(&Api::CheckSourceEncryptCertificate),
      VirtualSlot(&Api::RegisterSourcePubKey),
      VirtualSlot(&Api::GetVersionInfo),
      VirtualSlot(&Api::ReservedText),
      VirtualSlot(&Api::EncryptData),
      VirtualSlot(static_cast<Offline>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(static_cast<KindA>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(static_cast<KindB>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(static_cast<KindC>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(static_cast<Windows>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(static_cast<KindD>(&Api::EncryptLocalSysInfo)),
      VirtualSlot(&Api::EncryptAdditionalInfo),
      VirtualSlot(&Api::EncryptOfflineInfo),
      VirtualSlot(&Api::SubmitInfoToStream),
      VirtualSlot(&Api::AddAdditionalEncryptedInfo),
      VirtualSlot(&Api::VerifyAdditionalEncryptedInfo),
  };
  for (long i = 0; i < static_cast<long>(sizeof(slots) / sizeof(slots[0])); ++i) {
    EXPECT_EQ(slots[i], i) << "operation " << i + 1;
  }
}

#include "ftdprotocol/FTDCSubEndPoint.h"

#include <cstdint>

#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {

CFTDCSubEndPoint::CFTDCSubEndPoint(CFTDCSubscriber* subscriber) : m_pSubscriber(subscriber) {}

CFTDCSubEndPoint::~CFTDCSubEndPoint() = default;

int CFTDCSubEndPoint::HandlePackage(CFTDCPackage* package) {
  const int64_t number = package->GetFTDCHeader()->GetSequenceNumber();
  const int64_t count = m_pSubscriber->GetReceivedCount();
  // Already received (a resumed flow repeats what crossed the disconnection): consumed.
  if (number <= count) return 0;
  // A gap cannot be filled on this connection: the caller ends it.
  if (number > count + 1) return -1;
  CFTDCPackage* current = m_VersionTrans.ExecUpFtdcPackageChange(package, 0);
  if (current == nullptr) return 0;
  m_pSubscriber->HandleMessage(current);
  return 0;
}

}  // namespace tavir_wux

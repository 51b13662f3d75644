// Internal to the FTDC protocol. The receiving end of one subscribed sequence series:
// passes each package to its subscriber when it is the next one in sequence. Reactor
// thread of its session only. Owns its version converter; does not own the subscriber.
#pragma once

#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"

namespace tavir_wux {

class CFTDCPackage;
class CFTDCSubscriber;

class CFTDCSubEndPoint {
 public:
  explicit CFTDCSubEndPoint(CFTDCSubscriber* subscriber);
  virtual ~CFTDCSubEndPoint();
  CFTDCSubEndPoint(const CFTDCSubEndPoint&) = delete;
  CFTDCSubEndPoint& operator=(const CFTDCSubEndPoint&) = delete;

  // Sequence number count + 1: delivered at version 10, 0. At or below the count: a
  // package already received, dropped, 0. Above count + 1: packages are missing, -1, and
  // nothing is delivered.
  int HandlePackage(CFTDCPackage* package);

  CFTDCSubscriber* GetSubscriber() const { return m_pSubscriber; }

 private:
  CFTDCSubscriber* m_pSubscriber;  // not owned; outlives the end point
  FtdcPackageVersionTrans m_VersionTrans;
};

}  // namespace tavir_wux

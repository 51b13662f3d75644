// Internal to the FTDC protocol. The sending end of one published sequence series: reads
// its flow with a reader and sends each package, numbered by its place in the flow, down
// the owner's stack, at most 40 per pass. Reactor thread of its session only; the flow's
// owner locks the flow. Owns its package, reader and converter; does not own the flow or
// the owner.
#pragma once

#include <atomic>
#include <cstdint>

#include "flow/FlowReader.h"
#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"

namespace tavir_wux {

class CFlow;
class CFTDCProtocol;

// Process-wide: every end point converts down to the early revision when set. Off at
// load; nothing in the libraries sets it.
extern std::atomic<bool> g_bFTDCDownConvert;

class CFTDCPubEndPoint {
 public:
  CFTDCPubEndPoint(CFlow* flow, uint16_t sequenceSeries, int startId, bool oldSession, CFTDCProtocol* owner);
  virtual ~CFTDCPubEndPoint();
  CFTDCPubEndPoint(const CFTDCPubEndPoint&) = delete;
  CFTDCPubEndPoint& operator=(const CFTDCPubEndPoint&) = delete;

  // The next package sent is the flow's node id.
  void MoveTo(int id);
  // Sends the packages the flow holds beyond the reader, at most 40; returns how many
  // were sent.
  int PublishPackages();

  uint16_t GetSequenceSeries() const { return m_nSequenceSeries; }
  CFlow* GetFlow() const { return m_pFlow; }
  int GetNextId() const { return m_Reader.GetId(); }
  // Set by the owner when it cleared this end point during a pass; the pass stops.
  void Retire() { m_bRetired = true; }

  static constexpr int kPackagesPerPass = 40;
  static constexpr int kPackageSize = 4032;
  static constexpr int kPackageReserve = 1000;

 private:
  uint16_t m_nSequenceSeries;
  CFlow* m_pFlow;           // not owned
  CFTDCProtocol* m_pOwner;  // not owned; owns this end point
  CFTDCPackage m_Package;
  CFlowReader m_Reader;
  bool m_bOldSession;
  bool m_bRetired;
  FtdcPackageVersionTrans m_VersionTrans;
};

}  // namespace tavir_wux

#include "flow/FlowReader.h"

#include <cstdio>

#include "channelprotocol/Package.h"
#include "event/EventMonitor.h"
#include "flow/ReadOnlyFlow.h"

namespace tavir_wux {

CFlowReader::CFlowReader() : m_pFlow(nullptr), m_nCommPhaseNo(0), m_nNextId(0), m_bReported(false) {}

void CFlowReader::AttachFlow(CReadOnlyFlow* flow, int startId) {
  m_pFlow = flow;
  m_nCommPhaseNo = flow != nullptr ? flow->GetCommPhaseNo() : 0;
  m_nNextId = startId;
}

bool CFlowReader::GetNext(CPackage* package, bool zeroCopy) {
  if (m_pFlow == nullptr) {
    return false;
  }
  uint16_t phase = m_pFlow->GetCommPhaseNo();
  if (phase != m_nCommPhaseNo) {
    m_nCommPhaseNo = phase;
    m_nNextId = 0;
  }
  if (m_nNextId >= m_pFlow->GetCount()) {
    return false;
  }
  if (zeroCopy) {
    void* address = nullptr;
    int length = m_pFlow->GetNodeAddress(m_nNextId, &address);
    if (length < 0) {
      return false;
    }
    ++m_nNextId;
    package->BindData(static_cast<char*>(address), length);
    package->ValidPackage();
    return true;
  }
  int length = m_pFlow->Get(m_nNextId, package->Address(), package->Length());
  if (length < 0) {
    if (!m_bReported) {
      m_bReported = true;
      printf("Error, CFlowReader::%s, get nextID[%d] failed. maybe node was popped\n",
             "tavir_wux::CFlowReader::GetNext", m_nNextId);
      fflush(stdout);
      CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CFlowReader::%s, get nextID[%d] failed. maybe node was popped\n",
                                 "tavir_wux::CFlowReader::GetNext", m_nNextId);
    }
    return false;
  }
  ++m_nNextId;
  package->Truncate(length);
  package->ValidPackage();
  return true;
}

}  // namespace tavir_wux

/*
 * Keeps one multicast session at a time and passes its snapshot packages to the engine. Open and
 * RunHeartbeatCheck hand their work to the reactor thread through CReactorTask::Run, so m_pSession
 * is touched only there. Open replaces any current session and registers this handler, after which
 * HandlePackage, OnHeartbeatTimeout and OnSessionDisconnected arrive as callbacks. A session that
 * disconnects deletes itself, so the handler only forgets its pointer.
 */
#include "vimboapi/zenquserapi/MultiPackageHandler.h"

#include "event/Reactor.h"
#include "ftdprotocol/FtdcPackage.h"
#include "session/MulticastSessionExtend.h"
#include "vimboapi/zenquserapi/ReactorTask.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"

namespace tavir_wux {

namespace {

const uint32_t kTidDepthMarketData = 0x5071;

}  // namespace

CMDMultiPackageHandler::CMDMultiPackageHandler(CFtdcUserApiImplBase* api, CReactor* reactor)
    : m_pApi(api), m_pReactor(reactor), m_pSession(nullptr) {}

CMDMultiPackageHandler::~CMDMultiPackageHandler() { CloseSession(); }

void CMDMultiPackageHandler::CloseSession() {
  // Deleting a session takes it off the reactor (input, timers, queued events); its
  // socket closes with it.
  delete m_pSession;
  // Nulled so a later CloseSession, from Open or the destructor, does not delete the same session
  // twice.
  m_pSession = nullptr;
}

CMulticastClientApi* CMDMultiPackageHandler::Open(const char* location) {
  CMulticastClientApi* opened = nullptr;
  CReactorTask::Run(m_pReactor, [&] {
    // The old session is deleted before the new one exists, so its callbacks stop.
    CloseSession();
    opened = CreateMulticastClient(m_pReactor, location, 0, kHeartbeatCycleMs);
    // Kept as the extended type so RunHeartbeatCheck can call OnTimer on it.
    m_pSession = static_cast<CMulticastSessionExtend*>(opened);
    opened->RegisterPackageHandler(this);
  });
  return opened;
}

int CMDMultiPackageHandler::HandlePackage(CFTDCPackage* package, CMulticastClientApi*, int) {
  TFTDCHeader* header = package->GetFTDCHeader();
  if (header->GetTransactionId() == kTidDepthMarketData) {
    // Request id 0x00030007 gives topic 7.
    m_pApi->DispatchPackage(package, static_cast<uint16_t>(header->GetRequestId() & 0xFFFF));
  }
  return 0;
}

void CMDMultiPackageHandler::OnHeartbeatTimeout() {
  if (CZenqFtdcUserSpi* spi = m_pApi->GetSpi()) {
    // Without an SPI the warning is dropped.
    spi->OnHeartBeatWarning(kWarningTimeLapse);
  }
}

void CMDMultiPackageHandler::OnSessionDisconnected(CMulticastClientApi* from, int) {
  // The session deletes itself after this returns.
  if (from == static_cast<CMulticastClientApi*>(m_pSession)) {
    // Forgetting the pointer stops CloseSession from deleting a session that deletes itself.
    m_pSession = nullptr;
  }
}

void CMDMultiPackageHandler::RunHeartbeatCheck() {
  CReactorTask::Run(m_pReactor, [this] {
    if (m_pSession != nullptr) {
      m_pSession->OnTimer(CMulticastSessionExtend::kWatchTimer);
    }
  });
}

}  // namespace tavir_wux

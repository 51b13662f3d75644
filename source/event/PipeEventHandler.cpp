#include "event/PipeEventHandler.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "event/Reactor.h"
#include "platform/ProcessIds.h"
#include "platform/Sleep.h"
#include "platform/Socket.h"
#include "platform/ThreadRandom.h"

namespace tavir_wux {

namespace {

constexpr int kAcceptTries = 20;
constexpr int kConnectWaitMs = 5000;

// The error line of a failed creation; not fatal here, the caller decides.
void PrintPipeError(const char* text, int line) {
  printf("RuntimeError:%s in line %d of file %s\n", text, line, WUX_FILE);
  fflush(nullptr);
}

void EnableReuseAddress(int socket) {
  int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A non-blocking listener on 127.0.0.1 at a port the system chooses; -1 on failure.
int OpenLoopbackListener(uint16_t* port) {
  int listener = platform::OpenSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener < 0) {
    return platform::kNoSocket;
  }
  EnableReuseAddress(listener);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      !platform::SetNonBlocking(listener) || listen(listener, 5) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    platform::CloseSocket(listener);
    return platform::kNoSocket;
  }
  *port = ntohs(address.sin_port);
  return listener;
}

bool SameEndpoint(const sockaddr_in& a, const sockaddr_in& b) {
  return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

}  // namespace

CPipeEventHandler::CPipeEventHandler(CReactor* reactor, bool createNow)
    : CEventHandler(reactor),
      m_pPipeReactor(reactor),
      m_nReceivingSocket(platform::kNoSocket),
      m_nSendingSocket(platform::kNoSocket),
      m_nWindowStart(reactor->GetMilliCount()),
      m_nWindowCount(0),
      m_bSendingEnabled(true),
      m_Buffer(),
      m_bCreated(createNow),
      m_nBytesSent(0),
      m_nBytesReceived(0) {
  if (createNow) {
    if (!CreatePipe(&m_nReceivingSocket, &m_nSendingSocket)) {
      RuntimeError("Create Pipe failed !");
    }
    m_pPipeReactor->RegisterIO(this);
  }
}

CPipeEventHandler::~CPipeEventHandler() {
  platform::CloseSocket(m_nSendingSocket);
  platform::CloseSocket(m_nReceivingSocket);
}

bool CPipeEventHandler::Init() {
  if (m_bCreated) {
    return true;
  }
  if (!CreatePipe(&m_nReceivingSocket, &m_nSendingSocket)) {
    platform::CloseSocket(m_nReceivingSocket);
    platform::CloseSocket(m_nSendingSocket);
    m_nReceivingSocket = platform::kNoSocket;
    m_nSendingSocket = platform::kNoSocket;
    return false;
  }
  m_bCreated = true;
  m_pPipeReactor->RegisterIO(this);
  return true;
}

bool CPipeEventHandler::CreatePipe(int* receivingSocket, int* sendingSocket) {
  *receivingSocket = platform::kNoSocket;
  *sendingSocket = platform::kNoSocket;

  uint16_t port = 0;
  int listener = OpenLoopbackListener(&port);
  if (listener == platform::kNoSocket) {
    PrintPipeError("create pipe_server failed!!", __LINE__);
    return false;
  }
  char location[128];
  snprintf(location, sizeof location, "tcp://127.0.0.1:%d", static_cast<int>(port));
  printf("pSvc=%s getpid=%d\n", location, static_cast<int>(platform::CurrentProcessId()));
  fflush(stdout);
  OnListening(port);

  int connecting = platform::OpenSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (connecting < 0) {
    platform::CloseSocket(listener);
    PrintPipeError("Can not create socket for Pipe", __LINE__);
    return false;
  }
  EnableReuseAddress(connecting);
  if (!platform::SetNonBlocking(connecting)) {
    platform::CloseSocket(connecting);
    platform::CloseSocket(listener);
    PrintPipeError("Can not set FIONBIO\n", __LINE__);
    return false;
  }
  sockaddr_in server = Loopback(port);
  bool connected = connect(connecting, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  // Our end's address, by which the accepted connection is told from a stranger's.
  sockaddr_in ours{};
  socklen_t oursLength = sizeof ours;
  if (getsockname(connecting, reinterpret_cast<sockaddr*>(&ours), &oursLength) != 0) {
    ours = sockaddr_in{};
  }

  platform::SleepMs(100);
  platform::ThreadRandomSeed(static_cast<uint32_t>(time(nullptr)));
  int accepted = platform::kNoSocket;
  for (int attempt = 0; attempt < kAcceptTries && accepted == platform::kNoSocket; ++attempt) {
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    int candidate = platform::AcceptSocket(listener, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    if (candidate >= 0) {
      if (peerLength == sizeof peer && SameEndpoint(peer, ours)) {
        accepted = candidate;
        break;
      }
      // Another local process reached the port first; ours may be next in the backlog.
      platform::CloseSocket(candidate);
      continue;
    }
    if (attempt + 1 < kAcceptTries) {
      platform::SleepMs((platform::ThreadRandomNext() % 20 + 1) * 160);
    }
  }
  if (accepted == platform::kNoSocket) {
    platform::CloseSocket(connecting);
    platform::CloseSocket(listener);
    PrintPipeError("create pipe_server failed!!", __LINE__);
    return false;
  }
  EnableReuseAddress(accepted);
  *receivingSocket = accepted;

  if (!connected) {
    int ready = platform::WaitSocket(connecting, platform::kSocketWritable, kConnectWaitMs);
    if (ready == 0) {
      platform::CloseSocket(connecting);
      platform::CloseSocket(listener);
      PrintPipeError("create pipe_client failed!!", __LINE__);
      return false;
    }
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    if (ready < 0 || !(ready & platform::kSocketWritable) ||
        getpeername(connecting, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
      platform::CloseSocket(connecting);
      platform::CloseSocket(listener);
      PrintPipeError("create Pipe_client failed!!", __LINE__);
      return false;
    }
  }
  *sendingSocket = connecting;
  platform::CloseSocket(listener);
  return true;
}

void CPipeEventHandler::GetIds(int* readId, int* writeId) {
  *readId = m_nReceivingSocket == platform::kNoSocket ? 0 : m_nReceivingSocket;
  *writeId = 0;
}

int CPipeEventHandler::HandleInput() {
  ssize_t got;
  do {
    got = recv(m_nReceivingSocket, m_Buffer, 1, MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  if (got == 1) {
    m_nBytesReceived.fetch_add(1);
    return 0;
  }
  int error = errno;
  CEventMonitor::ReportEvent(LOG_ERROR, "Pipe", "read notify error from pipe ret=%d last error=%d",
                             static_cast<int>(got), error);
  errno = error;
  perror("READ::");
  return 0;
}

void CPipeEventHandler::Notify() {
  m_pPipeReactor->SetWakeupFlag(true);
  std::unique_lock<std::mutex> guard(m_NotifyLock);
  uint32_t count = static_cast<uint32_t>(++m_nWindowCount);
  uint32_t now = m_pPipeReactor->GetMilliCount();
  int32_t elapsed = static_cast<int32_t>(now - m_nWindowStart);
  if (elapsed > 15) {
    m_nWindowStart = now;
    m_nWindowCount = 0;
    // A burst: the reactor is busy and collects the work without being woken.
    if (count > 40u * static_cast<uint32_t>(elapsed)) {
      m_bSendingEnabled = false;
      return;
    }
    m_bSendingEnabled = true;
  }
  if (!m_bSendingEnabled) {
    return;
  }
  // A byte is still unread: the reactor will wake anyway. (Wrap-safe difference.)
  if (static_cast<int32_t>(m_nBytesSent.load() - m_nBytesReceived.load()) > 0) {
    return;
  }
  static const char kNotification = 0;
  int sent = platform::SendNoSignal(m_nSendingSocket, &kNotification, 1);
  if (sent == 1) {
    m_nBytesSent.fetch_add(1);
    return;
  }
  int error = errno;
  guard.unlock();
  CEventMonitor::ReportEvent(LOG_ERROR, "Pipe", "write notify error to pipe ret=%d last error=%d", sent, error);
  errno = error;
  perror("write::");
}

}  // namespace tavir_wux

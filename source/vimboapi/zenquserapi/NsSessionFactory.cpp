#include "vimboapi/zenquserapi/NsSessionFactory.h"

#include <cstdio>
#include <cstring>

#include "event/Reactor.h"
#include "network/Channel.h"
#include "session/Connecter.h"
#include "session/ConnecterManager.h"
#include "vimboapi/zenquserapi/MultiPackageHandler.h"

namespace tavir_wux {

namespace {

const int kConnectRoundTimer = 1;
const char kProduct[] = "Vimbo API";

// The word that names the engine kind to the name server.
const char* KindWord(const std::string& kind) {
  if (kind == "TraderApi") return "trade";
  if (kind == "QryApi") return "qry";
  if (kind == "MduserApi") return "md";
  return "";
}

void PutNumber(char* to, uint32_t value) {
  to[0] = static_cast<char>(value >> 24);
  to[1] = static_cast<char>(value >> 16);
  to[2] = static_cast<char>(value >> 8);
  to[3] = static_cast<char>(value);
}

// Whether the framework can take location as a front without stopping the process: a
// channel it serves, "://" and a host.
bool IsUsableFront(const std::string& location) {
  size_t colon = location.find(':');
  if (colon == std::string::npos || location.compare(colon, 3, "://") != 0) {
    return false;
  }
  std::string channel = location.substr(0, colon);
  if (channel != "tcp" && channel != "ssl" && channel != "udp" && channel != "multi") {
    return false;
  }
  return location.size() > colon + 3;
}

}  // namespace

CNsSessionFactory::CNsSessionFactory(CReactor* reactor, int maxSessions, const char* apiKind)
    : CSessionFactory(reactor, maxSessions),
      m_pNsConnecterManager(nullptr),
      m_pNsSession(nullptr),
      m_bNsPhase(false),
      m_NsApiKind(apiKind != nullptr ? apiKind : ""),
      m_nNsResponseTimeout(kNsResponseTimeoutMs),
      m_pMultiChannel(nullptr) {
  m_pNsConnecterManager = new CConnecterManager(GetConnectReactor(), this);
  m_NsPackage.ConstructAllocate(CNsPackage::kMaxLength, 0);
  SetRandomStart(false);
}

CNsSessionFactory::~CNsSessionFactory() {
  // The reactor's loop has ended: the session goes without its end being reported.
  delete m_pNsSession;
  m_pNsSession = nullptr;
  delete m_pMultiChannel;
  delete m_pNsConnecterManager;
}

void CNsSessionFactory::RegisterNameServer(const char* location, const char* clientInfo, int value) {
  m_pNsConnecterManager->AddConnecter(new CConnecter(location, value));
  // The request holds the magic, three lengths, the product and the kind word: what is
  // left of the package is the longest client text (with its NUL) that can go.
  size_t room = CNsPackage::kMaxLength - 16 - sizeof(kProduct) - (std::strlen(KindWord(m_NsApiKind)) + 1) - 1;
  std::string client = clientInfo != nullptr ? clientInfo : "";
  if (client.size() > room) {
    client.resize(room);
  }
  m_NsClientInfo = client;
  if (m_NsApiKind == "TraderApi" || m_NsApiKind == "QryApi" || m_NsApiKind == "MduserApi") {
    m_bNsPhase = true;
  }
}

void CNsSessionFactory::OnTimer(int timerId) {
  if (timerId == kNsResponseTimer) {
    KillTimer(kNsResponseTimer);
    if (m_pNsSession != nullptr) {
      // Its end is reported like any other and ends the pass.
      m_pNsSession->Disconnect(kNsTimeoutReason);
    }
    return;
  }
  if (timerId == kConnectRoundTimer && m_bNsPhase) {
    KillTimer(kConnectRoundTimer);
    if (m_pNsSession == nullptr && !m_pNsConnecterManager->IsConnecting() && m_bReconnect) {
      m_pNsConnecterManager->Restart(true);
    }
    return;
  }
  CSessionFactory::OnTimer(timerId);
}

int CNsSessionFactory::HandleEvent(int id, uint32_t dw, void* param) {
  if (id == EVENT_CHANNEL_CONNECTED && m_bNsPhase) {
    CChannel* channel = static_cast<CChannel*>(param);
    if (channel != nullptr) {
      m_pNsConnecterManager->SetCurrentChannel(channel);
      if (m_pReactor->IsStopping() || m_pNsSession != nullptr) {
        m_pNsConnecterManager->ForgetChannel(channel);
        channel->Disconnect();
        delete channel;
      } else {
        m_pNsSession = new CNsSession(m_pReactor, channel);
        m_pReactor->RegisterIO(m_pNsSession);
        m_pNsSession->SetNsSessionCallback(this);
        SetTimer(kNsResponseTimer, m_nNsResponseTimeout);
        SendNsRequest();
      }
    }
    if (m_pNsSession != nullptr) {
      m_pNsConnecterManager->Reset();
    } else {
      m_pNsConnecterManager->ConnectNext();
    }
    return 0;
  }
  if (id == EVENT_CONNECT_ROUND_DONE) {
    if (m_bNsPhase) {
      // A name-server pass ended (answered or not): the fronts at once.
      m_bNsPhase = false;
      CSessionFactory::OnTimer(kConnectRoundTimer);
      return 0;
    }
    // A pass over the fronts failed or a session was lost: the name servers, later.
    m_bNsPhase = true;
  }
  return CSessionFactory::HandleEvent(id, dw, param);
}

void CNsSessionFactory::SendNsRequest() {
  char* head = m_NsPackage.AllocateMax();
  if (head == nullptr || m_pNsSession == nullptr) {
    return;
  }
  const char* kind = KindWord(m_NsApiKind);
  const std::string* texts[3];
  std::string product = kProduct;
  std::string kindText = kind;
  texts[0] = &product;
  texts[1] = &m_NsClientInfo;
  texts[2] = &kindText;
  char* at = head;
  PutNumber(at, NS_REQUEST_MAGIC);
  at += 4;
  for (const std::string* text : texts) {
    uint32_t length = static_cast<uint32_t>(text->size() + 1);
    PutNumber(at, length);
    at += 4;
    std::memcpy(at, text->c_str(), length);
    at += length;
  }
  m_NsPackage.Truncate(static_cast<int>(at - head));
  m_pNsSession->SendNsPackage(&m_NsPackage);
}

int CNsSessionFactory::HandleNsPackage(CPackage* package, CNsSession* session) {
  CNsPackage* ns = static_cast<CNsPackage*>(package);
  if (session != m_pNsSession || ns->GetMagic() != NS_RESPONSE_MAGIC) {
    return 0;
  }
  ParseNsResponse(ns);
  KillTimer(kNsResponseTimer);
  // Forgotten first, so that the session's end is not taken for a second end of the pass.
  m_pNsSession = nullptr;
  m_pNsConnecterManager->OnChannelLost(session->GetChannel());
  session->Disconnect(0);
  return -1;
}

void CNsSessionFactory::OnNsSessionEnded(CNsSession* session, int) {
  if (session == m_pNsSession) {
    EndNsSession(session);
  }
}

void CNsSessionFactory::EndNsSession(CNsSession* session) {
  KillTimer(kNsResponseTimer);
  m_pNsSession = nullptr;
  m_pNsConnecterManager->OnChannelLost(session->GetChannel());
}

void CNsSessionFactory::ParseNsResponse(CNsPackage* package) {
  const char* bytes = package->Address();
  const uint32_t len1 = ReadNsNumber(bytes + 4);
  const char* text = bytes + 8;
  m_NsFrontList.clear();
  std::string front;
  for (uint32_t i = 0; i <= len1; ++i) {
    char c = i < len1 ? text[i] : '\0';
    if (c == '\r' || c == '\n' || c == '\0') {
      if (!front.empty()) {
        m_NsFrontList.push_back(front);
      }
      front.clear();
    } else {
      front += c;
    }
  }
  {
    CLockGuard guard(&m_NsLock);
    m_NsSymbol = bytes + 12 + len1;  // ends in its NUL, checked by the framing
  }
  ClearFronts();
  for (const std::string& location : m_NsFrontList) {
    if (IsUsableFront(location)) {
      RegisterFront(location.c_str(), 0);
    } else {
      std::printf("Warning: name server front location [%s] is malformed and skipped.\n", location.c_str());
      std::fflush(stdout);
    }
  }
}

void CNsSessionFactory::OnSessionConnected(CSession* session) {
  CSessionFactory::OnSessionConnected(session);
  const char* local = session->GetChannel()->GetLocalName();
  CLockGuard guard(&m_NsLock);
  m_LocalAddress = local != nullptr ? local : "";
}

void CNsSessionFactory::OnSessionDisconnected(CSession* session, int reason) {
  {
    CLockGuard guard(&m_NsLock);
    m_LocalAddress.clear();
  }
  CSessionFactory::OnSessionDisconnected(session, reason);
}

std::string CNsSessionFactory::GetNsSymbol() const {
  CLockGuard guard(&m_NsLock);
  return m_NsSymbol;
}

std::string CNsSessionFactory::GetLocalAddress() const {
  CLockGuard guard(&m_NsLock);
  return m_LocalAddress;
}

}  // namespace tavir_wux

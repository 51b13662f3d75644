#include "testfront/DemoExchange.h"

namespace tavir_wux {

CDemoExchange::CDemoExchange(int port, uint8_t compressMethod, uint16_t marketTopic)
    : m_Front(port, compressMethod), m_Exchange(&m_Front, marketTopic) {
  // Nothing of an ended client stays, nor any package a client sent: a long day's front
  // grows only by its topics.
  m_Front.KeepEndedConnections(false);
  m_Front.KeepReceived(false);
}

}  // namespace tavir_wux

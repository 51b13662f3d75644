/*
 * Holds one front's parsed location, its owner's value and its current channel.
 */
#include "session/Connecter.h"

namespace tavir_wux {

CConnecter::CConnecter(const char* location, int value)
    : m_ServiceName(location), m_pChannel(nullptr), m_nValue(value) {}

}  // namespace tavir_wux

/*
 * Builds the fixed-answer certificate provider by copying each of the four texts into the
 * provider's own strings, so the pointers its getters return stay valid as long as the provider,
 * whatever becomes of the caller's buffers.
 */
#include "sslnetwork/StaticSslCertificateCallback.h"

namespace tavir_wux {

namespace {

// Building a std::string from a null pointer is undefined, so a null text is turned into the empty
// text here.
std::string TextOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

CStaticSslCertificateCallback::CStaticSslCertificateCallback(bool verifyPeer, const char* certificateFile,
                                                             const char* privateKeyFile, const char* caFile,
                                                             const char* password)
    : m_bVerifyPeer(verifyPeer),
      m_CertificateFile(TextOrEmpty(certificateFile)),
      m_PrivateKeyFile(TextOrEmpty(privateKeyFile)),
      m_CAFile(TextOrEmpty(caFile)),
      m_Password(TextOrEmpty(password)) {}

CStaticSslCertificateCallback::~CStaticSslCertificateCallback() = default;

}  // namespace tavir_wux
